// Entities and their node lists: filled in the order of addition, reusing nodes, following
// components added later, deferring changes while locked, and letting go of destroyed entities.

#include "core/framework/zarn_node.h"

#include <gtest/gtest.h>

#include "core/framework/zarn_engine.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Core;

// Empty components, used only for their types: an entity with just a Coin fits CoinNode but not
// GlowingCoinNode, which also needs a Glow.
struct Coin : engine::Component {};
struct Glow : engine::Component {};
using CoinNode = ZarnNode<Coin>;
using GlowingCoinNode = ZarnNode<Coin, Glow>;

class NodeListTest : public ::testing::Test {
 protected:
  // Builds the entity without registering it, so each test decides whether AddEntity comes before
  // or after the first GetNodes.
  ZarnEntity& Make(const std::string& name, bool coin) {
    auto& o = world.Make(name);
    auto e = o.AddComponent<ZarnEntity>();
    if (coin) o.AddComponent<Coin>();
    return *e;
  }
  // GoogleTest constructs a new fixture for every test, so no two tests share a world.
  vantor::test::TestWorld world;
};

TEST_F(NodeListTest, ALateListHoldsTheEarlierEntitiesInTheirOrder) {
  ZarnEntity& a = Make("a", true);
  ZarnEntity& none = Make("none", false);
  ZarnEntity& b = Make("b", true);
  ZarnEntity& c = Make("c", true);
  // All four are registered before the list is first requested, so GetNodes has to pick up
  // existing entities. "none" has no Coin and takes no slot: a, b and c land at 0, 1 and 2.
  for (ZarnEntity* e : {&a, &none, &b, &c}) ZarnEngine::AddEntity(*e);
  auto& list = ZarnEngine::GetNodes<CoinNode>();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Item(0)->Entity.Get(), &a);
  EXPECT_EQ(list.Item(2)->Entity.Get(), &c);
  EXPECT_EQ(&ZarnEngine::GetNodes<CoinNode>(), &list);  // one list per node type
  ZarnEntity& d = Make("d", true);
  ZarnEngine::AddEntity(d);
  EXPECT_EQ(list.Item(3)->Entity.Get(), &d);
  EXPECT_TRUE(list.Item(3)->Component1());
}

TEST_F(NodeListTest, RemovingAndAddingAgainReusesTheNodeAndASecondAddIsIgnored) {
  ZarnEntity& a = Make("a", true);
  auto& list = ZarnEngine::GetNodes<CoinNode>();
  ZarnEngine::AddEntity(a);
  ZarnEngine::AddEntity(a);
  ASSERT_EQ(list.Count(), 1);
  // The raw address is kept so that the node listed after the second add can be compared by
  // identity, not just by its entity.
  CoinNode* node = list.Item(0).get();
  ZarnEngine::RemoveEntity(a);
  EXPECT_EQ(list.Count(), 0);
  ZarnEngine::RemoveEntity(a);  // nothing to remove: the count stays true
  EXPECT_EQ(list.Count(), 0);
  ZarnEngine::AddEntity(a);
  EXPECT_EQ(list.Item(0).get(), node);
}

TEST_F(NodeListTest, AnEntityGetsItsNodeOnceTheMissingComponentIsAdded) {
  ZarnEntity& a = Make("a", true);
  auto& list = ZarnEngine::GetNodes<GlowingCoinNode>();
  ZarnEngine::AddEntity(a);
  EXPECT_EQ(list.Count(), 0);
  a.Add<Glow>();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_TRUE(list.Item(0)->Component2());
  a.Remove<Glow>();
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(NodeListTest, ALockedListDefersChangesInTheirOrder) {
  ZarnEntity& a = Make("a", true);
  ZarnEntity& b = Make("b", true);
  auto& list = ZarnEngine::GetNodes<CoinNode>();
  ZarnEngine::AddEntity(a);
  // From here to Unlock the list stays [a]. The deferred changes then apply in call order: add b
  // gives [a, b], remove a gives [b], add a gives [b, a].
  list.Lock();
  ZarnEngine::AddEntity(b);
  ZarnEngine::RemoveEntity(a);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Item(0)->Entity.Get(), &a);
  ZarnEngine::AddEntity(a);  // its old node is still listed: a fresh node serves
  list.Unlock();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Item(0)->Entity.Get(), &b);
  EXPECT_EQ(list.Item(1)->Entity.Get(), &a);
}

TEST_F(NodeListTest, RemovingAnEntityKeepsTheListenersOthersAdded) {
  ZarnEntity& a = Make("a", true);
  auto& list = ZarnEngine::GetNodes<GlowingCoinNode>();
  int added = 0, removed = 0;
  a.EventComponentAdded.Add([&](ZarnEntity&, std::type_index) { ++added; });
  a.EventComponentRemoved.Add([&](ZarnEntity&, std::type_index) { ++removed; });
  ZarnEngine::AddEntity(a);
  ZarnEngine::RemoveEntity(a);
  // The entity is outside the engine now, so this pair of changes reaches only the test's own
  // listeners, bringing each counter to 1.
  a.Add<Glow>();
  a.Remove<Glow>();
  world.Step();
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(list.Count(), 0);  // the engine itself no longer listens
  ZarnEngine::AddEntity(a);    // and listens once again after a new add
  a.Add<Glow>();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(added, 2);
}

TEST_F(NodeListTest, ADestroyedEntityLeavesTheEngine) {
  ZarnEntity& a = Make("a", true);
  auto& list = ZarnEngine::GetNodes<CoinNode>();
  ZarnEngine::AddEntity(a);
  // RemoveEntity is not called here: destroying the owning object must by itself empty both the
  // node list and the engine's entity collection, checked after one step.
  engine::Destroy(&a.Owner());
  world.Step();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(ZarnEngine::Entities().empty());
}

}  // namespace
