// Weighted choice: the walk over the running total, weights of 0, empty and mismatched inputs, and
// draws that repeat with the run's seed.

#include "common/util/random_by_percent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/test_world.h"

namespace {

// Weighted choice is checked from its exact core outwards. IndexForRoll takes the roll as an
// argument, so its results can be listed one by one. SelectItem draws the roll itself, so it is
// judged by frequencies over many draws, by inputs with one possible answer, and by whole
// sequences under a seed. Those tests keep a TestWorld alive while they draw.
TEST(RandomByPercent, TheRollPicksTheFirstItemWhoseRunningTotalExceedsIt) {
  const int32_t weights[] = {1, 3};
  EXPECT_EQ(RandomByPercent::IndexForRoll(weights, 0), 0u);
  // The running totals are 1 and 4, so rolls 1 to 3 pass the first item and stop at the second. A
  // roll of 4 equals the sum, no total exceeds it, and there is no index.
  for (int r : {1, 2, 3}) EXPECT_EQ(RandomByPercent::IndexForRoll(weights, r), 1u) << r;
  EXPECT_EQ(RandomByPercent::IndexForRoll(weights, 4), std::nullopt);
  const int32_t withZero[] = {0, 2, 0};
  // The totals are 0, 2, 2. Roll 0 does not lie below the first total, so a leading zero weight is
  // skipped even by the lowest roll.
  EXPECT_EQ(RandomByPercent::IndexForRoll(withZero, 0), 1u);
  EXPECT_EQ(RandomByPercent::IndexForRoll(withZero, 1), 1u);
}

TEST(RandomByPercent, ChoosesByWeightAndNothingFromBadInput) {
  vantor::test::TestWorld world;
  std::map<std::string, int> seen;
  std::vector<std::pair<std::string, int32_t>> pairs{{"never", 0}, {"rare", 1}, {"common", 3}};
  for (int i = 0; i < 4000; ++i) ++seen[RandomByPercent::SelectItem(pairs)];
  EXPECT_EQ(seen.count("never"), 0u);
  // The expected share is 3 / (0 + 1 + 3) = 0.75. Over 4000 draws the standard deviation is about
  // 0.007, so 0.03 leaves ample room for chance.
  EXPECT_NEAR(seen["common"] / 4000.0, 0.75, 0.03);

  std::vector<std::string> items{"a", "b"};
  EXPECT_EQ(RandomByPercent::SelectItem(items, std::vector<int32_t>{1}), "");
  EXPECT_EQ(RandomByPercent::SelectItem(std::vector<std::string>{}, std::vector<int32_t>{}), "");
  EXPECT_EQ(RandomByPercent::SelectItem(items, std::vector<int32_t>{0, 0}), "");
  EXPECT_EQ(RandomByPercent::SelectItem(items, std::vector<int32_t>{0, 5}), "b");
  EXPECT_EQ(RandomByPercent::SelectItem(std::array<int, 2>{7, 8}, std::array<int32_t, 2>{9, 0}), 7);
  // Two items with one weight give a value-initialized int, which is 0 and not one of the items.
  EXPECT_EQ(RandomByPercent::SelectItem(std::array<int, 2>{7, 8}, std::array<int32_t, 1>{9}), 0);
  EXPECT_EQ(RandomByPercent::SelectItem(std::vector<std::pair<int, int32_t>>{}), 0);
  // Weights whose sum passes the 32-bit range are still chosen by weight.
  std::vector<int32_t> big{INT32_MAX, INT32_MAX, INT32_MAX};
  std::vector<int> bigItems{1, 2, 3};
  std::map<int, int> bigSeen;
  for (int i = 0; i < 300; ++i) ++bigSeen[RandomByPercent::SelectItem(bigItems, big)];
  // The sum is 6442450941. With equal thirds, an item absent from all 300 draws is practically
  // impossible.
  EXPECT_EQ(bigSeen.size(), 3u);
}

TEST(RandomByPercent, TheSameSeedMakesTheSameChoices) {
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int32_t> chances{1, 1, 1, 1, 1, 1, 1, 1};
  // Each call builds a fresh world, so its draws begin at the start of the seed's sequence and not
  // where an earlier call ended.
  auto draw = [&](uint64_t seed) {
    vantor::test::TestWorld world({}, seed);
    std::vector<int> out;
    for (int i = 0; i < 20; ++i) out.push_back(RandomByPercent::SelectItem(items, chances));
    return out;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

}  // namespace
