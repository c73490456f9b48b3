// The level life cycle in the real game: from the first load through the main menu and play to one
// result per level, what a win saves and when the screens open, the revive, the day count, and
// touches that come at any moment.

#include "gameplay/flow/game_manager_level.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/persistence/prefs_helper.h"
#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "core/app/level_loader.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/waves/battle_enemies.h"
#include "screens/fail/fail_controller.h"
#include "screens/fail/fail_view.h"
#include "screens/hud/in_game_controller.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/transition/transition_controller.h"
#include "screens/transition/transition_view.h"
#include "screens/win/win_controller.h"
#include "screens/win/win_view.h"
#include "services/publisher/publisher_sdk.h"
#include "support/test_world.h"
#include "template_screens/touch_stick/touch_stick_controller.h"
#include "template_screens/touch_stick/touch_stick_view.h"

namespace {

using Vantor::GameManager;
using Vantor::GameManagerLevel;
using Zarnhold::Core::ZarnEngine;

// Runs the whole game on a save directory that outlives the world, so a test can drop the world,
// boot again and find what the first run saved. Time moves when a test steps the world, so delays
// are checked by stepping to just before and just after them.
class LevelLifeCycleTest : public ::testing::Test {
 protected:
  void Boot(uint64_t seed = 1) {
    world = std::make_unique<vantor::test::GameWorld>(seed, save.Path());
    ASSERT_TRUE(world->Booted());
    hub = GameManager::Instance();
    level = world->Engine().FindFirst<GameManagerLevel>();
    ASSERT_TRUE(hub && level);
    // Keeps each call reported to the publisher in order of arrival; SdkCalls and SdkArg search
    // this list.
    PublisherSdk::EventCall().Add([this](const PublisherSdkCall& call) { sdk.push_back(call); });
  }

  template <class T>
  std::shared_ptr<T> Controller() {
    return ZarnEngine::Get<Korvane::Menu>()->Get<T>();
  }

  /// Steps until `condition` holds, for at most `seconds` of virtual time.
  bool StepUntil(const std::function<bool()>& condition, double seconds) {
    // Sixty steps make a second, so 10 seconds allow 600 steps. The condition is tried before each
    // step, so one that already holds costs no time, and once more after the loop to take in the
    // last step.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (condition()) return true;
      world->Step();
    }
    return condition();
  }

  bool MenuUp() {
    // The view can still be missing early in the start-up, and then the menu counts as not up.
    auto view = Controller<Vantor::MainMenuController>()->View();
    return view && view->IsActiveAndEnabled() && view->IsVisible();
  }

  // The press and the release fall in different frames, so the game sees the finger down for a
  // frame before it lifts.
  void Tap(engine::Vector2 px, int finger = 0) {
    world->Engine().GetInput().PressTouch(finger, px);
    world->Step();
    world->Engine().GetInput().ReleaseTouch(finger, px);
    world->Step();
  }

