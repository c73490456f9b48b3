// The array helpers: guarded pops, a removal that refuses a bad index, identity rather than
// equality in Contains, and uniform picks and shuffles over every position.

#include "common/util/array_ex.h"

#include <gtest/gtest.h>

#include <map>

#include "support/test_world.h"

namespace {

using Korvane::ArrayEx;

// Pops answer a bad index or an empty list with a default value and leave the list alone, while
// RemoveAt throws.
TEST(ArrayEx, PopsAndRemovalsGuardTheirIndices) {
  std::vector<std::string> a{"x", "y", "z"};
  EXPECT_EQ(ArrayEx::Pop(a, 3), "");  // the length itself is outside
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(ArrayEx::Pop(a, 1), "y");
  // With "y" gone the list is x, z, so the last is "z" and then "x" is the only one left.
  EXPECT_EQ(ArrayEx::PopLast(a), "z");
  EXPECT_EQ(ArrayEx::PopFirst(a), "x");
  EXPECT_EQ(ArrayEx::PopFirst(a), "");
  EXPECT_EQ(ArrayEx::First(a), "");

  ArrayEx::Add(a, std::string("w"));
  EXPECT_EQ(a, (std::vector<std::string>{"w"}));
  EXPECT_THROW(ArrayEx::RemoveAt(a, 1), std::out_of_range);
  ArrayEx::RemoveAt(a, 0);
  EXPECT_TRUE(a.empty());

  std::vector<int> source{1, 2};
  // This Add returns an extended copy, unlike ArrayEx::Add above, which changes its argument.
  EXPECT_EQ(ArrayExtensions::Add(source, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(source, (std::vector<int>{1, 2}));
  // Index 5 is outside the two elements, so nothing is swapped.
  ArrayEx::Swap(source, 0, 5);
  EXPECT_EQ(source, (std::vector<int>{1, 2}));
}

TEST(ArrayEx, ContainsMeansTheVeryObject) {
  auto a = std::make_shared<int>(5), twin = std::make_shared<int>(5);
  std::vector<std::shared_ptr<int>> list{a};
  EXPECT_TRUE(ArrayEx::Contains(list, a));
  EXPECT_FALSE(ArrayEx::Contains(list, twin));  // equal, but another object
}

TEST(ArrayEx, PicksAndShufflesAreUniformOverEveryPosition) {
  vantor::test::TestWorld world(std::filesystem::path{}, 11);
  // At this many runs a share of 1/3 has a standard deviation near 0.002, so the tolerance of 0.01
  // is about five of them.
  constexpr int kRuns = 60000;
  std::map<int, int> picks;
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < kRuns; ++i) {
    ++picks[ArrayEx::GetRandom(std::vector<int>{0, 1, 2})];
    std::vector<int> v{0, 1, 2};
    ArrayEx::Shuffle(v);
    ++orders[v];
  }
  // The map holds only values that came up, so its size catches a position that is never picked.
  ASSERT_EQ(picks.size(), 3u);
  for (auto& [value, n] : picks) EXPECT_NEAR(n / double(kRuns), 1 / 3.0, 0.01) << value;  // the ends too
  // Three elements have 3! = 6 orders, and each must turn up.
  ASSERT_EQ(orders.size(), 6u);
  for (auto& [order, n] : orders) EXPECT_NEAR(n / double(kRuns), 1 / 6.0, 0.01);

  std::vector<int> bag{1, 2, 3};
  int popped = ArrayEx::PopRandom(bag);
  EXPECT_EQ(bag.size(), 2u);
  EXPECT_EQ(std::count(bag.begin(), bag.end(), popped), 0);
  std::vector<int> empty;
  EXPECT_EQ(ArrayEx::PopRandom(empty), 0);
}

}  // namespace
