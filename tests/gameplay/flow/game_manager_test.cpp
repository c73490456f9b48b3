// The game's event hub: one result per level, the level money and the saved money moving together,
// and the start of the game raising the first level load.

#include "gameplay/flow/game_manager.h"

#include <gtest/gtest.h>

#include "common/persistence/int_variable.h"
#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/input/input.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "gameplay/data/creative_settings.h"
#include "gameplay/flow/game_manager_companions.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "engine/storage/prefs.h"
#include "services/publisher/publisher_sdk.h"
#include "support/test_world.h"

namespace {

using Vantor::GameManager;

// GoogleTest builds a new fixture object for each test, so the tests do not see one another's
// saves; worlds made within one test share the folder.
class GameManagerTest : public ::testing::Test {
 protected:
  // Being a fixture member, the folder outlives the worlds, which are locals of the test bodies.
  // That lets a second world start from what the first one saved.
  vantor::test::TempDir save;
};

TEST_F(GameManagerTest, TheStartOfTheGameRaisesTheFirstLevelLoadWithTheMenu) {
  vantor::test::GameWorld world(1, save.Path());
  ASSERT_TRUE(world.Booted());
  auto hub = GameManager::Instance();
  ASSERT_TRUE(hub);
  std::vector<bool> loads;
  int starts = 0;
  // Both listeners go in before the first step, since the start is raised while the world steps.
  hub->EventStartGame.Add([&] { ++starts; });
  hub->EventLoadLevel.Add([&](bool showMenu) { loads.push_back(showMenu); });
  world.StepSeconds(0.2);
  EXPECT_TRUE(loads.empty());  // nothing before the publisher SDK is ready
  world.StepSeconds(1.0);
  EXPECT_EQ(starts, 1);
  // Comparing the whole list checks the count as well as the flag: a second load request would
  // fail here too.
  EXPECT_EQ(loads, (std::vector<bool>{true}));
}

TEST_F(GameManagerTest, ALevelEndsOnceUntilItIsPreparedOrResumed) {
  vantor::test::GameWorld world(1, save.Path());
  auto hub = GameManager::Instance();
  std::vector<bool> results;
  hub->EventLevelComplete.Add([&](bool win) { results.push_back(win); });
  // The first result sets gameOver, and while that holds the second call raises no event, so the
  // loss is dropped.
  hub->CallEventLevelComplete(true);
  hub->CallEventLevelComplete(false);
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_TRUE(hub->gameOver());
  EXPECT_FALSE(hub->levelStarted());
  // Resuming opens the level for one more result. This time the loss comes first and the win after
  // it is ignored, which gives {true, false}.
  hub->CallEventResumeLevel();
  EXPECT_TRUE(hub->levelStarted());
  hub->CallEventLevelComplete(false);
  hub->CallEventLevelComplete(true);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  hub->CallEventLevelPrepare();
  EXPECT_FALSE(hub->gameOver());
}

TEST_F(GameManagerTest, MoneyChangesMoveTheLevelMoneyAndTheSavedMoneyTogether) {
  {
    vantor::test::GameWorld world(1, save.Path());
    auto hub = GameManager::Instance();
    hub->CallEventStartLevel();
    hub->CallEventMoneyChange(700);
    hub->CallEventMoneyChange(-500);
    EXPECT_EQ(hub->levelMoney(), 200);
    EXPECT_EQ(hub->money->Value(), 200);
    EXPECT_EQ(engine::Prefs::GetString("Money_value"), "200");  // saved at once
    // Ending and resuming must not reset the level's sum: 200 + 50 gives 250, where a reset would
    // leave 50.
    hub->CallEventLevelComplete(false);
    hub->CallEventResumeLevel();
    hub->CallEventMoneyChange(50);
    EXPECT_EQ(hub->levelMoney(), 250);  // a revive keeps what was earned before it
  }
  // The first world is gone by the closing brace above, so this one starts as a new run. The saved
  // 250 comes back, while the level's own counters begin at 0.
  vantor::test::GameWorld again(1, save.Path());
  EXPECT_EQ(GameManager::Instance()->money->Value(), 250);
  EXPECT_EQ(GameManager::Instance()->levelMoney(), 0);
  EXPECT_EQ(GameManager::Instance()->launcherShootsCount(), 0);
}

TEST_F(GameManagerTest, SavedMoneyHoldsAtTheEndsOfItsRange) {
  constexpr int64_t top = INT64_MAX, bottom = INT64_MIN;
  struct Case {
    int64_t saved;
    int32_t change;
    int64_t after;
  };
  // Sums that would pass an end of the 64-bit range stop at it: from top - 10, adding 100 uses the
  // 10 left and drops the other 90. Zero is no limit, so 5 - 10 gives -5.
  const Case cases[] = {
      {top, 1, top},
      {top - 10, 100, top},
      {top - 10, INT32_MAX, top},
      {top, -1, top - 1},
      {bottom + 10, -100, bottom},
      {bottom, INT32_MIN, bottom},
      {5, -10, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.saved) + " + " + std::to_string(c.change));
    {
      // The inner scope ends this world before the next one opens on the same folder. SetValue
      // replaces what the previous case left there.
      vantor::test::GameWorld world(1, save.Path());
      GameManager::Instance()->money->SetValue(c.saved);
    }
    // The next run reads the saved value and adds to it.
    vantor::test::GameWorld world(1, save.Path());
    auto hub = GameManager::Instance();
    // A wrong starting value would make the sums below meaningless, so the test stops here in that
    // case.
    ASSERT_EQ(hub->money->Value(), c.saved);
    hub->CallEventMoneyChange(c.change);
    EXPECT_EQ(hub->money->Value(), c.after);
    EXPECT_EQ(engine::Prefs::GetString("Money_value"), std::to_string(c.after));
  }
}

