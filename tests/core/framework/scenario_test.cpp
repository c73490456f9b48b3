// Scenarios walk their systems by priority (last added first within one), nest, and the delayed
// calls count scaled time and tolerate changes made from inside their own walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_engine.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Core;

std::vector<std::string> g_order;

struct Named : ISystem, IExecuteSystem, IResetSystem {
  std::string name = "?";
  void AddedToEngine() override { g_order.push_back(name + "+"); }
  void RemovedFromEngine() override { g_order.push_back(name + "-"); }
  void Execute() override { g_order.push_back(name); }
  void Reset() override { g_order.push_back(name + ".reset"); }
};

std::shared_ptr<Named> Make(const std::string& name) {
  auto s = std::make_shared<Named>();
  s->name = name;
  return s;
}

/// Ticks the framework each frame, as the bootstrapper does in the game.
struct Ticker : engine::Component {
  void Update() override { ZarnEngine::Execute(); }
};

class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_order.clear();
    world.Make("ticker").AddComponent<Ticker>();
  }
  vantor::test::TestWorld world;
};

TEST_F(ScenarioTest, HigherPriorityFirstAndTheLastAddedFirstWithinOne) {
  ZarnScenario scenario;
  scenario.Add(Make("first0"), 0);
  scenario.Add(Make("five"), 5);
  scenario.Add(Make("minus1"), -1);
  scenario.Add(Make("second0"), 0);
  g_order.clear();
  scenario.Execute();
  EXPECT_EQ(g_order, (std::vector<std::string>{"five", "second0", "first0", "minus1"}));
}

TEST_F(ScenarioTest, DisablingANestedScenarioStopsItsExecuteButNotItsReset) {
  auto a = ZarnEngine::Add<ZarnScenario>(1);
  auto b = ZarnEngine::Add<ZarnScenario>(0);
  a->Add(Make("a1"));
  b->Add(Make("b1"));
  g_order.clear();
  a->Disable();
  ZarnEngine::Execute();
  ZarnEngine::Reset();
  EXPECT_EQ(g_order, (std::vector<std::string>{"b1", "a1.reset", "b1.reset"}));
  EXPECT_EQ(ZarnEngine::Get<Named>(), nullptr);  // nested systems are not found from the root
  EXPECT_EQ(a->Get<Named>()->name, "a1");
}

TEST_F(ScenarioTest, ASystemRemovingOthersDuringTheWalkDoesNotRunPastTheEnd) {
  struct Remover : Named {
    ZarnScenario* scenario = nullptr;
    std::vector<std::shared_ptr<ISystem>> victims;
    void Execute() override {
      Named::Execute();
      for (auto& v : victims) scenario->Remove(v);
    }
  };
  ZarnScenario scenario;
  auto low1 = Make("low1"), low2 = Make("low2");
  scenario.Add(low1, 0);
  scenario.Add(low2, 0);
  auto remover = std::make_shared<Remover>();
  remover->name = "remover";
  remover->scenario = &scenario;
  remover->victims = {low1, low2};
  scenario.Add(remover, 0);
  g_order.clear();
  scenario.Execute();  // must not read past the end of the shortened list
  EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "low1"), 0);
  EXPECT_EQ(std::count(g_order.begin(), g_order.end(), "low2"), 0);
}

TEST_F(ScenarioTest, ChangesWhileLockedWaitForTheUnlock) {
  ZarnScenario scenario;
  scenario.Lock();
  scenario.Add(Make("late"));
  EXPECT_EQ(scenario.SystemCount(), 0u);
  scenario.Unlock();
  EXPECT_EQ(g_order, (std::vector<std::string>{"late+"}));
  EXPECT_EQ(scenario.SystemCount(), 1u);
}

TEST_F(ScenarioTest, ADelayedCallCountsScaledTimeOnly) {
  float firedAt = -1;
  ZarnDelayed::Call(1.5f, [&] { firedAt = engine::Time::GameTime(); });
  world.StepSeconds(1.0);
  engine::Time::SetTimeScale(0);
  world.StepSeconds(3.0);
  EXPECT_LT(firedAt, 0);
  engine::Time::SetTimeScale(1);
  world.StepSeconds(1.0);
  EXPECT_NEAR(firedAt, 1.5f, 1.0f / 60 + 1e-4f);
}

TEST_F(ScenarioTest, KillingFromInsideACallbackTakesEffectAfterTheWalk) {
  // Calls walk from the last added to the first: `killer` runs before the two earlier calls.
  int dueFired = 0, laterFired = 0;
  auto later = ZarnDelayed::Call(5.0f, [&] { ++laterFired; });
  auto due = ZarnDelayed::Call(0.0f, [&] { ++dueFired; });
  ZarnDelayed::Call(0.0f, [&] {
    due->Kill();
    later->Kill();
  });
  world.Step(1);
  world.StepSeconds(6.0);
  EXPECT_EQ(dueFired, 1);    // already due in the killer's frame and not yet visited: still fires once
  EXPECT_EQ(laterFired, 0);  // not yet due: never fires
  EXPECT_EQ(ZarnDelayed::Scenario()->Count(), 0u);
}

