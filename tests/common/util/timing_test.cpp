// The timing utilities: delays in scaled or unscaled time, the renewed routine slot, the linear
// animations, the wall-clock delayed action, and the self-running tween components.

#include <gtest/gtest.h>

#include "common/util/async_task_ex.h"
#include "common/util/routine_helper.h"
#include "common/util/tasks.h"
#include "common/util/tween_utils.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace {

// Each test starts a timed action, steps a TestWorld by a chosen number of seconds and looks at
// what has happened by then. Routines run on a bare Host component, whereas Tasks needs no host
// and takes an optional owner. The tween components start by themselves when added or activated,
// so tests that change their fields keep the object inactive until the fields are set. Setting the
// time scale to 0 separates game time from unscaled time.
struct Host : engine::Component {};

// The flag is set through a reference after the wait, so a test sees completion without holding on
// to the routine.
engine::Task<> WaitThen(float s, bool unscaled, bool& done) {
  co_await AsyncTaskEx::Delay(s, unscaled);
  done = true;
}

TEST(AsyncTaskEx, ScaledDelaysStandStillWhilePausedAndUnscaledOnesDoNot) {
  vantor::test::TestWorld world;
  auto host = world.Make("o").AddComponent<Host>();
  bool scaled = false, unscaled = false;
  engine::Time::SetTimeScale(0);
  host->StartRoutine(WaitThen(1, false, scaled));
  host->StartRoutine(WaitThen(1, true, unscaled));
  world.StepSeconds(1.5);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(unscaled);
  bool zero = false;
  host->StartRoutine(WaitThen(0, false, zero));
  world.Step();
  EXPECT_TRUE(zero);  // a zero delay is over by the next frame, even while paused
}

TEST(RoutineHelper, RenewingTwiceLeavesOnlyTheSecondRoutine) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  auto host = o.AddComponent<Host>();
  engine::RoutineHandle slot;
  bool first = false, second = false;
  RoutineHelper::RenewRoutine(*host, slot, RoutineHelper::AnimateLocalPosition(engine::Ref<engine::Transform>(&o.GetTransform()), {5, 0, 0}, 0.5f, [&] { first = true; }));
  // The second renewal comes before any step, so the first routine is stopped well short of its
  // half second and its callback never runs.
  RoutineHelper::RenewRoutine(*host, slot, RoutineHelper::AnimateLocalPosition(engine::Ref<engine::Transform>(&o.GetTransform()), {0, 3, 0}, 0.5f, [&] { second = true; }));
  world.StepSeconds(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  // Compared exactly: the last step has to set the target itself, and nothing of the first
  // routine's move along x may remain.
  EXPECT_EQ(o.GetTransform().LocalPosition(), engine::Vector3(0, 3, 0));  // exactly the target
  RoutineHelper::RenewRoutine(*host, slot, engine::Task<>());  // only stops
}

TEST(Tasks, RunWithDelayWaitsWallClockTimeAndLogsAFailure) {
  vantor::test::TestWorld world;
  bool ran = false;
  // Game time stands still for the whole test, so the action can only run if the delay ignores the
  // time scale.
  engine::Time::SetTimeScale(0);
  Tasks::RunWithDelay(0.5f, [&] { ran = true; });
  Tasks::RunWithDelay(0.5f, [] { throw std::runtime_error("boom"); });
  // Capturing may begin after the scheduling, because the exception is thrown only once the delay
  // ends inside the step below.
  engine::LogCapture capture;
  world.StepSeconds(1);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Task Run> boom tm: 0.5"));
}

TEST(Tasks, ADelayedActionOfADestroyedOwnerNeverRuns) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  bool ran = false;
  // The third argument ties the action to its owner, which is destroyed before the half second is
  // over.
  Tasks::RunWithDelay(0.5f, [&] { ran = true; }, &o);
  engine::Destroy(&o);
  world.StepSeconds(1);
  EXPECT_FALSE(ran);
}

TEST(TweenUtils, ScalePulsesAndSnapsBackWhenReEnabled) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  auto pulse = o.AddComponent<TweenUtils::TweenScale>();
  // One second takes the scale from 1 to 1.2 and the next brings it back.
  world.StepSeconds(1.0);
  EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.2f, 0.02f);
  world.StepSeconds(1.0);
  EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 0.02f);
  // Stops in mid-pulse, where the scale is away from 1, so that the snap back can be seen.
  world.StepSeconds(0.5);
  pulse->SetEnabled(false);
  pulse->SetEnabled(true);
  EXPECT_EQ(o.GetTransform().LocalScale(), engine::Vector3(1));
}

TEST(TweenUtils, MoveDisabledHalfwayReturnsToItsStart) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  o.GetTransform().SetLocalPosition({1, 1, 1});
  auto move = o.AddComponent<TweenUtils::TweenMove>();
  world.StepSeconds(0.5);
  EXPECT_GT(o.GetTransform().LocalPosition().y, 1.05f);
  move->SetEnabled(false);
  // No step lies between disabling and this check: the start position is restored at once.
  EXPECT_EQ(o.GetTransform().LocalPosition(), engine::Vector3(1, 1, 1));
}

TEST(TweenUtils, RotateTurnsOnByIncrementsAndStartsAgainFromItsFromAngle) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  // Inactive while the angles are set, so the tween starts with these and not with its defaults.
  // The angle is already 10 right after activation, before any step.
  o.SetActive(false);
  auto spin = o.AddComponent<TweenUtils::TweenRotate>();
  spin->from = {0, 0, 10};
  spin->to = {0, 0, 100};
  o.SetActive(true);
  auto z = [&] { return o.GetTransform().LocalEulerAngles().z; };
  EXPECT_NEAR(z(), 10, 0.01f);
  world.StepSeconds(0.5);
  // 10 + 90 x 0.5 = 55, at 90 degrees a second.
  EXPECT_NEAR(z(), 55, 3);  // linear by default (within two frames)
  world.StepSeconds(1.0);
  // After 1.5 seconds in all, 10 + 90 x 1.5 = 145. A loop that restarted from its first angle
  // would stand at 55 again.
  EXPECT_NEAR(z(), 145, 3);  // incremental loops go on from where the last one ended
  spin->SetEnabled(false);
  float stopped = z();
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(z(), stopped);  // killed, and the rotation is left where it was
  spin->SetEnabled(true);
  EXPECT_NEAR(z(), 10, 0.01f);
}

TEST(TweenUtils, AnchoredMoveGoesByItsDistanceAndIsPutBackWhenDisabled) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  o.SetActive(false);
  auto rect = o.AddComponent<engine::RectTransform>();
  // Set before activation, this becomes the position the move starts from and later returns to.
  rect->SetAnchoredPosition({10, 20});
  auto move = o.AddComponent<TweenUtils::TweenMoveAnchored>();
  move->distance = {5, 30, 99};  // z is not used
  // With a linear ease the halfway value is simple to work out: 20 + 30 x 0.5 = 35.
  move->ease = engine::Ease::Linear;
  move->loop = false;
  o.SetActive(true);
  world.StepSeconds(0.5);
  EXPECT_NEAR(rect->AnchoredPosition().y, 35, 1);
  world.StepSeconds(2);
  // The start plus the distance, (10 + 5, 20 + 30); the extra time moves it no further.
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(15, 50));  // once, without a loop
  move->SetEnabled(false);
  // Disabling puts the start back even though the move had already finished.
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(10, 20));
  EXPECT_FLOAT_EQ(rect->AnchoredPosition3D().z, 0);
}

}  // namespace
