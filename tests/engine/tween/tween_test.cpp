// Tweens on the real engine: timing, eases, loops, delays and the start value, clocks, relative,
// blendable and speed-based tweens, the value types, rotations, punches and shakes, control.

#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "support/test_world.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

// For values read part-way, where adding up 1/60 s steps leaves a small rounding error. Where a
// tween has ended the tests mostly use EXPECT_EQ, since the end value must be hit exactly.
constexpr float kTolerance = 1e-3f;

// A world whose every step lasts 1/60 s (a run's first frame lasts no time, so it is stepped once).
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Step(); }

  // Captures `this`, so the tween reads and writes the fixture's `value`: a test may change
  // `value` between frames and the tween meets the change. Sets no ease, so a test that expects
  // linear numbers has to add one.
  engine::Tween FloatTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  void Seconds(double s) { world.StepSeconds(s); }

  vantor::test::TestWorld world;
  float value = 0;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// OutQuad is 1 - (1 - t)^2, so half the time gives 0.75 of the way: 0.225 of 0.3.
TEST_F(TweenTest, PlaysOutQuadByDefaultAndLandsExactlyOnItsEnd) {
  int completions = 0;
  engine::Tween t = FloatTo(0.3f, 1).OnComplete([&] { ++completions; });
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(Tweens::Count(), 1u);
  Seconds(0.5);
  EXPECT_NEAR(value, 0.3f * 0.75f, kTolerance);
  EXPECT_NEAR(t.Elapsed(), 0.5f, kTolerance);
  Seconds(0.5);
  // 0.3 has no exact binary form, so equality holds only if the last write is the end value itself
  // and not a sum that comes close to it.
  EXPECT_EQ(value, 0.3f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
}

// Each case runs 0 to 10 linearly in one second per loop, so the value can be read off the time.
// Yoyo at 1.25: one leg done, a quarter of the way back, 10 - 2.5 = 7.5. Incremental at 4.5: four
// whole loops of 10 and half of the fifth, 45.
TEST(Tween, LoopsAtChosenTimes) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    double at;
    float expected;
    bool active;
    // Loops finished by `at`, the last one included: three loops at 3.0 give 3, while 0.5 into the
    // first gives 0.
    int steps;
  };
  const Case cases[] = {
      {"restart, inside the second loop", 3, LoopType::Restart, 1.25, 2.5f, true, 1},
      {"restart, at the end", 3, LoopType::Restart, 3.0, 10, false, 3},
      {"yoyo, on the way out", 2, LoopType::Yoyo, 0.5, 5, true, 0},
      {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 7.5f, true, 1},
      {"yoyo, two loops end at the start", 2, LoopType::Yoyo, 2.0, 0, false, 2},
      {"yoyo, three loops end at the end", 3, LoopType::Yoyo, 3.0, 10, false, 3},
      {"incremental, inside the second loop", 3, LoopType::Incremental, 1.5, 15, true, 1},
      {"incremental, at the end", 3, LoopType::Incremental, 3.0, 30, false, 3},
      {"endless yoyo, sixth leg", -1, LoopType::Yoyo, 5.5, 5, true, 5},
      {"endless incremental", -1, LoopType::Incremental, 4.5, 45, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, because the endless cases never finish and must not run on into
    // the next one.
    vantor::test::TestWorld w;
    w.Step();
    float v = 0;
    int steps = 0;
    engine::Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnStepComplete([&] { ++steps; });
    w.StepSeconds(c.at);
    EXPECT_NEAR(v, c.expected, 1e-3f);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(steps, c.steps);
  }
}

TEST_F(TweenTest, ACustomEaseOrAContentCurveShapesTheProgress) {
  // Keys at (0, 0) and (1, 1) with flat tangents: 3t^2 - 2t^3.
  engine::AnimationCurve curve({engine::Keyframe{0, 0, 0, 0}, engine::Keyframe{1, 1, 0, 0}});
  // At t = 0.25 the curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, the factor checked below; the
  // squaring function gives 0.0625.
  float squared = 0;
  FloatTo(8, 1).SetEase(curve);
  Tweens::To([&] { return squared; }, [&](float v) { squared = v; }, 1.0f, 1).SetEase([](float t) { return t * t; });
  Seconds(0.25);
  EXPECT_NEAR(value, 8 * 0.15625f, kTolerance);
  EXPECT_NEAR(squared, 0.0625f, kTolerance);
  Seconds(0.75);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(squared, 1);
}

