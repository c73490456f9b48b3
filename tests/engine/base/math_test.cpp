#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The turn left between the blend and where it started, in degrees.
float TurnFrom(const Quaternion& from, const Quaternion& q) { return Angle(from, q); }

TEST(QuaternionLerp, BlendsTheShortWayRoundAndStaysUnit) {
  struct Case {
    const char* what;
    Vector3 from;
    Vector3 to;
    float t;
    float expectedTurnFromStart;
  };
  const Case cases[] = {
      {"start", {0, 0, 0}, {0, 90, 0}, 0, 0},
      {"end", {0, 0, 0}, {0, 90, 0}, 1, 90},
      // A nlerp is not even in angle: half way of 90 degrees is still 45 by symmetry.
      {"half of a right angle", {0, 0, 0}, {0, 90, 0}, 0.5f, 45},
      // 350 degrees about y is 10 the other way: half way is 5 degrees off, never 175.
      {"across the wrap", {0, 0, 0}, {0, 350, 0}, 0.5f, 5},
      {"factor above 1 is clamped", {0, 0, 0}, {0, 90, 0}, 3, 90},
      {"factor below 0 is clamped", {0, 0, 0}, {0, 90, 0}, -2, 0},
  };
  for (const Case& c : cases) {
    Quaternion from = Euler(c.from);
    Quaternion q = Lerp(from, Euler(c.to), c.t);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << c.what;
    EXPECT_NEAR(TurnFrom(from, q), c.expectedTurnFromStart, 0.05f) << c.what;
  }
}

TEST(QuaternionLerp, TheSameRotationWithTheOppositeSignDoesNotTurn) {
  Quaternion a = Euler(10, 20, 30);
  Quaternion q = Lerp(a, -a, 0.5f);
  EXPECT_NEAR(Angle(a, q), 0.0f, 0.05f);
  // The components stay on a's side rather than collapsing through zero.
  EXPECT_GT(glm::dot(a, q), 0.99f);
}

TEST(QuaternionLerp, RepeatedFrameStepsConvergeOnTheAim) {
  // An aircraft turned by rotationSpeed x frame time each frame ends on its path's rotation.
  Quaternion current = Euler(0, 0, 0);
  Quaternion aim = Euler(0, 200, 0);
  for (int frame = 0; frame < 600; ++frame) current = Lerp(current, aim, 2.0f / 60.0f);
  EXPECT_NEAR(Angle(current, aim), 0.0f, 0.05f);
  Vector3 forward = current * Vec3::forward;
  Vector3 aimForward = aim * Vec3::forward;
  EXPECT_NEAR(Distance(forward, aimForward), 0.0f, 1e-3f);
}

TEST(QuaternionLerp, UnclampedExtrapolates) {
  Quaternion q = LerpUnclamped(Euler(0, 0, 0), Euler(0, 20, 0), 2);
  EXPECT_NEAR(Angle(Euler(0, 0, 0), q), 40.0f, 1.0f);
}

}  // namespace
}  // namespace engine
