// The float helpers at their stated edges: excluded range bounds, the default tolerance, the
// clamp orders, unclamped interpolation, degenerate ranges and fitting a size into a box.

#include "common/util/math_helper.h"

#include <gtest/gtest.h>

namespace {

TEST(MathHelper, RangesTolerancesAndClamps) {
  EXPECT_FALSE(MathHelper::InRange(1, 1, 2));
  EXPECT_TRUE(MathHelper::InRange(1.5f, 1, 2));
  EXPECT_TRUE(MathHelper::Equal(1, 1.000005f));
  EXPECT_FALSE(MathHelper::Equal(1, 1.0001f));
  EXPECT_TRUE(MathHelper::Equal(engine::Vector2(1, 2), engine::Vector2(1, 2.000005f)));
  EXPECT_FALSE(MathHelper::Equal(engine::Vector3(1, 2, 3), engine::Vector3(1, 2, 3.01f)));
  EXPECT_EQ(MathHelper::Closest(5, 4, 6), 6);  // a tie goes to the second
  EXPECT_EQ(MathHelper::Closest(5, 4.5f, 6), 4.5f);
  EXPECT_EQ(MathHelper::Limit(-7, 3), -3);
  EXPECT_EQ(MathHelper::Limit(2, 3), 2);
  EXPECT_EQ(MathHelper::TrimToRange(5, 10, 0), 0);  // with crossed bounds the upper one wins
  EXPECT_EQ(MathHelper::TrimToRange(-1, 0, 10), 0);
  EXPECT_EQ(MathHelper::Max(2, 3), 3);
  EXPECT_EQ(MathHelper::Min(2.5f, -1.0f), -1.0f);
}

TEST(MathHelper, InterpolationIsNotClampedUnlessAsked) {
  EXPECT_FLOAT_EQ(MathHelper::Lerp(10, 20, 1.5f), 25);
  EXPECT_FLOAT_EQ(MathHelper::LerpClamped(10, 20, 1.5f), 20);
  EXPECT_FLOAT_EQ(MathHelper::LerpClamped(10, 20, -1), 10);
  EXPECT_EQ(MathHelper::Lerp(engine::Vector2(0, 10), engine::Vector2(10, 20), 0.5f), engine::Vector2(5, 15));
  EXPECT_FLOAT_EQ(MathHelper::LerpInv(10, 20, 25), 1.5f);
  EXPECT_FLOAT_EQ(MathHelper::Remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(MathHelper::Remap(15, 0, 10, 100, 200), 250);
  // Equal bounds would divide by zero.
  EXPECT_FLOAT_EQ(MathHelper::Remap(5, 3, 3, 100, 200), 100);
  EXPECT_FLOAT_EQ(MathHelper::LerpInv(3, 3, 5), 0);
  EXPECT_FLOAT_EQ(MathHelper::Distance(3, 4), 5);
  EXPECT_FLOAT_EQ(MathHelper::Distance(engine::Vector2(1, 1), engine::Vector2(4, 5)), 5);
}

TEST(MathHelper, ResizeFitsIntoTheBoxKeepingProportions) {
  struct Case {
    float w, h, maxW, maxH;
    engine::Vector2 expected;
  };
  const Case cases[] = {
      {80, 60, 100, 100, {80, 60}},    // fits already
      {200, 50, 100, 100, {100, 25}},  // bound by the width
      {50, 200, 100, 100, {25, 100}},  // bound by the height
      {200, 500, 100, 100, {40, 100}},  // wider than the box, but the height bounds it
      {100, 200, 100, 100, {50, 100}},  // as wide as the box and too tall
  };
  for (const Case& c : cases) {
    engine::Vector2 size = MathHelper::Resize(c.w, c.h, c.maxW, c.maxH);
    EXPECT_FLOAT_EQ(size.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(size.y, c.expected.y) << c.w << "x" << c.h;
  }
}

}  // namespace