TEST_F(TweenTest, ReadsItsStartValueWhenTheDelayEnds) {
  std::vector<std::string> log;
  value = 0;
  // The callback logs the value as it is when the delay ends, before the tween's first write. The
  // log therefore shows whether the start was read then (4) or when the tween was made (0).
  FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { log.push_back("start " + std::to_string(value)); });
  Seconds(0.25);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(value, 0);  // the delay touches nothing
  value = 4;            // something else moves the value meanwhile
  Seconds(0.25);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "start 4.000000");
  Seconds(0.5);
  EXPECT_NEAR(value, 7, kTolerance);  // halfway from 4, where it stood when the delay ended
  Seconds(0.5);
  EXPECT_EQ(value, 10);
}

// The two tweens differ in length so that the unscaled one is still running when the application
// pauses: one second of two gives OutQuad 0.75, the paused second adds nothing, and the third ends
// it.
TEST_F(TweenTest, UnscaledTimeRunsAtTimeScaleZeroWhileScaledTimeStandsStill) {
  float scaled = 0, unscaled = 0;
  bool scaledStarted = false;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1).OnStart([&] { scaledStarted = true; });
  engine::Tween u = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 2).SetUnscaled();
  // Set before either tween has had a frame, so the scaled one has not even started: its OnStart
  // must wait as well.
  engine::Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_EQ(scaled, 0);
  EXPECT_FALSE(scaledStarted);
  EXPECT_NEAR(unscaled, 0.75f, kTolerance);

  // The application's own pause stops unscaled time too.
  world.Engine().SetApplicationPaused(true);
  Seconds(1);
  EXPECT_NEAR(unscaled, 0.75f, kTolerance);
  world.Engine().SetApplicationPaused(false);
  Seconds(1);
  EXPECT_EQ(unscaled, 1);
  EXPECT_FALSE(u.IsActive());

  engine::Time::SetTimeScale(0.5f);
  Seconds(1);
  EXPECT_NEAR(scaled, 0.75f, kTolerance);  // half a second of game time
}