TEST_F(GameManagerTest, LevelMoneyWrapsAt32Bits) {
  vantor::test::GameWorld world(1, save.Path());
  auto hub = GameManager::Instance();
  hub->SetLevelMoney(INT32_MAX);
  int64_t seen = 0;
  hub->EventMoneyChange.Add([&](int64_t d) { seen = d; });
  // INT32_MAX + 1 comes out as INT32_MIN, unlike the saved money, which stops at its limits. The
  // event carries the change, 1, and not the new total.
  hub->CallEventMoneyChange(1);
  EXPECT_EQ(hub->levelMoney(), INT32_MIN);
  EXPECT_EQ(seen, 1);
}

TEST_F(GameManagerTest, TheCreativeKeyHidesAndShowsTheHudPanelsInTurn) {
  vantor::test::GameWorld world(1, save.Path());
  auto creatives = world.Engine().FindFirst<Vantor::GameManagerCreatives>();
  auto settings = Settings::GetReference<Vantor::CreativeSettings>();
  auto hud = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()->Get<Vantor::InGameController>();
  ASSERT_TRUE(creatives && settings && hud && hud->View() && hud->View()->settingsButton);
  engine::SceneObject& settingsButton = hud->View()->settingsButton->Owner();
  EXPECT_TRUE(settingsButton.IsActiveSelf());
  engine::Input& input = world.Engine().GetInput();
  // The first press turns creative mode on and hides the button, the second brings it back.
  for (bool expected : {true, false}) {
    input.PressKey(settings->hideUIKey);
    world.Step();
    // The release gets a step of its own, so that the next round's press is a new one and not the
    // same key still held.
    input.ReleaseKey(settings->hideUIKey);
    world.Step();
    EXPECT_EQ(creatives->CreativeMode(), expected);
    EXPECT_EQ(settingsButton.IsActiveSelf(), !expected);
  }
}

TEST_F(GameManagerTest, AnInactiveThemeLeavesTheScenesFogAndSky) {
  vantor::test::GameWorld world(1, save.Path());
  auto settings = Settings::GetReference<Vantor::CreativeSettings>();
  ASSERT_TRUE(settings);
  // The test only means something with the theme off, so it checks the shipped setting first.
  ASSERT_FALSE(settings->active);
  engine::Color marker(0.1f, 0.2f, 0.3f, 1);
  engine::RenderSettings::SetFogColor(marker);
  // The theme step runs just before the first load request, inside the start of the game.
  std::vector<engine::Color> fogAtLoad;
  // The colour is read inside the handler, at the moment of the load request, so nothing that
  // happens later in the stepping can affect the result.
  GameManager::Instance()->EventLoadLevel.Add([&](bool) { fogAtLoad.push_back(engine::RenderSettings::FogColor()); });
  world.StepSeconds(1.2);
  EXPECT_EQ(fogAtLoad, (std::vector<engine::Color>{marker}));
}

}  // namespace
