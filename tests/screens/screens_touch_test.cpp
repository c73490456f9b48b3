// The screens around a level under a restless finger: taps, double taps, drags and second fingers
// anywhere on the screen, often right on a live button, at any moment of every screen's life (while
// it pops in, while a video plays, while the coins fly, while it goes), with videos that pay, that
// close early and that never load. A small stand-in for the level's life cycle leads from the menu
// into a level and out through the win or the fail screen. Nothing is logged but information, no
// screen starts a level twice or loads one twice, the money never goes below zero, and the game
// stands still exactly while the pause screen is up.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/fail/fail_controller.h"
#include "screens/fail/fail_view.h"
#include "screens/hud/in_game_controller.h"
#include "screens/main_menu/level_screens_world.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/pause/pause_controller.h"
#include "screens/pause/pause_view.h"
#include "screens/win/win_controller.h"
#include "template_screens/flying/flying_coins_controller.h"

namespace {

/// Where the stand-in life cycle is, and what each screen may ask of it from there.
enum class Stage { Loading, Menu, Level, Won, Lost };

const char* Name(Stage s) {
  switch (s) {
    case Stage::Loading: return "loading";
    case Stage::Menu: return "menu";
    case Stage::Level: return "level";
    case Stage::Won: return "win screen";
    case Stage::Lost: return "fail screen";
  }
  return "?";
}

class RestlessFinger : public ::testing::TestWithParam<RewardedOutcome> {
 protected:
  void SetUp() override {
    auto& menu = *world.screens.menu;
    coins = menu.Create<Korvane::FlyingCoinsController>();
    labels = menu.Create<Vantor::FlyingLabelController>();
    pause = menu.Create<Korvane::UI::PauseController>();
    mainMenu = menu.Create<Vantor::MainMenuController>();
    hud = menu.Create<Vantor::InGameController>();
    win = menu.Create<Korvane::UI::WinController>();
    fail = menu.Create<Korvane::UI::FailController>();
    world.WaitForVideo();
    PublisherSdk::SetRewardedOutcome(GetParam());
    // From level 5 on the shop offers videos and the interstitials play.
    world.SetDisplayLevel(5);
    world.SetMoney(300);

    mainMenu->EventPlay.Add([this] {
      Expect(stage == Stage::Menu, "the play button started a level from the");
      stage = Stage::Level;
      fail->ResetRevive();
      hud->Show();
      levelLeft = Random(0.5, 2.5);
      ++plays;
    });
    world.gameManager->EventLoadLevel.Add([this](bool showMenu) {
      Expect(showMenu, "a level was loaded without the menu from the");
      Expect(stage == Stage::Level || stage == Stage::Won || stage == Stage::Lost, "a level was loaded again from the");
      stage = Stage::Loading;
      hud->Hide();
      loadingLeft = 0.4;
      ++loads;
    });
    world.gameManager->EventPlayerRevive.Add([this] {
      Expect(stage == Stage::Lost, "a revive came from the");
      stage = Stage::Level;
      hud->Show();
      levelLeft = Random(0.5, 2.0);
      ++revives;
    });
    // The first level comes up as the game starts.
    stage = Stage::Loading;
    loadingLeft = 0.1;
  }

  void Expect(bool ok, const std::string& what) {
    if (!ok) faults.push_back(what + " " + Name(stage) + " at " + std::to_string(engine::Time::RealtimeSinceStartup()));
  }
  double Random(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

  /// The stand-in life cycle's step: the menu once a level has loaded, the end of a level after a
  /// while of game time (a win or a loss).
  void Advance() {
    float dt = engine::Time::DeltaTime();
    if (stage == Stage::Loading && (loadingLeft -= engine::Time::UnscaledDeltaTime()) <= 0) {
      stage = Stage::Menu;
      mainMenu->Show();
    } else if (stage == Stage::Level && (levelLeft -= dt) <= 0) {
      hud->Hide();
      if (Chance(0.5)) {
        stage = Stage::Won;
        win->SetLevelMoney(static_cast<int>(Random(0, 240))).Show();
        ++wins;
      } else {
        stage = Stage::Lost;
        fail->Show();
        ++losses;
      }
    }
  }

  /// The middle of a random live button, in screen pixels; or a random point when none is up.
  engine::Vector2 SomewhereToTouch() {
    engine::Vector2 screen{414, 896};
    if (Chance(0.6)) {
      std::vector<engine::Ref<engine::Selectable>> live;
      for (auto& s : world.screens.world.Engine().FindAll<engine::Selectable>())
        if (s->IsActiveAndEnabled()) live.push_back(s);
      if (!live.empty()) {
        auto& pick = live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng)];
        if (auto* rect = engine::RectTransform::Of(pick->Owner())) {
          engine::Vector3 c[4];
          rect->GetWorldCorners(c);
          return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        }
      }
    }
    return {static_cast<float>(Random(0, screen.x)), static_cast<float>(Random(0, screen.y))};
  }

