// Upgrades advance row by row with their prices and curve values; prices round half to even.

#include "gameplay/data/upgrade_data.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/storage/prefs.h"
#include "support/test_world.h"

namespace {

using Vantor::UpgradeData;

class UpgradeDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each key starts with the sub-level and the value there; the other two numbers are slopes.
    // Gun's first row runs straight from 0 at sub-level 0 to 2 at sub-level 2, so it gives 1 at
    // sub-level 1. A single key makes a constant curve.
    content.Write("data/upgrades.yaml", R"(assets:
  - type: Vantor::UpgradeData
    name: Up
    items:
      - upgradeName: Gun
        levels:
          - subLevelsCount: 3
            price: {keys: [0 12.5 1 1, 2 14.5 1 1]}
            values: [{keys: [0 0 1 1, 2 2 1 1]}, {keys: [0 1 0 0]}]
          - subLevelsCount: 2
            price: {keys: [0 20 10 10, 2 40 10 10]}
            values: [{keys: [0 10 1 1, 2 12 1 1]}, {keys: [0 2 0 0]}]
      - upgradeName: Plane
        levels:
          - subLevelsCount: 1
            price: {keys: [0 5 0 0]}
            values: [{keys: [0 0.5 0 0]}, {keys: [0 0.1 0 0]}, {keys: [0 0.2 0 0]}]
)");
  }
  // Acts as a restart: the old world is gone before the new one opens the same save folder, so
  // only what was saved carries over. Tests go on with the returned asset, not the earlier one.
  engine::Ref<UpgradeData> Start() {
    world.reset();
    world = std::make_unique<vantor::test::TestWorld>(content.Path(), 1, save.Path());
    world->Engine().GetContent().ActivateAssets();
    return world->Engine().GetContent().Asset<UpgradeData>("Up");
  }
  vantor::test::TempDir content, save;
  std::unique_ptr<vantor::test::TestWorld> world;
};

TEST_F(UpgradeDataTest, PurchasesWalkTheRowsAndStopWhenComplete) {
  auto up = Start();
  std::vector<std::pair<int, int>> states;
  for (int i = 0; i < 6; ++i) {
    up->Upgrade(0);
    states.emplace_back(up->GetLevel(0), up->GetSubLevel(0));
  }
  // Row 0 has three sub-levels, so the third purchase moves on to {1, 0}. Row 1 is the last, so
  // its sub-level climbs to its count of 2, which means complete, and the sixth purchase changes
  // nothing.
  EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 2}}));
  EXPECT_EQ(up->GetPrice(0), -1);
  EXPECT_FLOAT_EQ(up->GetValue(0, 0), 12);  // the last row's curve at S = C
  EXPECT_EQ(engine::Prefs::GetString("Up_levels"), "1");
  EXPECT_EQ(engine::Prefs::GetString("Up_sub_levels"), "2");
  auto again = Start();  // and it survives a restart
  EXPECT_EQ(again->GetLevel(0), 1);
  EXPECT_EQ(again->GetSubLevel(0), 2);
}

TEST_F(UpgradeDataTest, PricesRoundHalfToEven) {
  auto up = Start();
  EXPECT_EQ(up->GetPrice(0), 12);  // 12.5
  // Two purchases reach sub-level 2, where the price curve stands at 14.5. Rounding halves up
  // would give 13 and 15 instead.
  up->Upgrade(0);
  up->Upgrade(0);
  EXPECT_EQ(up->GetPrice(0), 14);  // 14.5 rounds to the even neighbour
}

TEST_F(UpgradeDataTest, ValuesFollowTheStateAndAMissingCurveIsMinusOne) {
  auto up = Start();
  EXPECT_FLOAT_EQ(up->GetValue(0, 0), 0);
  up->Upgrade(0);
  EXPECT_FLOAT_EQ(up->GetValue(0, 0), 1);
  EXPECT_FLOAT_EQ(up->GetValue(1, 2), 0.2f);
  // Plane has three curves, indices 0 to 2, so index 3 is the missing one.
  EXPECT_EQ(up->GetValue(1, 3), -1);
}

TEST_F(UpgradeDataTest, ListsGrowOnTheirOwnAndARowPastTheContentCountsAsComplete) {
  auto up = Start();
  // The content has only items 0 and 1. Asking for item 2 still answers 0 and stretches both lists
  // to three entries.
  EXPECT_EQ(up->GetLevel(2), 0);
  EXPECT_EQ(up->Levels().size(), 3u);
  EXPECT_EQ(up->SubLevels().size(), 3u);
  engine::Prefs::SetString("Up_levels", "7");  // a save from a longer upgrade list, one key lost
  engine::Prefs::DeleteKey("Up_sub_levels");
  engine::Prefs::Flush();
  auto shrunk = Start();
  // Row 7 lies past Gun's two rows, so there is no price. The lost sub-level reads as 0, yet the
  // value is 12 and not the 10 that row 1 has at sub-level 0.
  EXPECT_EQ(shrunk->GetPrice(0), -1);
  EXPECT_EQ(shrunk->GetSubLevel(0), 0);
  EXPECT_FLOAT_EQ(shrunk->GetValue(0, 0), 12);  // the final value: the last row at its end
  shrunk->Upgrade(0);                            // and buying does nothing
  EXPECT_EQ(shrunk->GetLevel(0), 7);
}

}  // namespace
