// The shared small functions: the check-value digest that saves depend on, the other digests as
// text, linear maps, rounding to a step, angle clamping across 0, ground distance, children, and
// whether the first touch is over the canvas.

#include "common/util/static_functions.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "support/test_world.h"

namespace {

TEST(StaticFunctions, DigestsAsText) {
  EXPECT_EQ(StaticFunctions::md5("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
  EXPECT_EQ(StaticFunctions::md5("\xC3\xA9"), StaticFunctions::md5("?"));  // hashed as ASCII
  EXPECT_EQ(StaticFunctions::Sha1Sum2("abc"), "A9-99-3E-36-47-06-81-6A-BA-3E-25-71-78-50-C2-6C-9C-D0-D8-9D");
  EXPECT_EQ(StaticFunctions::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(StaticFunctions, LinearRoundToAndDistance) {
  EXPECT_FLOAT_EQ(StaticFunctions::Linear(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(StaticFunctions::Linear(20, 0, 10, 100, 200), 300);
  EXPECT_FLOAT_EQ(StaticFunctions::Linear(5, 3, 3, 100, 200), 150);
  EXPECT_EQ(StaticFunctions::RoundTo(17, 5), 15);
  EXPECT_EQ(StaticFunctions::RoundTo(-17, 5), -15);
  EXPECT_EQ(StaticFunctions::RoundTo(17, 0), 0);
  EXPECT_EQ(StaticFunctions::RoundTo(INT_MIN, -1), INT_MIN);
  EXPECT_FLOAT_EQ(StaticFunctions::Distance({0, 5, 0}, {3, -7, 4}), 5);
  EXPECT_FLOAT_EQ(StaticFunctions::Distance({0, 0, 0}, {0, 3, 4}, false), 5);
  EXPECT_TRUE(StaticFunctions::IsTouchType());
}

TEST(StaticFunctions, ClampAngleAcrossZero) {
  struct Case {
    float angle, min, max, expected;
  };
  const Case cases[] = {
      {350, -10, 10, 350},  // -10 is within (-10, 10)
      {300, 340, 20, 340},  // 340 counts as -20; -60 is clamped to it
      {30, 340, 20, 20},
      {5, 340, 20, 5},
      {180, 90, 120, 120},  // away from 0 nothing is shifted
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(StaticFunctions::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST(StaticFunctions, DirectChildrenInOrderWithoutThoseBeingDestroyed) {
  vantor::test::TestWorld world;
  auto& parent = world.Make("parent");
  auto& a = world.Make("a", &parent.GetTransform());
  auto& b = world.Make("b", &parent.GetTransform());
  world.Make("grandchild", &a.GetTransform());
  auto& c = world.Make("c", &parent.GetTransform());
  world.Engine().Destroy(&b);
  auto children = StaticFunctions::GetAllChildObjects(parent.GetTransform());
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].Get(), &a.GetTransform());
  EXPECT_EQ(children[1].Get(), &c.GetTransform());
}

class PointerOverButtonTest : public vantor::test::UiTest {};

TEST_F(PointerOverButtonTest, TheFirstTouchCountsOnlyOverACanvasElement) {
  Box("Button", {400, 800}, {200, 120}).Owner().AddComponent<engine::Image>();
  EXPECT_FALSE(StaticFunctions::IsPointerOverButton());  // no touch at all
  Press(0, Px({400, 800}));
  EXPECT_TRUE(StaticFunctions::IsPointerOverButton());
  Release(0, Px({400, 800}));
  EXPECT_FALSE(StaticFunctions::IsPointerOverButton());
  Press(3, Px({100, 100}));  // the first touch is elsewhere ...
  Press(4, Px({400, 800}));  // ... whatever the second one is over
  EXPECT_FALSE(StaticFunctions::IsPointerOverButton());
}

}  // namespace