  static engine::Vector2 CentreOf(const engine::Button& button) {
    auto rect = button.Owner().GetComponent<engine::RectTransform>();
    // The rect is synced before its corners are read, so a layout change still pending does not
    // put the tap in the wrong place.
    rect->Sync();
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and (300,
    // 120) give (200, 80).
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  }

  /// The transition has gone and nothing covers the menu's play button.
  bool PlayReachable() {
    if (!MenuUp()) return false;
    auto& button = *Controller<Vantor::MainMenuController>()->View()->playButton;
    // The hits come with the topmost first. A fading transition or another screen over the button
    // would be in front, and a tap would land on that instead. A hit on something inside the
    // button counts as the button.
    auto hits = engine::EventSystem::Current().RaycastAll(CentreOf(button));
    return !hits.empty() && hits.front()->GetTransform().IsChildOf(button.GetTransform());
  }

  /// Waits for the menu over the level and presses play as a finger would.
  void ToPlay() {
    ASSERT_TRUE(StepUntil([&] { return PlayReachable(); }, 10));
    Tap(CentreOf(*Controller<Vantor::MainMenuController>()->View()->playButton));
    // The tap does not start the level in its own frame, so the helper waits for the start, and
    // the tests that use it begin with the level in play.
    ASSERT_TRUE(StepUntil([&] { return hub->levelStarted(); }, 5));
  }

  int SdkCalls(const std::string& name) const {
    int n = 0;
    for (auto& c : sdk) n += c.call == name;
    return n;
  }
  std::string SdkArg(const std::string& name, const std::string& key) const {
    // Searches from the newest call back. A call of that name without the key is passed over for
    // an older one, so "(none)" means that no recorded call of that name carried the key.
    for (auto it = sdk.rbegin(); it != sdk.rend(); ++it)
      if (it->call == name)
        for (auto& [k, v] : it->args)
          if (k == key) return v;
    return "(none)";
  }

  // The directory is declared before the world and so is destroyed after it.
  vantor::test::TempDir save;
  std::unique_ptr<vantor::test::GameWorld> world;
  engine::Ref<GameManager> hub;
  engine::Ref<GameManagerLevel> level;
  std::vector<PublisherSdkCall> sdk;
};

TEST_F(LevelLifeCycleTest, TheFirstLevelLoadsUnderTheTransitionThenTheMenuShowsAndPlayStartsIt) {
  Boot();
  int prepares = 0, starts = 0;
  hub->EventPrepareLevel.Add([&] { ++prepares; });
  hub->EventStartLevel.Add([&] { ++starts; });
  // The counters were attached right after the boot, in time for the first load, whose single
  // prepare event is checked below.
  ASSERT_TRUE(StepUntil([&] { return MenuUp(); }, 10));
  auto loader = world->Engine().FindFirst<Korvane::LevelLoader>();
  EXPECT_EQ(loader->scenesHistory, (std::vector<std::string>{"Level_Air_2"}));  // the first level's scene
  EXPECT_EQ(prepares, 1);
  EXPECT_FALSE(hub->gameOver());
  auto battle = world->Engine().FindFirst<Vantor::BattleMaster>();
  ASSERT_TRUE(battle && battle->player);
  auto camera = world->Engine().FindFirst<Vantor::CameraController>();
  EXPECT_EQ(camera->ActiveCamera(), Vantor::VirtualCameraName::Wait);
  world->StepSeconds(1);
  EXPECT_FALSE(Controller<Korvane::TransitionController>()->View()->IsVisible());
  EXPECT_EQ(starts, 0);  // the menu waits for the player

  Tap(CentreOf(*Controller<Vantor::MainMenuController>()->View()->playButton));
  // The publisher hears of the start at the tap itself, before the level's start event, which is
  // waited for below.
  EXPECT_EQ(SdkCalls("OnGameStarted"), 1);
  EXPECT_EQ(SdkArg("OnGameStarted", "level"), "1");
  ASSERT_TRUE(StepUntil([&] { return starts > 0; }, 3));
  EXPECT_EQ(hub->levelMoney(), 0);
  EXPECT_EQ(camera->ActiveCamera(), Vantor::VirtualCameraName::Game);
  auto stick = Controller<Korvane::TouchStickController>()->View();
  // The stick already takes touches when play begins, but it is not drawn while no finger is down.
  EXPECT_TRUE(stick->IsEnabled());
  EXPECT_FALSE(stick->IsVisible());
  auto hud = Controller<Vantor::InGameController>();
  world->StepSeconds(0.5);
  EXPECT_FALSE(hud->IsActive());  // the HUD comes a second after the start
  world->StepSeconds(0.6);
  EXPECT_TRUE(hud->IsActive());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(level->CurrentStage(), GameManagerLevel::Stage::Playing);
}

TEST_F(LevelLifeCycleTest, AWinSavesBothLevelNumbersBeforeTheWinScreenWhichGetsTheLevelsMoney) {
  Boot();
  ToPlay();
  // The total and the level's own money are made to differ: 1000 + 35 = 1035 goes to the publisher
  // as the score, and 35 to the win screen.
  hub->money->SetValue(1000);
  hub->CallEventMoneyChange(35);
  hub->CallEventLevelComplete(true);
  // Saved at once, before the win screen's delay.
  Korvane::SaveBox record = Korvane::SaveBoxLoader::Load();
  // The two numbers count from different bases: on a fresh save the index goes from 0 to 1 and the
  // shown number from 1 to 2.
  EXPECT_EQ(record.levelIndex, 1);
  EXPECT_EQ(record.displayLevelIndex, 2);
  EXPECT_EQ(SdkArg("OnGameFinished", "completed"), "true");
  EXPECT_EQ(SdkArg("OnGameFinished", "level"), "1");  // the number of the level played
  EXPECT_EQ(SdkArg("OnGameFinished", "score"), "1035");
  EXPECT_EQ(SdkArg("OnGameFinished", "days_in_game"), "1");
  EXPECT_EQ(SdkArg("OnGameFinished", "missiles_shot"), "0");
  EXPECT_FALSE(Controller<Vantor::InGameController>()->IsActive());

  auto win = Controller<Korvane::UI::WinController>();
  float delay = Settings::GetReference<Vantor::GameSettings>()->winViewDelay;
  // The delay comes from the shipped settings, so the test follows a change of it. The two checks
  // stand 0.2 s before and 0.2 s after it.
  world->StepSeconds(delay - 0.2);
  EXPECT_FALSE(win->View()->IsActiveAndEnabled());
  world->StepSeconds(0.4);
  EXPECT_TRUE(win->View()->IsActiveAndEnabled());
  EXPECT_EQ(win->LevelReward(), 35);  // the level's money, not the total
}

TEST_F(LevelLifeCycleTest, ALossKeepsTheLevelNumbersAndOpensTheFailScreenAfterItsDelayInGameTime) {
  Boot();
  ToPlay();
  engine::Time::SetTimeScale(0.5f);
  hub->CallEventLevelComplete(false);
  EXPECT_EQ(SdkArg("OnGameFinished", "completed"), "false");
  // The day count goes out with a win alone, and here no finish call has carried one.
  EXPECT_EQ(SdkArg("OnGameFinished", "days_in_game"), "(none)");
  Korvane::SaveBox record = Korvane::SaveBoxLoader::Load();
  EXPECT_EQ(record.levelIndex, 0);
  EXPECT_EQ(record.displayLevelIndex, 1);
  auto fail = Controller<Korvane::UI::FailController>();
  float delay = Settings::GetReference<Vantor::GameSettings>()->failViewDelay;
  // At half speed a delay of 1 s of game time would take 2 s of steps, with the checks at 1.7 s
  // and 2.3 s. A delay counted in real time would have opened the screen before the first check.
  world->StepSeconds(delay * 2 - 0.3);  // half speed: twice the real time
  EXPECT_FALSE(fail->View()->IsActiveAndEnabled());
  world->StepSeconds(0.6);
  EXPECT_TRUE(fail->View()->IsActiveAndEnabled());
}

TEST_F(LevelLifeCycleTest, ALevelGivesOneResultEvenWhenItEndsTwice) {
  Boot();
  ToPlay();
  hub->CallEventLevelComplete(true);
  hub->CallEventLevelComplete(false);  // say the player crashes after the last wave
  // Long enough for a screen wrongly queued by the second ending to open as well. The first ending
  // decides: the win is saved and reported, and the loss leaves no trace.
  world->StepSeconds(6);
  EXPECT_EQ(SdkCalls("OnGameFinished"), 1);
  EXPECT_EQ(Korvane::SaveBoxLoader::Load().displayLevelIndex, 2);
  EXPECT_TRUE(Controller<Korvane::UI::WinController>()->View()->IsActiveAndEnabled());
  EXPECT_FALSE(Controller<Korvane::UI::FailController>()->View()->IsActiveAndEnabled());
}

TEST_F(LevelLifeCycleTest, ARevivePutsANewAircraftInAndReplaysTheWaveInPlay) {
  Boot();
  ToPlay();
  auto battle = world->Engine().FindFirst<Vantor::BattleMaster>();
  auto waves = world->Engine().FindFirst<Vantor::BattleEnemies>();
  ASSERT_TRUE(battle && waves);
  ASSERT_TRUE(StepUntil([&] { return !battle->enemies.empty(); }, 10));
  int wave = waves->CurrentWave();
  // The old aircraft is remembered so that the one after the revive can be told from it.
  engine::Ref<Vantor::CharacterMaster> old = battle->player;
  old->CallEventDestroy();  // shot down
  ASSERT_TRUE(hub->gameOver());
  engine::Time::SetTimeScale(0.2f);  // the slow motion of a crash
  // The fail screen's delay runs in game time, which at a scale of 0.2 takes five times as long,
  // hence the generous limit.
  ASSERT_TRUE(StepUntil([&] { return Controller<Korvane::UI::FailController>()->View()->IsActiveAndEnabled(); }, 20));

  hub->CallEventPlayerRevive();
  // The slow motion must end with the revive itself and not at some later frame, or the new life
  // would begin in it.
  EXPECT_EQ(engine::Time::RequestedTimeScale(), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return hub->levelStarted() && !hub->gameOver(); }, 5));
  EXPECT_TRUE(battle->player);
  EXPECT_NE(battle->player.Get(), old.Get());
  EXPECT_TRUE(Controller<Vantor::InGameController>()->IsActive());
  // The wave number is compared now and again once enemies have appeared, so moving on to the next
  // wave in between would be noticed too.
  EXPECT_EQ(waves->CurrentWave(), wave);
  // The wave's enemies come again.
  ASSERT_TRUE(StepUntil([&] { return !battle->enemies.empty(); }, 10));
  EXPECT_EQ(waves->CurrentWave(), wave);
  EXPECT_EQ(level->CurrentStage(), GameManagerLevel::Stage::Playing);
}