  /// One frame of the finger's doings, then the frame itself.
  void Fidget() {
    engine::Input& in = world.screens.In();
    if (pressedFrames > 0 && --pressedFrames == 0) {
      in.ReleaseTouch(0, finger);
      if (second) in.ReleaseTouch(1, finger + engine::Vector2(60, -40));
      second = false;
    } else if (pressedFrames > 0 && dragging) {
      finger += engine::Vector2(static_cast<float>(Random(-25, 25)), static_cast<float>(Random(-25, 25)));
      in.MoveTouch(0, finger);
    } else if (pressedFrames == 0 && Chance(0.25)) {
      finger = SomewhereToTouch();
      in.PressTouch(0, finger);
      double kind = Random(0, 1);
      dragging = kind > 0.8;
      pressedFrames = dragging ? 4 + static_cast<int>(Random(0, 20)) : 1;
      if (kind < 0.1) {
        second = true;
        in.PressTouch(1, finger + engine::Vector2(60, -40));
      }
    }
    world.Step();
    Advance();
  }

  void CheckInvariants() {
    Expect(world.Money() >= 0, "the money went below zero at the");
    bool paused = pause->View()->IsVisible() || pause->View()->IsShowing();
    if (paused) Expect(engine::Time::TimeScale() == 0, "the game ran under the pause screen at the");
    if (!paused && !pause->View()->IsHiding())
      Expect(engine::Time::TimeScale() == 1, "the game stood still without the pause screen at the");
  }

  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  std::mt19937 rng{static_cast<unsigned>(GetParam()) * 7919u + 3u};
  std::shared_ptr<Korvane::FlyingCoinsController> coins;
  std::shared_ptr<Vantor::FlyingLabelController> labels;
  std::shared_ptr<Korvane::UI::PauseController> pause;
  std::shared_ptr<Vantor::MainMenuController> mainMenu;
  std::shared_ptr<Vantor::InGameController> hud;
  std::shared_ptr<Korvane::UI::WinController> win;
  std::shared_ptr<Korvane::UI::FailController> fail;

  Stage stage = Stage::Loading;
  double loadingLeft = 0, levelLeft = 0;
  int plays = 0, loads = 0, revives = 0, wins = 0, losses = 0;
  std::vector<std::string> faults;
  engine::Vector2 finger{0, 0};
  int pressedFrames = 0;
  bool dragging = false, second = false;
};

TEST_P(RestlessFinger, NoScreenCrashesOrFiresTwice) {
  // Two minutes of real time at 60 frames a second.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    Fidget();
    CheckInvariants();
    if (faults.size() > 5) break;
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  // The finger got around: levels were played and ended both ways, and each ending loaded once.
  EXPECT_GE(plays, 5);
  EXPECT_GE(wins, 1);
  EXPECT_GE(losses, 1);
  EXPECT_LE(loads, plays);
  if (GetParam() == RewardedOutcome::Earned) EXPECT_GE(revives + static_cast<int>(world.Calls("ShowRewardedVideo").size()), 1);
}

INSTANTIATE_TEST_SUITE_P(Videos, RestlessFinger,
                         ::testing::Values(RewardedOutcome::Earned, RewardedOutcome::ClosedEarly,
                                           RewardedOutcome::NotLoaded),
                         [](const ::testing::TestParamInfo<RewardedOutcome>& info) {
                           switch (info.param) {
                             case RewardedOutcome::Earned: return std::string("Earned");
                             case RewardedOutcome::ClosedEarly: return std::string("ClosedEarly");
                             default: return std::string("NotLoaded");
                           }
                         });

}  // namespace
