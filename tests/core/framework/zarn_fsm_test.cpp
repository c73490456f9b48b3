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

/// An agent on a new object, built from a preset "Machine" given as content text.
class FsmFixture : public ::testing::Test {
 protected:
  void Build(const std::string& preset) {
    g_log.clear();
    engine::Types::Register<Logged, ZarnFsmState>();
    dir.Write("templates/state.yaml", "template:\n  components: [{type: Logged}]\n");
    dir.Write("templates/plain.yaml", "template:\n  components: []\n");
    dir.Write("data/fsm.yaml", "assets:\n  - type: Zarnhold::Fsm::ZarnFsmPreset\n    name: Machine\n" + preset);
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

class ZarnFsmTest : public FsmFixture {
 protected:
  void SetUp() override {
    Build(R"(    states:
      - {name: A, template: templates/state, isDefault: true}
      - {name: B, template: templates/state}
      - {name: C, template: templates/state}
    transitions: [{fromStateIndex: 0, toStateIndex: 1}, {fromStateIndex: 2, toStateIndex: 1}]
)");
  }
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

TEST_F(ZarnFsmTest, RefusedChangesLeaveTheMachineAsItWasAndSayWhy) {
  engine::LogCapture log;
  agent->debugLog = true;
  agent->PerformState(1);
  agent->AddTransition(0, 1);
  agent->AddTransition(0, 1);
  EXPECT_FALSE(agent->PerformState(2));  // no B to C
  EXPECT_FALSE(agent->PerformState(7));  // no such state
  EXPECT_FALSE(agent->PerformState(-1, true));
  EXPECT_EQ(agent->CurrentStateIndex(), 1);
  agent->AddState(*agent->States()[0], true);  // already listed: nothing changes
  EXPECT_EQ(agent->CurrentStateIndex(), 1);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Transition from `A` to `B already exists!",
                                      "Transition from `A` to `B already exists!",
                                      "Can't find transition from `B` to `C` state!", "There is no state 7 to go to",
                                      "There is no state -1 to go to",
                                      "Can't to add state `A` because it is already exists!"}));
}

// A preset that the editor got wrong: several states flagged default, and states that cannot be made.
class ZarnFsmPresetTest : public FsmFixture {
 protected:
  void SetUp() override {
    Build(R"(    states:
      - {name: A, template: templates/state, isDefault: true}
      - {name: Lost}
      - {name: Plain, template: templates/plain}
      - {name: D, template: templates/state, isDefault: true}
    transitions: [{fromStateIndex: 3, toStateIndex: 0}, {fromStateIndex: 0, toStateIndex: 1}]
)");
  }
};

TEST_F(ZarnFsmPresetTest, TheLastDefaultIsCurrentAndStatesThatCannotBeMadeKeepTheirPlaces) {
  // Each default is entered as it is added; only one state object stays active.
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.enter", "A.exit", "D.enter"}));
  EXPECT_EQ(agent->DefaultStateIndex(), 0);
  EXPECT_EQ(agent->CurrentStateIndex(), 3);
  ASSERT_EQ(agent->States().size(), 4u);
  EXPECT_FALSE(agent->States()[0]->Owner().IsActiveSelf());
  EXPECT_FALSE(agent->States()[1]);
  EXPECT_FALSE(agent->States()[2]);
  // The preset's indices still name its states: D to A is listed, A to the lost state leads nowhere.
  EXPECT_TRUE(agent->PerformState(0));
  EXPECT_EQ(agent->CurrentState()->Owner().Name(), "A");
  EXPECT_FALSE(agent->PerformState(1));
  EXPECT_EQ(agent->CurrentStateIndex(), 0);
  agent->Clear();
  EXPECT_EQ(agent->CurrentStateIndex(), -1);
  EXPECT_TRUE(agent->States().empty());
  world->Step();  // nothing runs once it is empty
}

}  // namespace
