// The game's event hub: one result per level, the level money and the saved money moving together,
// and the start of the game raising the first level load.

#include "gameplay/flow/game_manager.h"

#include <gtest/gtest.h>

#include "common/persistence/int_variable.h"
#include "engine/storage/prefs.h"
#include "services/publisher/publisher_sdk.h"
#include "support/test_world.h"

namespace {

using Vantor::GameManager;

class GameManagerTest : public ::testing::Test {
 protected:
  vantor::test::TempDir save;
};

TEST_F(GameManagerTest, TheStartOfTheGameRaisesTheFirstLevelLoadWithTheMenu) {
  vantor::test::GameWorld world(1, save.Path());
  ASSERT_TRUE(world.Booted());
  auto hub = GameManager::Instance();
  ASSERT_TRUE(hub);
  std::vector<bool> loads;
  int starts = 0;
  hub->EventStartGame.Add([&] { ++starts; });
  hub->EventLoadLevel.Add([&](bool showMenu) { loads.push_back(showMenu); });
  world.StepSeconds(0.2);
  EXPECT_TRUE(loads.empty());  // nothing before the publisher SDK is ready
  world.StepSeconds(1.0);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(loads, (std::vector<bool>{true}));
}

TEST_F(GameManagerTest, ALevelEndsOnceUntilItIsPreparedOrResumed) {
  vantor::test::GameWorld world(1, save.Path());
  auto hub = GameManager::Instance();
  std::vector<bool> results;
  hub->EventLevelComplete.Add([&](bool win) { results.push_back(win); });
  hub->CallEventLevelComplete(true);
  hub->CallEventLevelComplete(false);
  EXPECT_EQ(results, (std::vector<bool>{true}));
  EXPECT_TRUE(hub->gameOver());
  EXPECT_FALSE(hub->levelStarted());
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
    hub->CallEventLevelComplete(false);
    hub->CallEventResumeLevel();
    hub->CallEventMoneyChange(50);
    EXPECT_EQ(hub->levelMoney(), 250);  // a revive keeps what was earned before it
  }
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
      vantor::test::GameWorld world(1, save.Path());
      GameManager::Instance()->money->SetValue(c.saved);
    }
    // The next run reads the saved value and adds to it.
    vantor::test::GameWorld world(1, save.Path());
    auto hub = GameManager::Instance();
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
  hub->CallEventMoneyChange(1);
  EXPECT_EQ(hub->levelMoney(), INT32_MIN);
  EXPECT_EQ(seen, 1);
}

}  // namespace
