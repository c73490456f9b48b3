// Swipes and taps of the first finger: direction sectors, the distance and time limits, and
// touches that are cancelled or come from a second finger.

#include "engine/input/swipe_detector.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/test_world.h"

namespace {

using engine::SwipeDirection8;

TEST(SwipeDetector, DirectionsAreTheNearestOfEight) {
  struct Case {
    engine::Vector2 movement;
    SwipeDirection8 expected;
  };
  const Case cases[] = {
      {{-10, 0}, SwipeDirection8::Left},    {{10, 0}, SwipeDirection8::Right},
      {{0, 10}, SwipeDirection8::Up},       {{0, -10}, SwipeDirection8::Down},
      {{7, 7}, SwipeDirection8::UpRight},   {{-7, 7}, SwipeDirection8::UpLeft},
      {{7, -7}, SwipeDirection8::DownRight}, {{-7, -7}, SwipeDirection8::DownLeft},
      {{10, 3}, SwipeDirection8::Right},    {{10, 5}, SwipeDirection8::UpRight},  // 26.6 degrees up
      {{-10, -3}, SwipeDirection8::Left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.movement.x << "," << c.movement.y);
    EXPECT_EQ(engine::SwipeDetector::DirectionOf(c.movement), c.expected);
  }
}

struct SwipeFixture : ::testing::Test {
  vantor::test::TestWorld world;  // 414 x 896: a swipe is at least about 25 px
  engine::Ref<engine::SwipeDetector> detector;
  std::vector<std::string> seen;

  void SetUp() override {
    detector = world.Make("Swipes").AddComponent<engine::SwipeDetector>();
    detector->EventSwipe.Add([this](SwipeDirection8 d, engine::Vector2 v) {
      seen.push_back(std::string(engine::Enums::NameOf(d)) + (v.x > 0 ? "+" : v.x < 0 ? "-" : "0"));
    });
    detector->EventTap.Add([this] { seen.push_back("tap"); });
  }
  engine::Input& In() { return world.Engine().GetInput(); }
  void Drag(int finger, engine::Vector2 from, engine::Vector2 to, int frames) {
    In().PressTouch(finger, from);
    world.Step();
    for (int i = 1; i <= frames; ++i) {
      In().MoveTouch(finger, from + (to - from) * (static_cast<float>(i) / frames));
      world.Step();
    }
    In().ReleaseTouch(finger, to);
    world.Step();
  }
};

TEST_F(SwipeFixture, SwipesTapsAndNeither) {
  Drag(0, {200, 400}, {80, 410}, 6);   // a quick drag to the left
  Drag(0, {200, 400}, {204, 402}, 2);  // a short press: a tap
  Drag(0, {200, 400}, {205, 400}, 40); // a long press that hardly moved: nothing
  Drag(0, {100, 100}, {300, 300}, 30); // slow, but far: still a swipe
  EXPECT_EQ(seen, (std::vector<std::string>{"Left-", "tap", "UpRight+"}));
}

TEST_F(SwipeFixture, ACancelledTouchAndASecondFingerReportNothing) {
  In().PressTouch(0, {200, 400});
  world.Step();
  In().MoveTouch(0, {50, 400});
  world.Step();
  In().CancelTouch(0);
  world.Step(2);
  EXPECT_TRUE(seen.empty());

  // While the first finger is down, a second finger's swipe is not reported; the first finger's
  // own short press still is a tap.
  In().PressTouch(0, {200, 400});
  world.Step();
  Drag(1, {100, 100}, {300, 100}, 4);
  In().ReleaseTouch(0, {201, 400});
  world.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"tap"}));
}

}  // namespace
