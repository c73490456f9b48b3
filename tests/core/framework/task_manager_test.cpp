// Task queues: one step a frame, cycling, delays in scaled time, pause, ignore-cycle steps,
// completion, kill and break, urgent steps, and the manual update mode.

#include "core/framework/tasks/zarn_task_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/zarn_engine.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

using Zarnhold::Tasks::ZarnTaskManager;
using Zarnhold::Tasks::ZarnTaskManagerScenario;

struct Ticker : engine::Component {
  void Update() override { Zarnhold::Core::ZarnEngine::Execute(); }
};

class TaskManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Make("ticker").AddComponent<Ticker>(); }
  vantor::test::TestWorld world;
  std::vector<std::string> log;
};

TEST_F(TaskManagerTest, ACycledQueueLoopsUntilKilled) {
  int aCalls = 0;
  auto q = ZarnTaskManager::Do(true);
  q->Task([&] {
     log.push_back("A");
     return ++aCalls % 2 == 0;  // A takes two frames each time round
   }).Task([&] {
    log.push_back("B");
    return true;
  });
  world.Step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "B", "A", "A", "B"}));
  q->Kill();
  log.clear();
  world.Step(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ZarnTaskManagerScenario::Instance()->Count(), 0u);
}

TEST_F(TaskManagerTest, InstantDelayInstantThenFinishedOnce) {
  int finished = 0, completed = 0;
  auto q = ZarnTaskManager::Do();
  q->EventFinished.Add([&](ZarnTaskManager&) { ++finished; });
  q->InstantTask([&] { log.push_back("A@" + std::to_string(engine::Time::FrameCount())); })
      .Delay(0.5f)
      .InstantTask([&] { log.push_back("B@" + std::to_string(engine::Time::FrameCount())); })
      .OnComplete([&] { ++completed; });
  world.StepSeconds(1.5);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "A@1");
  // The delay counts frames 2 to 31 (30 of 1/60 s); B runs on the frame after it ends.
  EXPECT_EQ(log[1], "B@32");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(q->IsStarted());
}

TEST_F(TaskManagerTest, ADelayNeverEndsAtTimeScaleZeroAndAPauseKeepsTheStep) {
  bool after = false;
  auto q = ZarnTaskManager::Do();
  q->Delay(0.2f).InstantTask([&] { after = true; });
  engine::Time::SetTimeScale(0);
  world.StepSeconds(2);
  EXPECT_FALSE(after);
  engine::Time::SetTimeScale(1);
  q->SetPaused(true);
  world.StepSeconds(1);
  EXPECT_FALSE(after);
  q->SetPaused(false);
  world.StepSeconds(1);
  EXPECT_TRUE(after);
}

TEST_F(TaskManagerTest, AnIgnoreCycleStepRunsOnceInACycledQueue) {
  auto q = ZarnTaskManager::Do(true);
  q->InstantTask([&] { log.push_back("once"); }, true).InstantTask([&] { log.push_back("loop"); });
  world.Step(4);
  EXPECT_EQ(log, (std::vector<std::string>{"once", "loop", "loop", "loop"}));
}

TEST_F(TaskManagerTest, AFinishedQueueStartsAgainWithANewStep) {
  auto q = ZarnTaskManager::Do();
  q->InstantTask([&] { log.push_back("first"); });
  world.Step(3);
  EXPECT_FALSE(q->IsStarted());
  q->InstantTask([&] { log.push_back("second"); });
  world.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TaskManagerTest, KillingMidDelayDoesNotShortenTheNextDelay) {
  auto q = ZarnTaskManager::Do();
  q->Delay(1.0f);
  world.StepSeconds(0.8);
  q->Kill();
  bool after = false;
  q->Delay(0.5f).InstantTask([&] { after = true; });
  world.StepSeconds(0.3);
  EXPECT_FALSE(after);
  world.StepSeconds(0.3);
  EXPECT_TRUE(after);
}