TEST_F(LevelLifeCycleTest, RepeatedRequestsStartOneLoadAndOnePlay) {
  Boot();
  ASSERT_TRUE(StepUntil([&] { return MenuUp(); }, 10));
  // These counters are attached after the first load has brought up the menu, so they see nothing
  // but what the repeated requests cause.
  int prepares = 0, starts = 0;
  hub->EventPrepareLevel.Add([&] { ++prepares; });
  hub->EventStartLevel.Add([&] { ++starts; });
  // Two screens' buttons in one frame.
  hub->CallEventLoadLevel(true);
  hub->CallEventLoadLevel(true);
  ASSERT_TRUE(StepUntil([&] { return prepares > 0 && MenuUp(); }, 10));
  world->StepSeconds(2);
  EXPECT_EQ(prepares, 1);
  auto loader = world->Engine().FindFirst<Korvane::LevelLoader>();
  // One entry is from the start-up and one from the two requests together; a second load would
  // have made it three.
  EXPECT_EQ(loader->scenesHistory.size(), 2u);

  // The menu's play event twice, as a second press before the menu has gone would raise it.
  auto menu = Controller<Vantor::MainMenuController>();
  menu->EventPlay.Raise();
  menu->EventPlay.Raise();
  // Time enough for a second start to show itself, if the second event had led to one.
  world->StepSeconds(3);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(SdkCalls("OnGameStarted"), 1);
}

