// A simple system walks its node list on every Execute from the last node to the first, handing
// each node's components to UpdateNode, and lets the list go when it is removed.

#include <gtest/gtest.h>

#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_simple_system.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Core;

struct Coin : engine::Component {
  int value = 0;
};
struct Glow : engine::Component {};

class Collector : public ZarnSimpleSystem<Coin, Glow> {
 public:
  void UpdateNode(const engine::Ref<Coin>& coin, const engine::Ref<Glow>& glow) override {
    seen.push_back(coin->value);
    EXPECT_TRUE(glow);
    if (coin->value == removeOn) ZarnEngine::RemoveEntity(*coin->GetComponent<ZarnEntity>());
  }
  std::vector<int> seen;
  int removeOn = -1;
};

class SimpleSystemTest : public ::testing::Test {
 protected:
  void Make(int value, bool glow) {
    auto& o = world.Make("coin" + std::to_string(value));
    auto e = o.AddComponent<ZarnEntity>();
    o.AddComponent<Coin>()->value = value;
    if (glow) o.AddComponent<Glow>();
    ZarnEngine::AddEntity(*e);
  }
  vantor::test::TestWorld world;
};

TEST_F(SimpleSystemTest, WalksItsNodesBackwardsAndMayRemoveTheCurrentOne) {
  Make(1, true);
  Make(2, false);  // no node: it lacks a Glow
  auto collector = ZarnEngine::Add<Collector>();
  Make(3, true);
  Make(4, true);
  collector->removeOn = 3;
  ZarnEngine::Execute();
  EXPECT_EQ(collector->seen, (std::vector<int>{4, 3, 1}));
  collector->seen.clear();
  ZarnEngine::Execute();
  EXPECT_EQ(collector->seen, (std::vector<int>{4, 1}));

  ZarnEngine::Remove(collector);
  collector->seen.clear();
  ZarnEngine::Execute();
  EXPECT_TRUE(collector->seen.empty());
  EXPECT_EQ(ZarnEngine::GetNodes<Collector::Node>().Count(), 2);  // a new list, filled afresh
}

TEST_F(SimpleSystemTest, TwoSystemsOfOneNodeTypeSurviveEachOthersRemoval) {
  Make(1, true);
  auto first = ZarnEngine::Add<Collector>();
  auto second = ZarnEngine::Add<Collector>();
  ZarnEngine::Remove(first);  // releases the shared family
  ZarnEngine::Execute();
  EXPECT_EQ(second->seen, (std::vector<int>{1}));
}

}  // namespace
