// Start-up of the real game on the shipped content: the bootstrapper's registrations and logger
// settings, the Menu in the framework, the SDK's init-finished callback, the frame ticking, a
// missing required service, and a tear-down right after boot.

#include "core/app/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <typeindex>

#include "audio/sound_manager.h"
#include "common/pool/async_pooler.h"
#include "common/util/shared_data.h"
#include "core/app/boot.h"
#include "core/app/level_loader.h"
#include "core/app/level_manager.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_event_camera.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"
#include "screens/dialog/dialog_controller.h"
#include "screens/dialog/lock_screen_controller.h"
#include "screens/fail/fail_controller.h"
#include "screens/hud/in_game_controller.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/pause/pause_controller.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/transition/transition_controller.h"
#include "screens/transition/transition_view.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/win/win_controller.h"
#include "services/publisher/publisher_sdk.h"
#include "services/remote/remote_configs_loader.h"
#include "support/test_world.h"
#include "template_screens/flying/flying_coins_controller.h"
#include "template_screens/flying/flying_labels_controller.h"
#include "template_screens/hud/health_bar_controller.h"
#include "template_screens/kit/resize_screen_handler.h"
#include "template_screens/leaderboard/leadboard_controller.h"
#include "template_screens/lobby/lobby_controller.h"
#include "template_screens/popups/debriefing_controller.h"
#include "template_screens/popups/game_over_controller.h"
#include "template_screens/popups/popup_notify_controller.h"
#include "template_screens/settings/rate_us_controller.h"
#include "template_screens/settings/settings_controller.h"
#include "template_screens/touch_stick/touch_stick_controller.h"
#include "template_screens/touch_stick/touch_stick_view.h"

