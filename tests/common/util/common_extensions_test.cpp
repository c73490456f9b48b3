// The shared helpers at their stated edge cases, and the colour text that the saves write reading
// back as itself.

#include "common/util/common_extensions.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_world.h"

namespace {

TEST(CommonExtensions, RandomRangesIncludeBothEnds) {
  vantor::test::TestWorld world;
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) seen.insert(CommonExtensions::GetRandom(engine::Vector2Int(2, 4)));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(CommonExtensions::GetRandom(std::vector<std::string>{}), "");
  std::vector<int> list{1, 2, 3, 4, 5};
  auto copy = CommonExtensions::Shuffled(list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  std::sort(copy.begin(), copy.end());
  EXPECT_EQ(copy, list);
}

TEST(CommonExtensions, SwipeDirections) {
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({0.3f, 1}), SwipeDirection::Up);
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({1, 0.6f}), SwipeDirection::None);
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({-1, 0.1f}), SwipeDirection::Left);
  EXPECT_EQ(CommonExtensions::GetSwipeDirection({0, 0}), SwipeDirection::None);
}

TEST(ObjectLayerExtensions, EveryLayerCountsIncludingTheLast) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  o.SetLayer(31);
  EXPECT_TRUE(ObjectLayerExtensions::IsInLayerMask(o, LayerExtensions::AddLayerToLayerMask(0, 31)));
  o.SetLayer(9);
  EXPECT_TRUE(ObjectLayerExtensions::IsInLayerMask(o, 8704));
  EXPECT_FALSE(ObjectLayerExtensions::IsInLayerMask(o, LayerExtensions::RemoveLayerFromLayerMask(8704, 9)));
}

TEST(ColorExtension, WhatToHexWritesToColorReads) {
  EXPECT_EQ(ColorExtension::ToHex({1, 0, 0, 1}), "FF0000");
  EXPECT_EQ(ColorExtension::ToHex({1, 0, 0, 1}, true), "FF0000FF");
  EXPECT_EQ(ColorExtension::ToHex({0.5f, 0, 0, 1}), "800000");  // 127.5 rounds to 128
  EXPECT_EQ(ColorExtension::ToColor("FF0000"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(ColorExtension::ToColor("#FF000080"), (engine::Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(ColorExtension::ToColor("0 0.5 1 1"), (engine::Color{0, 128 / 255.0f, 1, 1}));
  EXPECT_EQ(ColorExtension::ToColor("0 1"), (engine::Color{0, 0, 0, 0}));
}

TEST(StringExtension, Texts) {
  engine::Color c;
  ASSERT_TRUE(StringExtension::HexToColor("F0A", c));
  EXPECT_NEAR(c.b, 0.667f, 0.001f);
  EXPECT_FALSE(StringExtension::HexToColor("F", c));
  EXPECT_FALSE(StringExtension::HexToColor("#GG0000", c));
  EXPECT_EQ(StringExtension::Nicify("myFieldName2"), "My Field Name 2");
  EXPECT_EQ(StringExtension::Nicify("some_value"), "Some value");
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("-1.5"), 0);
  EXPECT_FLOAT_EQ(StringExtension::ToFloat("", 7), 7);
  EXPECT_EQ(StringExtension::Parent("a/b/c"), "a/b");
  EXPECT_EQ(StringExtension::Parent("a/b/"), "a/");
  EXPECT_EQ(StringExtension::FileOrDirectoryName("a/b/file.txt"), "file");
  EXPECT_EQ(StringExtension::FileOrDirectoryName("a/b/"), "b");
}

TEST(TransformExtensions, DestroyChildrenTakesEffectAtTheFrameEndAndListsSkipThemAtOnce) {
  vantor::test::TestWorld world;
  auto& holder = world.Make("holder");
  world.Make("a", &holder.GetTransform());
  world.Make("b", &holder.GetTransform());
  TransformExtensions::DestroyChildren(holder.GetTransform());
  EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
  world.Step();
  EXPECT_TRUE(holder.RawChildren().empty());
}

}  // namespace
