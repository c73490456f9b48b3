// Routines and tasks: the first step runs at once, waits resume on later frames, deactivation
// and destruction stop them, stopping from inside finishes the current step, and a paused one is
// held at its waits until it is resumed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

// An empty component, there because a routine is started from a component and a task is given one
// as its owner.
struct Host : engine::Component {};

// Logs step0 up to step(count-1) with one frame's wait after each, then "end". A count of 2
// therefore needs the start plus two frames, and a count of 0 reaches no wait at all. The
// coroutine holds only a reference to the log, so the vector must live as long as steps can still
// run.
engine::Task<> Steps(std::vector<std::string>& log, int count) {
  for (int i = 0; i < count; ++i) {
    log.push_back("step" + std::to_string(i));
    co_await engine::NextFrame();
  }
  log.push_back("end");
}

TEST(Routine, FirstStepRunsAtOnceThenOneStepAFrame) {
  vantor::test::TestWorld world;
  auto c = world.Make("o").AddComponent<Host>();
  std::vector<std::string> log;
  auto handle = c->StartRoutine(Steps(log, 2));
  EXPECT_TRUE(handle);
  EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
  world.Step();
  EXPECT_EQ(log.back(), "step1");
  world.Step();
  EXPECT_EQ(log.back(), "end");
  // A finished routine leaves no entry in the scheduler.
  EXPECT_EQ(world.Engine().GetScheduler().Count(), 0u);
}

TEST(Routine, FinishingInTheFirstStepLeavesNoHandle) {
  vantor::test::TestWorld world;
  auto c = world.Make("o").AddComponent<Host>();
  std::vector<std::string> log;
  // With a count of 0 the loop is skipped, so the coroutine ends inside StartRoutine and there is
  // nothing left for a handle to stop.
  EXPECT_FALSE(c->StartRoutine(Steps(log, 0)));
  EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST(Routine, RefusedOnAnInactiveObject) {
  vantor::test::TestWorld world;
  auto& o = world.Make("sleeper");
  auto c = o.AddComponent<Host>();
  o.SetActive(false);
  engine::LogCapture capture;
  std::vector<std::string> log;
  // Refusal comes before the first step: the log stays empty, and the warning carries the object's
  // name so that the caller can be found.
  EXPECT_FALSE(c->StartRoutine(Steps(log, 1)));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "sleeper"));
}

TEST(Routine, DeactivationStopsItButATaskRunsOn) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  auto c = o.AddComponent<Host>();
  std::vector<std::string> routineLog, taskLog;
  c->StartRoutine(Steps(routineLog, 5));
  // The same coroutine started in the two ways. Only the routine is bound to the object being
  // active. The task needs two more frames to reach "end", so three are enough.
  engine::StartTask(*c, Steps(taskLog, 2));
  o.SetActive(false);
  world.Step(3);
  EXPECT_EQ(routineLog, (std::vector<std::string>{"step0"}));
  EXPECT_EQ(taskLog.back(), "end");
}

TEST(Routine, DestroyingTheOwnerCancelsItsTasks) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  auto c = o.AddComponent<Host>();
  std::vector<std::string> log;
  engine::StartTask(*c, Steps(log, 10));
  engine::Destroy(&o);
  world.Step(3);
  // Destruction takes effect at the end of the frame: the task had that frame's step.
  EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1"}));
  EXPECT_EQ(world.Engine().GetScheduler().Count(), 0u);
}

// Switches off its own object in mid-step. The code up to the next co_await still runs, but the
// wait is not resumed.
engine::Task<> StopsItself(engine::SceneObject& self, std::vector<std::string>& log) {
  log.push_back("before");
  self.SetActive(false);
  log.push_back("after");  // the current step finishes
  co_await engine::NextFrame();
  log.push_back("never");
}