TEST_F(TweenTest, RelativeAndBlendableTweensAddUp) {
  auto& o = world.Make("o");
  engine::Transform& t = o.GetTransform();
  t.SetLocalScale(Vector3(0.1f));
  // Relative, so the end is an offset: 0.1 + 1 = 1.1 on each axis.
  Tweens::Scale(t, Vector3(1), 0.5f).SetRelative();
  t.SetLocalPosition({5, 0, 0});
  // Three tweens drive one position at once. Each adds only its own change, so none overwrites the
  // others: x goes 5 + 1, z goes 0 + 3, and y swings out to 2 and returns to 0 in two legs of half
  // a second.
  Tweens::LocalMove(t, {1, 0, 0}, 1).SetBlendable();
  Tweens::LocalMove(t, {0, 2, 0}, 0.5f).SetBlendable().SetLoops(2, LoopType::Yoyo);
  Tweens::LocalMove(t, {0, 0, 3}, 1).SetBlendable();
  Seconds(0.5);
  ExpectNear(t.LocalScale(), Vector3(1.1f));
  EXPECT_NEAR(t.LocalPosition().y, 2, kTolerance);
  Seconds(0.5);
  ExpectNear(t.LocalPosition(), {6, 0, 3});
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
  auto& o = world.Make("o");
  engine::Transform& t = o.GetTransform();
  // With SetSpeedBased the 5 is units per second, not seconds: a distance of 10 takes 2 s, and one
  // second covers 5.
  engine::Tween move = Tweens::LocalMove(t, {10, 0, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_NEAR(move.Duration(), 2, kTolerance);
  EXPECT_NEAR(t.LocalPosition().x, 5, kTolerance);
  Seconds(1);
  EXPECT_EQ(t.LocalPosition().x, 10);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, IntegersDoublesColoursAndVectorsTween) {
  int32_t coins = 0;
  // The end value is far beyond 32 bits and has no exact float form, so the exact check at the end
  // fails if the value passes through either type.
  int64_t money = 0;
  double d = 1;
  engine::Color c = engine::Color::Black();
  engine::Vector2 v2{0, 0};
  Tweens::To([&] { return coins; }, [&](int32_t v) { coins = v; }, 10, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return money; }, [&](int64_t v) { money = v; }, int64_t{4000000000000}, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return d; }, [&](double v) { d = v; }, 3.0, 1).SetEase(Ease::Linear);
  Tweens::To([&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color(1, 0.5f, 0, 0), 1).SetEase(Ease::Linear);
  Tweens::To([&] { return v2; }, [&](engine::Vector2 v) { v2 = v; }, engine::Vector2{4, -4}, 1).SetEase(Ease::Linear);
  // Three tenths of each way: 10 gives 3, 1 to 3 gives 1.6, alpha from 1 to 0 gives 0.7, and 0 to
  // -4 gives -1.2. A coin count cut down instead of rounded would show 2 if the progress fell just
  // under 0.3.
  Seconds(0.3);
  EXPECT_EQ(coins, 3);
  EXPECT_NEAR(static_cast<double>(money) / 1.2e12, 1, 1e-6);  // the eased progress is a float
  EXPECT_NEAR(d, 1.6, 1e-3);
  EXPECT_NEAR(c.r, 0.3f, kTolerance);
  EXPECT_NEAR(c.a, 0.7f, kTolerance);
  EXPECT_NEAR(v2.y, -1.2f, kTolerance);
  Seconds(0.7);
  EXPECT_EQ(coins, 10);
  EXPECT_EQ(money, 4000000000000);
  EXPECT_EQ(d, 3.0);
  EXPECT_EQ(c, engine::Color(1, 0.5f, 0, 0));
}

TEST_F(TweenTest, LocalRotationInEachMode) {
  auto& parent = world.Make("parent");
  // The turned parent makes world axes differ from the child's own, so that WorldAxesAdd can be
  // told from an addition on local axes.
  parent.GetTransform().SetLocalRotation(engine::Euler(0, 90, 0));
  auto& a = world.Make("shortest");
  auto& b = world.Make("beyond360");
  auto& c = world.Make("localAdd");
  auto& d = world.Make("worldAdd", &parent.GetTransform());
  auto& e = world.Make("blended");
  c.GetTransform().SetLocalRotation(engine::Euler(90, 0, 0));
  using engine::RotateMode;
  Tweens::LocalRotate(a.GetTransform(), {0, 0, 270}, 1, RotateMode::Shortest).SetEase(Ease::Linear);
  Tweens::LocalRotate(b.GetTransform(), {0, 0, 360}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
  Tweens::LocalRotate(c.GetTransform(), {0, 0, 90}, 1, RotateMode::LocalAxesAdd).SetEase(Ease::Linear);
  Tweens::LocalRotate(d.GetTransform(), {90, 0, 0}, 1, RotateMode::WorldAxesAdd).SetEase(Ease::Linear);
  // Two blendable turns on one object add up, 30 + 60 = 90 about z.
  Tweens::LocalRotate(e.GetTransform(), {0, 0, 30}, 1, RotateMode::Beyond360).SetBlendable().SetEase(Ease::Linear);
  Tweens::LocalRotate(e.GetTransform(), {0, 0, 60}, 1, RotateMode::Beyond360).SetBlendable().SetEase(Ease::Linear);
  Seconds(0.5);
  // -90 the short way, not +270; and half of a full turn.
  EXPECT_LT(engine::Angle(a.GetTransform().LocalRotation(), engine::Euler(0, 0, -45)), 0.05f);
  // Needed besides the check at the end: a full turn ends where it began, so only the half-way
  // pose tells it from no movement at all.
  EXPECT_LT(engine::Angle(b.GetTransform().LocalRotation(), engine::Euler(0, 0, 180)), 0.05f);
  Seconds(0.5);
  EXPECT_LT(engine::Angle(a.GetTransform().LocalRotation(), engine::Euler(0, 0, 270)), 0.05f);
  EXPECT_LT(engine::Angle(b.GetTransform().LocalRotation(), engine::IdentityRotation()), 0.05f);
  // Order matters: an addition on local axes multiplies on the right of the start rotation, one on
  // world axes (next line) on the left. The latter is compared in world space, parent included.
  EXPECT_LT(engine::Angle(c.GetTransform().LocalRotation(), engine::Euler(90, 0, 0) * engine::Euler(0, 0, 90)), 0.05f);
  EXPECT_LT(engine::Angle(d.GetTransform().Rotation(), engine::Euler(90, 0, 0) * engine::Euler(0, 90, 0)), 0.05f);
  EXPECT_LT(engine::Angle(e.GetTransform().LocalRotation(), engine::Euler(0, 0, 90)), 0.05f);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
  auto& o = world.Make("o");
  engine::Transform& t = o.GetTransform();
  t.SetLocalPosition({1, 2, 3});
  std::vector<float> xs;
  std::vector<Vector3> shake;
  auto& s = world.Make("s");
  Tweens::PunchPosition(t, {1, 0, 0}, 1, 4, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    xs.push_back(t.LocalPosition().x);
  });
  Tweens::ShakePosition(s.GetTransform(), 1, Vector3(4, 4, 0), 10, 90).OnUpdate([&] {
    shake.push_back(s.GetTransform().LocalPosition());
  });
  Seconds(1);
  // The offset is added to a start that is not zero, so a little rounding is allowed; the shake
  // below starts at the origin and must return to it exactly.
  ExpectNear(t.LocalPosition(), {1, 2, 3}, 1e-5f);
  // An ASSERT, because the lines below index `xs` and dereference its smallest and largest
  // elements, which needs a filled vector.
  ASSERT_GT(xs.size(), 10u);
  EXPECT_GT(xs[3], 1.1f);  // the first swing goes the way of the punch
  float lowest = *std::min_element(xs.begin(), xs.end());
  float highest = *std::max_element(xs.begin(), xs.end());
  EXPECT_LT(lowest, 1.0f);
  EXPECT_LT(1 - lowest, highest - 1);  // swings back are smaller: elasticity 0.5
  EXPECT_EQ(s.GetTransform().LocalPosition(), Vector3(0));
  float farthest = 0;
  for (const Vector3& p : shake) {
    EXPECT_EQ(p.z, 0);  // no strength on z: the shake stays in its plane
    farthest = std::max(farthest, std::abs(p.x) + std::abs(p.y));
  }
  // Ending at the origin would also hold for a shake that never moved; this shows that it did.
  EXPECT_GT(farthest, 1);
}

TEST_F(TweenTest, PauseRestartGotoAndCompleteOfAnEndlessLoop) {
  engine::Tween t = FloatTo(10, 1).SetEase(Ease::Linear);
  Seconds(0.5);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Seconds(0.5);
  EXPECT_NEAR(value, 5, kTolerance);
  t.Play();
  Seconds(0.25);
  EXPECT_NEAR(value, 7.5f, kTolerance);
  t.Restart();
  // Checked without a frame in between: Restart writes the value at once, and Goto below does the
  // same.
  EXPECT_EQ(value, 0);  // back to the start value it read, not to where it stood
  Seconds(0.5);
  EXPECT_NEAR(value, 5, kTolerance);
  // Without the second argument Goto leaves the tween paused at the new time; with `true` it plays
  // on from there.
  t.Goto(0.8f);
  EXPECT_NEAR(value, 8, kTolerance);
  EXPECT_FALSE(t.IsPlaying());
  t.Goto(2, true);  // past the end: completes
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(t.IsActive());

  int completions = 0;
  // The first tween left 10 here. The loop reads its start from `value`, so without the reset it
  // would run from 10 to 10 and the check of its end would prove nothing.
  value = 0;
  engine::Tween loop = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).OnComplete([&] {
    ++completions;
  });
  EXPECT_TRUE(std::isinf(loop.Duration()));
  Seconds(2.5);
  // At 2.5 s the third loop is half done, at 5. An endless loop never completes by itself, so the
  // one completion counted comes from this call.
  loop.Complete();
  EXPECT_EQ(value, 10);  // the end of the loop under way
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(loop.IsActive());
}