TEST_F(TaskManagerTest, KillDropsTheWaitingStepsAndKeepsTheOneInProgress) {
  auto q = ZarnTaskManager::Do(true);
  q->Task([&] {
     log.push_back("A");
     return false;  // never done: A stays in progress
   }).InstantTask([&] { log.push_back("B"); });
  world.Step(2);
  q->Kill();
  EXPECT_EQ(q->TaskCount(), 0);
  EXPECT_FALSE(q->IsStarted());
  world.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A"}));
  q->Start();  // goes on from the step in progress; B is gone
  world.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "A", "A"}));
}

TEST_F(TaskManagerTest, BreakMovesOnAsIfTheStepHadFinished) {
  auto q = ZarnTaskManager::Do(true);
  q->Task([&] {
     log.push_back("A");
     return false;
   }).InstantTask([&] { log.push_back("B"); });
  world.Step(2);
  q->Break();  // in a cycled queue A goes round to the end
  world.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "B", "A", "A"}));

  auto once = ZarnTaskManager::Do();
  bool finished = false;
  once->Delay(10.0f).OnComplete([&] { finished = true; });
  world.Step(1);
  once->Break();  // the last step: the queue finishes on its next tick
  world.Step(1);
  EXPECT_TRUE(finished);
}

TEST_F(TaskManagerTest, UrgentStepsGoAheadOfTheWaitingOnes) {
  auto stamp = [&](const char* what) { log.push_back(what + std::string("@") + std::to_string(engine::Time::FrameCount())); };
  auto q = ZarnTaskManager::Do();
  q->InstantTask([&] { stamp("A"); }).InstantTask([&] { stamp("B"); });  // A in progress, B waits
  q->UrgentInstantTask([&] { stamp("U1"); });
  q->UrgentTask([&] {
    stamp("U2");
    return true;
  });
  q->UrgentDelay(0.25f);
  EXPECT_EQ(q->TaskCount(), 4);
  world.StepSeconds(1);
  // A on frame 1; the delay counts frames 2 to 16 (15 of 1/60 s); then U2, U1 and B a frame each.
  EXPECT_EQ(log, (std::vector<std::string>{"A@1", "U2@17", "U1@18", "B@19"}));
}

TEST_F(TaskManagerTest, AManualQueueRunsOnlyWhenItsOwnerTicksIt) {
  int runs = 0;
  auto q = ZarnTaskManager::Do(true);
  q->SetUpdateMode(Zarnhold::Tasks::UpdateMode::Manual);
  q->InstantTask([&] { ++runs; });
  world.Step(3);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(ZarnTaskManagerScenario::Instance()->Count(), 0u);
  q->Execute();
  q->Execute();
  EXPECT_EQ(runs, 2);
  q->SetUpdateMode(Zarnhold::Tasks::UpdateMode::Auto);  // started: the scenario takes it on
  world.Step(3);
  EXPECT_EQ(runs, 5);
  q->SetUpdateMode(Zarnhold::Tasks::UpdateMode::Manual);
  world.Step(3);
  EXPECT_EQ(runs, 5);
}

}  // namespace

namespace {

TEST_F(TaskManagerTest, StoredArgumentsReachEachCallUntilReleased) {
  // In a cycled queue the stored arguments come round with their step.
  auto q = ZarnTaskManager::Do(true);
  int frames = 0;
  q->TaskWith([&](std::string who, int times) {
     log.push_back(who);
     return ++frames % times == 0;
   }, std::string("A"), 2)
      .InstantTaskWith([&](std::string who, int n, char c) { log.push_back(who + std::to_string(n) + c); },
                       std::string("B"), 7, '!');
  world.Step(6);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "B7!", "A", "A", "B7!"}));
  q->Kill();

  Zarnhold::Tasks::ZarnTask<int, int, int, int, int> five([&](int a, int b, int c, int d, int e) {
    log.push_back(std::to_string(a + b + c + d + e));
    return true;
  }, false);
  five.SetArguments(1, 2, 3, 4, 5);
  log.clear();
  EXPECT_TRUE(five.Execute());
  five.Release();  // callback and arguments dropped: a released task is done and calls nothing
  EXPECT_TRUE(five.Execute());
  EXPECT_EQ(log, std::vector<std::string>{"15"});
}

}  // namespace