TEST_F(ScenarioTest, ATypedCallRunsOnceWithTheArgumentsCopiedAtTheCall) {
  std::vector<std::string> got;
  std::string name = "hawk";
  auto held = std::make_shared<int>(7);
  auto one = ZarnDelayed::Call<std::string>(
      0.5f, [&](std::string aName) { got.push_back(aName); }, name);
  ZarnDelayed::Call(
      0.5f,
      [&](int aLevel, std::string aName, float aScale, std::shared_ptr<int> aHeld) {
        got.push_back(std::to_string(aLevel) + " " + aName + " " + std::to_string(static_cast<int>(aScale * 10)) + " " +
                      std::to_string(*aHeld));
      },
      3, name, 1.5f, held);
  name = "changed";  // the calls keep the copies made above
  *held = 8;         // ...but a shared object is shared
  world.StepSeconds(0.4);
  EXPECT_TRUE(got.empty());
  world.StepSeconds(1.0);
  EXPECT_EQ(got, (std::vector<std::string>{"3 hawk 15 8", "hawk"}));  // the last added runs first
  EXPECT_EQ(held.use_count(), 1);  // the fired call no longer holds its arguments
  one->Update(1.0f);  // a fired call has dropped its callback
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(ScenarioTest, SetArgumensBeforeTheEndReplacesTheStoredArguments) {
  std::vector<int> got;
  auto call = ZarnDelayed::Call(1.0f, [&](int aValue, int aOther) { got.push_back(aValue * 10 + aOther); }, 1, 2);
  world.StepSeconds(0.5);
  call->SetArgumens(3, 4);
  world.StepSeconds(1.0);
  call->SetArgumens(5, 6);  // after it fired: nothing runs again
  call->SetProcess([&](int, int) { got.push_back(-1); });
  world.StepSeconds(1.0);
  EXPECT_EQ(got, (std::vector<int>{34}));
}

TEST_F(ScenarioTest, KillingATypedCallWorksAsForAPlainOne) {
  int outsideFired = 0, insideFired = 0, dueFired = 0;
  auto outside = ZarnDelayed::Call(0.0f, [&](int aStep) { outsideFired += aStep; }, 1);
  outside->Kill();
  auto later = ZarnDelayed::Call(5.0f, [&](int aStep) { insideFired += aStep; }, 1);
  auto due = ZarnDelayed::Call(0.0f, [&](int aStep) { dueFired += aStep; }, 1);
  ZarnDelayed::Call(0.0f, [&] {
    due->Kill();
    later->Kill();
  });
  world.StepSeconds(6.0);
  EXPECT_EQ(outsideFired, 0);
  EXPECT_EQ(insideFired, 0);
  EXPECT_EQ(dueFired, 1);  // due in the killer's frame and not yet visited
  due->Kill();             // after it fired: nothing
  EXPECT_EQ(ZarnDelayed::Scenario()->Count(), 0u);
}

TEST_F(ScenarioTest, ACallWithoutACallbackIsRefused) {
  EXPECT_THROW(ZarnDelayed::Call(1.0f, std::function<void()>()), std::invalid_argument);
  EXPECT_THROW(ZarnDelayed::Call(1.0f, std::function<void(int)>(), 1), std::invalid_argument);
  EXPECT_EQ(ZarnDelayed::Scenario()->Count(), 0u);
}

TEST_F(ScenarioTest, ACallbackThatReachesADestroyedObjectIsLoggedAndTheOthersRun) {
  engine::SceneObject& o = world.Make("gone");
  engine::Ref<engine::SceneObject> ref(&o);
  bool other = false;
  ZarnDelayed::Call(0.1f, [ref] { ref->SetActive(false); });
  ZarnDelayed::Call(0.1f, [&] { other = true; });
  engine::Destroy(&o);
  engine::LogCapture capture;
  world.StepSeconds(0.5);
  EXPECT_TRUE(other);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(ScenarioTest, DelayedCallsStayUsableAfterTheirScenarioLeftTheEngine) {
  auto scenario = ZarnDelayed::Scenario();
  int fired = 0;
  ZarnDelayed::Call(0.0f, [&] { ++fired; });
  ZarnEngine::Remove(scenario);
  EXPECT_EQ(scenario->Count(), 0u);
  // Calls made and killed meanwhile reach empty lists, not dropped ones.
  auto meanwhile = ZarnDelayed::Call(0.0f, [&] { ++fired; });
  EXPECT_EQ(scenario->Count(), 1u);
  meanwhile->Kill();
  EXPECT_EQ(scenario->Count(), 0u);
  world.Step(2);
  EXPECT_EQ(fired, 0);
  ZarnEngine::Add(scenario, -1);
  ZarnDelayed::Call(0.0f, [&] { ++fired; });
  world.Step(1);
  EXPECT_EQ(fired, 1);
}

}  // namespace
