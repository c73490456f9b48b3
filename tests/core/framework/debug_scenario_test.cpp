// The profiling scenario runs its systems in the plain walk order, times each Initialize and
// Execute call per system, and shows its summary as a scene object's name.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/framework/zarn_debug_scenario.h"
#include "core/framework/zarn_engine.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Core;

// Two small system types write a short text for each Initialize or Execute call into the list that
// g_log points to. The fixture aims g_log at its own vector in SetUp and resets it to null in
// TearDown, so these systems can run only while a test of the fixture is active. The tests add the
// systems to a scenario, drive it through the engine or directly, and then compare the logged
// order, the counts and the timings.
std::vector<std::string>* g_log = nullptr;

template <int N>
class Step : public ISystem, public IInitializeSystem, public IExecuteSystem {
 public:
  void AddedToEngine() override {}
  void RemovedFromEngine() override {}
  void Initialize() override { g_log->push_back("init" + std::to_string(N)); }
  void Execute() override {
    g_log->push_back("exe" + std::to_string(N));
    // The sleep gives the measured time a known lower bound, which the duration checks rely on.
    if (sleepMs) std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
  }
  int sleepMs = 0;
};

class ExecuteOnly : public ISystem, public IExecuteSystem {
 public:
  void AddedToEngine() override {}
  void RemovedFromEngine() override {}
  void Execute() override { g_log->push_back("only"); }
};

class DebugScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  vantor::test::TestWorld world;
  std::vector<std::string> log;
};

TEST_F(DebugScenarioTest, WalksLikeAPlainScenarioAndTimesEachSystem) {
  auto debug = ZarnEngine::Add<ZarnDebugScenario>(3);
  auto slow = debug->Add<Step<1>>(0);
  slow->sleepMs = 2;
  debug->Add<Step<2>>(5);
  debug->Add<ExecuteOnly>(0);
  debug->Initialize();
  ZarnEngine::Execute();
  ZarnEngine::Execute();
  // Step<2> has priority 5 and goes first. Step<1> and ExecuteOnly share priority 0, and there the
  // later addition runs first, so the walk is the reverse of the order in Infos().
  EXPECT_EQ(log, (std::vector<std::string>{"init2", "init1", "exe2", "only", "exe1", "exe2", "only", "exe1"}));

  ASSERT_EQ(debug->Infos().size(), 3u);
  const ZarnSystemInfo& info = debug->Infos()[0];  // lowest priority first, then order of addition
  EXPECT_EQ(info.system, slow);
  EXPECT_NE(info.name.find("Step<1>"), std::string::npos);
  EXPECT_EQ(info.executeCount, 2);
  EXPECT_GE(info.minExecuteDuration, 2.0);
  EXPECT_LE(info.minExecuteDuration, info.averageExecuteDuration);
  EXPECT_LE(info.averageExecuteDuration, info.maxExecuteDuration);
  EXPECT_GE(debug->LastExecuteDuration(), info.executeDuration);
  EXPECT_EQ(debug->InitializeSystemCount(), 2);
  EXPECT_EQ(debug->ExecuteSystemCount(), 3);

  debug->Disable();
  ZarnEngine::Execute();
  // The reference info points at the entry of slow, so it is read here, before Remove takes that
  // entry out.
  EXPECT_EQ(info.executeCount, 2);  // a disabled scenario does not execute
  debug->Remove(slow);
  EXPECT_EQ(debug->Infos().size(), 2u);
}

TEST_F(DebugScenarioTest, TheViewNamesItsObjectAfterTheScenario) {
  auto debug = std::make_shared<ZarnDebugScenario>("Gameplay");
  debug->Add<Step<1>>();
  debug->Add<ExecuteOnly>();
  auto& o = world.Make("Profiler");
  o.AddComponent<ZarnDebugScenarioView>()->scenario = debug;
  debug->Execute();
  world.Step();
  const std::string& name = o.Name();
  EXPECT_EQ(name.rfind("Gameplay (1 ini, 2 exe, ", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 4), " ms)") << name;
  std::string ms = name.substr(std::string("Gameplay (1 ini, 2 exe, ").size());
  ms = ms.substr(0, ms.size() - 4);
  ASSERT_FALSE(ms.empty());
  auto point = ms.find('.');
  // The duration has at most three decimals and no trailing zero: "0.25" passes, "0.250" and
  // "0.1234" do not.
  EXPECT_TRUE(point == std::string::npos || (ms.size() - point - 1 <= 3 && ms.back() != '0')) << ms;
}

}  // namespace