TEST_F(LevelLifeCycleTest, TheHudStaysDownWhenTheLevelEndsWithinItsFirstSecond) {
  Boot();
  ToPlay();
  hub->CallEventLevelComplete(false);
  // The HUD is due one second after the start, so at 1.5 s a pending show that had not been called
  // off would have brought it up.
  world->StepSeconds(1.5);
  EXPECT_FALSE(Controller<Vantor::InGameController>()->IsActive());
}

TEST_F(LevelLifeCycleTest, TheDayCountStartsAtOneOnTheFirstRunsDayAndRoundsToTheEvenDay) {
  Boot();
  int64_t now = engine::Time::UtcNowTicks();
  engine::DateTime first = PrefsHelper::GetDateTime(GameManagerLevel::DAYS_PREF_NAME, engine::DateTime());
  // The first run stores its own moment as the start date, which must lie within a second of the
  // present.
  EXPECT_NEAR(static_cast<double>(now - first.ticks), 0, static_cast<double>(engine::DateTime::kTicksPerSecond));
  struct Case {
    double daysAgo;
    int32_t day;
  };
  // The day is the elapsed days rounded, plus 1, with halves going to the even number. So 0.6
  // rounds to 1 and gives day 2, while 1.5 and 2.5 both round to 2 and give day 3.
  for (Case c : {Case{0, 1}, Case{0.4, 1}, Case{0.6, 2}, Case{1.5, 3}, Case{2.5, 3}, Case{9.2, 10}}) {
    int64_t ago = static_cast<int64_t>(c.daysAgo * static_cast<double>(engine::DateTime::kTicksPerDay));
    PrefsHelper::Set(GameManagerLevel::DAYS_PREF_NAME, engine::DateTime::Utc(now - ago));
    EXPECT_EQ(level->DaysInGame(), c.day) << c.daysAgo << " days after the first run";
  }
  // A later start keeps the first run's date.
  PrefsHelper::Set(GameManagerLevel::DAYS_PREF_NAME, engine::DateTime::Utc(now - engine::DateTime::kTicksPerDay * 4));
  engine::Prefs::Flush();
  // The old world has to be gone before Boot: assigning a new one to the pointer would build the
  // second world while the first still existed.
  world.reset();
  Boot();
  // Four days back gives 4 + 1 = 5. If the second start had stored its own date, the count would
  // be 1.
  EXPECT_EQ(level->DaysInGame(), 5);
}