TEST(Routine, StoppingFromInsideFinishesTheCurrentStep) {
  vantor::test::TestWorld world;
  auto& o = world.Make("o");
  auto c = o.AddComponent<Host>();
  std::vector<std::string> log;
  c->StartRoutine(StopsItself(o, log));
  // One frame would be enough to resume the wait, so a routine that was still alive would have
  // logged "never" by now.
  world.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

engine::Task<> WaitSeconds(double s, std::vector<double>& at) {
  co_await engine::Seconds(s);
  at.push_back(engine::Time::GameTime());
}

TEST(Routine, ScaledWaitsStandStillAtTimeScaleZero) {
  vantor::test::TestWorld world;
  auto c = world.Make("o").AddComponent<Host>();
  std::vector<double> at;
  c->StartRoutine(WaitSeconds(1.0, at));
  // Game time adds up to 0.5, then nothing during the 2 seconds at scale 0, then 0.6. The wait of
  // 1.0 thus ends inside the last stretch, at a total of 1.1.
  world.StepSeconds(0.5);
  engine::Time::SetTimeScale(0);
  world.StepSeconds(2.0);
  EXPECT_TRUE(at.empty());
  engine::Time::SetTimeScale(1);
  world.StepSeconds(0.6);
  ASSERT_EQ(at.size(), 1u);
  // A wait can end only on a frame, so the time may be off by one frame of 1/60 second plus
  // rounding.
  EXPECT_NEAR(at[0], 1.0, 1.0 / 60 + 1e-6);
}

// Waits a frame before returning, so that no result is ready when WhenAll receives the tasks.
engine::Task<int> Twice(int v) {
  co_await engine::NextFrame();
  co_return v * 2;
}

engine::Task<> Gather(std::vector<int>& out) {
  std::vector<engine::Task<int>> tasks;
  tasks.push_back(Twice(1));
  tasks.push_back(Twice(2));
  tasks.push_back(Twice(3));
  out = co_await engine::WhenAll(std::move(tasks));
}

TEST(Task, WhenAllReturnsResultsInStartOrder) {
  vantor::test::TestWorld world;
  auto c = world.Make("o").AddComponent<Host>();
  std::vector<int> out;
  engine::StartTask(*c, Gather(out));
  world.Step(3);
  EXPECT_EQ(out, (std::vector<int>{2, 4, 6}));
}

// The token is taken by value, so the coroutine has its own copy, while the outcome goes to the
// caller's string. The exception is thrown out of the co_await, which is why the wait sits inside
// the try.
engine::Task<> Cancellable(engine::CancellationToken token, std::string& outcome) {
  try {
    co_await engine::Seconds(10, token);
    outcome = "finished";
  } catch (const engine::OperationCanceled&) {
    outcome = "canceled";
  }
}

TEST(Task, CancellationReachesTheAwaiterAsAFailure) {
  vantor::test::TestWorld world;
  auto c = world.Make("o").AddComponent<Host>();
  engine::CancellationTokenSource source;
  std::string outcome;
  engine::StartTask(*c, Cancellable(source.Token(), outcome));
  // One frame leaves the 10 second wait far from its end, so only the cancellation can finish it.
  world.Step();
  source.Cancel();
  world.Step();
  EXPECT_EQ(outcome, "canceled");
}

TEST(Routine, APausedRoutineIsHeldAtItsWaitsUntilResumed) {
  vantor::test::TestWorld world;
  auto c = world.Make("o").AddComponent<Host>();
  std::vector<std::string> log;
  auto handle = c->StartRoutine(Steps(log, 3));
  engine::Scheduler& scheduler = world.Engine().GetScheduler();
  scheduler.SetPaused(handle.id, true);
  EXPECT_TRUE(scheduler.IsPaused(handle.id));
  // Three frames would take an unpaused routine to "end", so five show that it is really held.
  world.Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
  scheduler.SetPaused(handle.id, false);
  // Frames that went by during the pause are not made up: one frame gives one step.
  world.Step();
  EXPECT_EQ(log.back(), "step1");
  scheduler.SetPaused(handle.id, true);
  c->StopRoutine(handle);  // a paused routine still stops
  EXPECT_FALSE(scheduler.IsRunning(handle.id));
  // Stopping clears the pause mark as well, so the id counts neither as running nor as paused.
  EXPECT_FALSE(scheduler.IsPaused(handle.id));
}

}  // namespace
