// The template-based state machine: one active state, listed transitions, forced changes, and
// removals that keep the transitions pointing at the right states.

#include "core/framework/fsm/zarn_fsm_agent.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Fsm;

std::vector<std::string> g_log;

struct Logged : ZarnFsmState {
  void Enter() override { g_log.push_back(Owner().Name() + ".enter"); }
  void Exit() override { g_log.push_back(Owner().Name() + ".exit"); }
};

class ZarnFsmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    engine::Types::Register<Logged, ZarnFsmState>();
    dir.Write("templates/state.yaml", "template:\n  components: [{type: Logged}]\n");
    dir.Write("data/fsm.yaml", R"(assets:
  - type: Zarnhold::Fsm::ZarnFsmPreset
    name: Machine
    states:
      - {name: A, template: templates/state, isDefault: true}
      - {name: B, template: templates/state}
      - {name: C, template: templates/state}
    transitions: [{fromStateIndex: 0, toStateIndex: 1}, {fromStateIndex: 2, toStateIndex: 1}]
)");
    world = std::make_unique<vantor::test::TestWorld>(dir.Path());
    auto& o = world->Make("agent");
    o.SetActive(false);
    agent = o.AddComponent<ZarnFsmAgent>();
    agent->finiteStateMachinePreset = world->Engine().GetContent().Asset<ZarnFsmPreset>("Machine");
    o.SetActive(true);
  }
  vantor::test::TempDir dir;
  std::unique_ptr<vantor::test::TestWorld> world;
  engine::Ref<ZarnFsmAgent> agent;
};

TEST_F(ZarnFsmTest, ListedTransitionsOnlyUnlessForced) {
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.enter"}));
  EXPECT_TRUE(agent->PerformState(1));
  EXPECT_FALSE(agent->States()[0]->Owner().IsActiveSelf());
  EXPECT_TRUE(agent->States()[1]->Owner().IsActiveSelf());
  EXPECT_FALSE(agent->PerformState(0));
  EXPECT_EQ(agent->CurrentStateIndex(), 1);
  EXPECT_TRUE(agent->PerformState(0, true));
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit", "A.enter"}));
}

TEST_F(ZarnFsmTest, DuplicateTransitionsAndRemovalRenumbering) {
  agent->AddTransition(0, 1);
  agent->RemoveTransition(0, 1);
  EXPECT_TRUE(agent->ContainsTransition(0, 1));
  agent->RemoveState(*agent->States()[1]);
  EXPECT_FALSE(agent->ContainsTransition(0, 1));
  EXPECT_FALSE(agent->ContainsTransition(2, 1));  // C's transition went with B
  EXPECT_EQ(agent->States().size(), 2u);
  agent->AddTransition(0, 1);  // A to C, now at index 1
  EXPECT_TRUE(agent->PerformState(1));
  EXPECT_EQ(agent->CurrentState()->Owner().Name(), "C");
}

}  // namespace