namespace {

using Zarnhold::Core::ZarnEngine;

/// The screen controllers in the order the bootstrapper makes them.
template <class... C>
struct ControllerList {
  // Expands to one type_index per listed class, in the order of the list, so the result can be
  // compared directly with the types of the controllers the menu holds.
  static std::vector<std::type_index> Types() { return {typeid(C)...}; }
  /// Every controller is in the Menu and has made its view.
  static void ExpectViews(Korvane::Menu& menu) {
    (ExpectView<C>(menu), ...);
  }
  // A fatal assertion returns only from the function it stands in. Keeping the check for one
  // controller here means a missing controller ends its own check, and the fold in ExpectViews
  // still goes on to the next one.
  template <class T>
  static void ExpectView(Korvane::Menu& menu) {
    auto controller = menu.Get<T>();
    // Guards the dereference below: without a controller there is no View() to ask for.
    ASSERT_TRUE(controller) << typeid(T).name();
    EXPECT_TRUE(controller->View()) << typeid(T).name() << " has no view";
  }
};

using Controllers =
    ControllerList<Korvane::TransitionController, Korvane::FlyingCoinsController, Korvane::LobbyController,
                   Vantor::InGameController, Korvane::DebriefingController, Korvane::GameOverController,
                   Korvane::TouchStickController, Korvane::PopupNotifyController, Korvane::LeadboardController,
                   Korvane::FlyingLabelsController, Korvane::HealthBarController, Korvane::SettingsController,
                   Korvane::RateUsController, Korvane::UI::TutorialController, Korvane::UI::DialogController,
                   Vantor::FlyingLabelController, Korvane::UI::LockScreenController, Vantor::MainMenuController,
                   Korvane::UI::PauseController, Korvane::UI::WinController, Korvane::UI::FailController>;

TEST(Game, RegistersTheBootServicesInTheirOrder) {
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  auto game = world.Engine().FindFirst<Korvane::Game>();
  ASSERT_TRUE(game);
  // SingletonOrder() is called on the concrete container, so the pointer the game holds has to be
  // cast down first. A container of another class gives null and stops the test at the next line.
  auto* container = dynamic_cast<Zarnhold::Inject::ZarnInjectContainer*>(game->injectContainer);
  ASSERT_NE(container, nullptr);
  std::vector<std::type_index> expected{typeid(Korvane::Game),
                                        typeid(engine::UIRoot),
                                        typeid(engine::WidgetEventCamera),
                                        typeid(Korvane::LevelManager),
                                        typeid(Korvane::ResizeScreenHandler),
                                        typeid(Vantor::GameManager),
                                        typeid(AsyncPooler),
                                        typeid(Lumo::Audio::SoundManager),
                                        typeid(Vantor::FeedbackController),
                                        typeid(Vantor::CameraController),
                                        typeid(Korvane::UI::ScreenPointerManager),
                                        typeid(Vantor::TutorialMaster),
                                        typeid(SharedData),
                                        typeid(Korvane::RemoteConfigsLoader)};
  // From the bootstrapper's own entry on (the container may hold its own before it), by name.
  std::vector<std::type_index> all = container->SingletonOrder();
  // When the game has no entry, find returns end(), the distance below is 0 and the size check
  // fails before the loop can read past the end.
  auto from = std::find(all.begin(), all.end(), std::type_index(typeid(Korvane::Game)));
  ASSERT_GE(all.end() - from, static_cast<long>(expected.size()));
  std::vector<std::string> order, wanted;
  // Copies exactly as many entries as are expected, here fourteen counted from the game's own.
  // Names are compared instead of type_index values so that a mismatch prints as readable text.
  // Entries registered after these do not affect the result.
  for (auto it = from; it != from + static_cast<long>(expected.size()); ++it) order.push_back(it->name());
  for (auto& t : expected) wanted.push_back(t.name());
  EXPECT_EQ(order, wanted);  // a level scene registers its own hubs later
  // Each registration is the boot scene's own object.
  auto* locator = Zarnhold::Inject::ZarnInject::Locator();
  EXPECT_EQ(locator->Resolve<Korvane::UI::ScreenPointerManager>(),
            world.Engine().FindFirst<Korvane::UI::ScreenPointerManager>());
  EXPECT_EQ(locator->Resolve<Vantor::TutorialMaster>(), world.Engine().FindFirst<Vantor::TutorialMaster>());
}

TEST(Game, MakesAllScreenControllersInTheirOrderEachWithItsView) {
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  auto menu = ZarnEngine::Get<Korvane::Menu>();
  ASSERT_TRUE(menu);
  std::vector<std::type_index> made;
  // Dereferencing gives the dynamic type of each controller. The type of the list element itself
  // would be the same for all of them and would say nothing about the order.
  for (const auto& controller : menu->Controllers()) made.push_back(typeid(*controller));
  EXPECT_EQ(made, Controllers::Types());
  // Runs after the order check, which is not fatal, so the views are still checked when the order
  // is wrong.
  Controllers::ExpectViews(*menu);
}

TEST(Game, HoldsTheStartBehindTheTransitionUntilTheSdkIsReadyThenRunsTheAbStepFirst) {
  // Made before the world so that it is already listening while the world boots.
  engine::LogCapture capture(false);
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  auto menu = ZarnEngine::Get<Korvane::Menu>();
  auto transition = menu->Get<Korvane::TransitionController>();
  auto stick = menu->Get<Korvane::TouchStickController>();
  // The view pointers are dereferenced from here on, so controllers and views are checked together
  // in one fatal step.
  ASSERT_TRUE(transition && transition->View() && stick && stick->View());
  // The state right after boot, before a frame has been stepped: the transition covers the screen
  // and the touch stick is neither enabled nor visible.
  EXPECT_TRUE(transition->View()->IsVisible());
  EXPECT_FALSE(stick->View()->IsEnabled());
  EXPECT_FALSE(stick->View()->IsVisible());

  auto hub = Vantor::GameManager::Instance();
  bool abStepBeforeStart = false;
  int starts = 0;
  // The subscription is made before the first step of this test, so a start that waits for the SDK
  // cannot slip past the counter.
  hub->EventStartGame.Add([&] {
    ++starts;
    // The A/B step logs the interstitial pacing it read from the publisher.
    abStepBeforeStart = capture.Contains(engine::LogLevel::Info, "delayInSecondsBetweenInterstitialAds");
  });
  auto loader = world.Engine().FindFirst<Korvane::LevelLoader>();
  ASSERT_TRUE(loader);
  // Two frames are too few for the SDK to finish. The loader must have no scene and an empty
  // history, which shows that no level was started early.
  world.Step(2);
  EXPECT_FALSE(PublisherSdk::IsInitialized());
  EXPECT_FALSE(loader->HasScene());
  EXPECT_TRUE(loader->scenesHistory.empty());
  EXPECT_TRUE(transition->View()->IsVisible());

  // One second is enough for the SDK to finish and the start to run. The count must be exactly 1,
  // so a second start event would fail the test as well.
  world.StepSeconds(1.0);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(abStepBeforeStart);
}

TEST(Game, StartsFromTheBootSceneAndWaitsForThePublisherSdk) {
  // Has to precede the world: the version line checked below is logged while the world boots.
  engine::LogCapture capture(false);
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Game Template v1.3.2"));

  auto game = world.Engine().FindFirst<Korvane::Game>();
  ASSERT_TRUE(game);
  // The locator must hand out the same object that a search of the scene finds, not a second
  // instance.
  EXPECT_EQ(Zarnhold::Inject::ZarnInject::Locator()->Resolve<Korvane::Game>(), game);
  // The logger's verbosity must equal the value held by the game component, which shows that the
  // boot has applied it.
  EXPECT_EQ(ADebug::Config().verbosity, game->verbosity);
  EXPECT_TRUE(ZarnEngine::Get<Korvane::Menu>());
  EXPECT_EQ(game->menu(), ZarnEngine::Get<Korvane::Menu>());

  EXPECT_FALSE(PublisherSdk::IsInitialized());
  world.StepSeconds(1.0);
  EXPECT_TRUE(PublisherSdk::IsInitialized());
  // The capture began before the boot, so this covers the boot and the whole first second: neither
  // an error nor a warning may appear.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

TEST(Game, TicksTheFrameworkEachFrame) {
  // The smallest system that takes part in the tick. It counts its Execute calls and does nothing
  // when added or removed.
  struct Counter : Zarnhold::Core::ISystem, Zarnhold::Core::IExecuteSystem {
    int executed = 0;
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { ++executed; }
  };
  vantor::test::GameWorld world;
  auto counter = ZarnEngine::Add<Counter>(3);
  // Five frames must give exactly five calls, so both a skipped frame and a double tick show up.
  world.Step(5);
  EXPECT_EQ(counter->executed, 5);
}

TEST(Game, ALateSubscriberToTheSdkIsCalledBackOnALaterFrame) {
  vantor::test::GameWorld world;
  // Lets the SDK finish first, which is what makes the subscriber below a late one.
  world.StepSeconds(1.0);
  int calls = 0;
  PublisherSdk::SubscribeOnInitFinishedEvent([&](bool) { ++calls; });
  // The callback must not run inside the subscribe call itself. It comes during the next two
  // frames, and only once.
  EXPECT_EQ(calls, 0);
  world.Step(2);
  EXPECT_EQ(calls, 1);
}

TEST(Game, AMissingRequiredServiceIsNamedInAnError) {
  // The shipped content, with a boot scene that lacks the game manager.
  namespace fs = std::filesystem;
  // The shipped content is copied to a temporary directory, so the extra scene is written beside
  // the copy and the real files stay as they are.
  vantor::test::TempDir dir;
  fs::copy(vantor::test::ShippedContent(), dir.Path(), fs::copy_options::recursive);
  std::ifstream in(dir.Path() / "scenes/Boot.yaml");
  std::string boot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The leading newline and indent tie the match to an entry of the object list, and the trailing
  // newline makes the name match whole: an object called GameManagerExtra would not be found.
  const size_t from = boot.find("\n  - name: GameManager\n");
  ASSERT_NE(from, std::string::npos);
  // Starts one character further on, because the entry's own first line also matches this shorter
  // pattern and would be found again at from.
  const size_t to = boot.find("\n  - name: ", from + 1);
  ASSERT_NE(to, std::string::npos);
  // Removes the text from the newline before this entry up to, but not including, the newline
  // before the next one. That remaining newline keeps the following entry on a line of its own.
  boot.erase(from, to - from);
  dir.Write("scenes/BootWithoutGameManager.yaml", boot);

  engine::LogCapture capture(false);
  engine::HeadlessHost host;
  engine::EngineOptions options;
  options.contentDir = dir.Path();
  engine::Engine engine(host, options);
  // The engine is built by hand here because the boot scene has to be named. The capture above is
  // already listening when the error is logged.
  Korvane::BootGame(engine, "BootWithoutGameManager");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Game] The boot scene has no Vantor::GameManager: the game needs one"));
  EXPECT_FALSE(engine.FindFirst<Vantor::GameManager>());
}

TEST(Game, TearingDownOneFrameAfterBootLeavesNothingBehind) {
  // The asan build's leak check runs over this: a clip still loading by address at tear-down
  // must not outlive the engine.
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  // The test proper is what happens after this frame, when the world goes out of scope with the
  // boot barely begun.
  world.Step(1);
}

}  // namespace