// Tweens are advanced by the engine's tween module and not by the object's own updates, so
// deactivating the object does not stop them.
TEST_F(TweenTest, RunsOnAnInactiveObject) {
  auto& o = world.Make("o");
  o.SetActive(false);
  Tweens::LocalMove(o.GetTransform(), {0, 10, 0}, 1);
  Seconds(1);
  EXPECT_EQ(o.GetTransform().LocalPosition().y, 10);
}

TEST_F(TweenTest, AHandleToAFinishedOrKilledTweenIsInert) {
  engine::Tween empty;
  EXPECT_FALSE(empty.IsActive());
  // Calls on a handle that never had a tween can still be chained. Kill(true) asks for completion,
  // so the callback would fail the test if it had been stored and run.
  empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); }).Kill(true);

  int completions = 0;
  engine::Tween t = FloatTo(1, 0.1f).OnComplete([&] { ++completions; });
  Seconds(0.2);
  EXPECT_EQ(completions, 1);
  // Adds 10 and not 1, so that a late completion through the dead handle would stand out: the
  // count must stay at 1 through Restart, Complete and Play.
  t.SetId("again").SetDelay(1).OnComplete([&] { completions += 10; });
  t.Restart();
  t.Complete();
  t.Play();
  Seconds(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  // A dead handle reports 0, not the time at which its tween ended.
  EXPECT_EQ(t.Elapsed(), 0);
  // The id set through the dead handle was not registered anywhere, so a kill by it finds nothing.
  EXPECT_EQ(Tweens::Kill("again"), 0);
}

}  // namespace