TEST_F(LevelLifeCycleTest, TouchesAnywhereAtAnyMomentNeitherCrashNorStartASecondLoad) {
  Boot(7);
  auto loader = world->Engine().FindFirst<Korvane::LevelLoader>();
  int loading = 0, overlaps = 0, loads = 0;
  loader->EventBeginLoading.Add([&](const std::string&, float) {
    // A load that begins while another is unfinished counts as an overlap; loading goes up at each
    // begin and down at each finish.
    overlaps += loading > 0;
    ++loading;
    ++loads;
  });
  loader->EventFinishLoading.Add([&](const std::string&, float) { --loading; });
  engine::LogCapture capture(false);
  // Both this seed and the world's are fixed, so a failing run can be repeated with the same
  // touches.
  engine::Random random(11);
  engine::Vector2 size = engine::Screen::Size();
  engine::Input& input = world->Engine().GetInput();
  // Two fingers that press, drag and lift at random, often several times a second, through the
  // start-up, menus, play, results and the loads between them.
  bool down[2] = {false, false};
  engine::Vector2 at[2];
  // 14400 frames, which is four minutes of game time.
  for (int frame = 0; frame < 60 * 240; ++frame) {
    for (int f = 0; f < 2; ++f) {
      // In a frame the first finger acts with a chance of about 20 in 100 and the second with 6,
      // or roughly 12 and 4 times a second.
      if (random.Range(0, 100) >= (f == 0 ? 20 : 6)) continue;
      engine::Vector2 p{random.Range(0.0f, size.x - 1), random.Range(0.0f, size.y - 1)};
      if (!down[f]) {
        input.PressTouch(f, p);
        down[f] = true;
      } else if (random.Range(0, 3) == 0) {
        // The finger lifts at its last known place, not at the newly drawn point, so a release
        // never carries a jump of its own. One action in three on a finger that is down is a lift;
        // the others drag it.
        input.ReleaseTouch(f, at[f]);
        down[f] = false;
      } else {
        input.MoveTouch(f, p);
      }
      at[f] = p;
    }
    world->Step();
  }
  EXPECT_EQ(overlaps, 0);
  EXPECT_GE(loads, 1);
  // On a failure the message shows the first error's text, which the count alone would not tell.
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u) << (capture.Texts(engine::LogLevel::Error).empty()
                                                               ? std::string()
                                                               : capture.Texts(engine::LogLevel::Error).front());
}

TEST_F(LevelLifeCycleTest, AnOlderSaveWithoutWeaponsAndPastTheCampaignStartsAPlayableLevel) {
  {
    Boot();
    Korvane::SaveBox record = Korvane::SaveBoxLoader::Load();
    record.levelIndex = 40;
    // The two numbers are kept one apart, as the game saves them after a win.
    record.displayLevelIndex = 41;
    Korvane::SaveBoxLoader::Write(record);
    engine::Prefs::DeleteKey("WeaponLibrary_ownedWeapons");
    engine::Prefs::DeleteKey("WeaponLibrary_ownedWeapons_hs");
    // The deletions are flushed before the world goes, so that the second boot reads a save
    // without them.
    engine::Prefs::Flush();
    world.reset();
  }
  Boot();
  ToPlay();
  auto battle = world->Engine().FindFirst<Vantor::BattleMaster>();
  ASSERT_TRUE(battle && battle->player);
  // With the list of owned weapons gone, the aircraft must still be given one soon after the
  // start.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(battle->player->weapon); }, 5));
  ASSERT_TRUE(StepUntil([&] { return !battle->enemies.empty(); }, 15));
  // The menu goes on showing the player's own number, 41, although the campaign has no level of
  // that number to load.
  EXPECT_NE(Controller<Vantor::MainMenuController>()->View()->levelText->text.find("41"), std::string::npos);
}

}  // namespace
