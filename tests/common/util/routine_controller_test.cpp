// A wrapped routine: pausing holds it at its next wait (a wait that ends meanwhile is held too),
// resuming lets it go on, stopping ends it without the finish event, calls out of turn fail, and
// the wait routine's callback runs once, after game time, only for an enabled owner.

#include "common/util/routine_controller.h"

#include <gtest/gtest.h>

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

struct Host : engine::Component {};

engine::Task<> Ticks(int& n) {
  for (int i = 0; i < 3; ++i) {
    ++n;
    co_await engine::Seconds(0.5);
  }
}

class RoutineControllerTest : public ::testing::Test {
 protected:
  vantor::test::TestWorld world;
  engine::Ref<Host> host = world.Make("Host").AddComponent<Host>();
};

TEST_F(RoutineControllerTest, PauseHoldsTheRoutineAtItsNextWaitAndResumeLetsItGoOn) {
  int ticks = 0, finished = 0;
  auto c = RoutineExtensions::StartRoutineEx(*host, Ticks(ticks));
  c->onFinish.Add([&](RoutineController& done) {
    EXPECT_EQ(&done, c.get());
    ++finished;
  });
  EXPECT_EQ(c->state(), RoutineState::Running);
  EXPECT_EQ(ticks, 1);  // the first step runs at once
  world.StepSeconds(0.25);
  c->Pause();
  world.StepSeconds(2);  // its half-second wait is over, but it is held
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(c->state(), RoutineState::Paused);
  c->Resume();
  world.Step();
  EXPECT_EQ(ticks, 2);
  world.StepSeconds(1.2);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(c->state(), RoutineState::Finished);
}

TEST_F(RoutineControllerTest, StopEndsItWithoutTheFinishEventAndCallsOutOfTurnFail) {
  int ticks = 0, finished = 0;
  auto c = RoutineExtensions::StartRoutineEx(*host, Ticks(ticks));
  c->onFinish.Add([&](RoutineController&) { ++finished; });
  EXPECT_THROW(c->Resume(), std::logic_error);  // only while paused
  c->Pause();
  EXPECT_THROW(c->Pause(), std::logic_error);
  c->Stop();
  world.StepSeconds(2);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(c->state(), RoutineState::Finished);
  try {
    c->Stop();
    FAIL() << "a finished routine cannot be stopped";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Stop is not allowed while the routine is Finished");
  }

  engine::LogCapture capture;
  c->StartRoutine(*host);  // the wrapper refuses a controller that is not Ready
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Starting is not allowed while the routine is Finished"));
  EXPECT_EQ(ticks, 1);

  try {
    RoutineExtensions::StartRoutineEx(*host, engine::Task<>());
    FAIL() << "an empty routine is refused";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "routine");
  }
}

TEST_F(RoutineControllerTest, TheWaitRoutineCallsBackOnceAfterGameTimeForAnEnabledOwner) {
  int calls = 0;
  engine::Time::SetTimeScale(0);
  auto c = RoutineExtensions::StartWaitRoutine(*host, 1, [&] { ++calls; });
  world.StepSeconds(2);
  EXPECT_EQ(calls, 0);  // game time stands still
  engine::Time::SetTimeScale(1);
  world.StepSeconds(1.1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(c->onFinish.Count(), 0u);  // the handler took itself away

  auto other = RoutineExtensions::StartWaitRoutine(*host, 0.5f, [&] { ++calls; });
  host->SetEnabled(false);
  world.StepSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(other->state(), RoutineState::Running);  // stopped with its owner, never finished
}

}  // namespace
