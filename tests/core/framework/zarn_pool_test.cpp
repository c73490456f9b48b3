// Named pools: last in, first out; growth and its cap; a copy destroyed while it waits or returned
// twice; and the loader's steps and progress.

#include "core/framework/pools/zarn_pool.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Pools;

class ZarnPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("templates/coin.yaml", "template:\n  name: Coin\n  components: [{type: Zarnhold::Pools::ZarnPoolable}]\n");
    dir.Write("templates/gem.yaml", "template:\n  name: Gem\n  components: [{type: Zarnhold::Pools::ZarnPoolable}]\n");
    std::string items = "assets:\n  - type: Zarnhold::Pools::ZarnPoolPreset\n    name: Twelve\n    items:\n";
    for (int i = 0; i < 12; ++i) items += "      - {template: templates/coin, initialSize: 1}\n";
    dir.Write("data/presets.yaml", items);
    world = std::make_unique<vantor::test::TestWorld>(dir.Path());
    ASSERT_TRUE(world->Engine().GetContent().Ok());
  }
  ZarnPoolPreset::Item Item(const char* address, int size, bool grow = false, int cap = 0) {
    ZarnPoolPreset::Item item;
    item.templateObject = engine::Ref<engine::SceneObject>(world->Engine().GetContent().FindTemplate(address));
    item.initialSize = size;
    item.isGrow = grow;
    item.isLimitCapacity = cap > 0;
    item.maxCapacity = cap;
    return item;
  }
  vantor::test::TempDir dir;
  std::unique_ptr<vantor::test::TestWorld> world;
};

TEST_F(ZarnPoolTest, LastInFirstOutAndNothingWhenEmptyWithoutGrowth) {
  ZarnPool::Add(Item("templates/coin", 3));
  engine::SceneObject* a = ZarnPool::Get("Coin");
  ZarnPool::Get("Coin");
  ZarnPool::Get("Coin");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->IsActiveSelf());
  EXPECT_EQ(ZarnPool::Get("Coin"), nullptr);
  a->GetComponent<ZarnPoolable>()->ReturnToPool();
  EXPECT_FALSE(a->IsActiveSelf());
  EXPECT_EQ(ZarnPool::Get("Coin"), a);
}

TEST_F(ZarnPoolTest, GrowthStopsAtItsCap) {
  ZarnPool::Add(Item("templates/coin", 3, true, 5));
  int got = 0;
  while (ZarnPool::Get("Coin") && got < 10) ++got;
  EXPECT_EQ(got, 5);
  EXPECT_EQ(ZarnPool::GetContainer("Coin")->GrowCount(), 5);
}

TEST_F(ZarnPoolTest, ACopyDestroyedWhileWaitingOrReturnedTwiceIsNotHandedOutAgain) {
  ZarnPool::Add(Item("templates/coin", 2));
  auto* c = ZarnPool::GetContainer("Coin");
  engine::SceneObject* a = ZarnPool::Get("Coin");
  a->GetComponent<ZarnPoolable>()->ReturnToPool();
  a->GetComponent<ZarnPoolable>()->ReturnToPool();
  EXPECT_EQ(c->FreeCount(), 2);
  engine::Destroy(a);
  world->Step();
  engine::SceneObject* b = ZarnPool::Get("Coin");
  ASSERT_TRUE(b);
  EXPECT_EQ(ZarnPool::Get("Coin"), nullptr);
}

TEST_F(ZarnPoolTest, TwoPoolsOfOneNameServeFromTheFirst) {
  ZarnPool::Add(Item("templates/coin", 1));
  ZarnPool::Add(Item("templates/coin", 1));
  EXPECT_EQ(ZarnPool::GetPoolNames(), (std::vector<std::string>{"Coin", "Coin"}));
  EXPECT_TRUE(ZarnPool::Get("Coin"));
  EXPECT_EQ(ZarnPool::Get("Coin"), nullptr);
}

TEST_F(ZarnPoolTest, TheLoaderStepsFiveAFrameFromTheFrameAfterItStarts) {
  auto& o = world->Make("loader");
  auto loader = o.AddComponent<ZarnPoolLoader>();
  loader->pools.push_back(world->Engine().GetContent().Asset<ZarnPoolPreset>("Twelve"));
  std::vector<std::pair<int64_t, float>> progress;
  bool completed = false;
  loader->EventProcess.Add([&](ZarnPoolLoader&, float p) { progress.emplace_back(engine::Time::FrameCount(), p); });
  loader->StartLoading().OnComplete([&] { completed = true; });
  world->Step(5);
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0].second, 5.0f / 12);
  EXPECT_FLOAT_EQ(progress[1].second, 10.0f / 12);
  EXPECT_FLOAT_EQ(progress[2].second, 1.0f);
  EXPECT_EQ(progress[1].first, progress[0].first + 1);
  EXPECT_EQ(progress[2].first, progress[0].first + 2);
  EXPECT_TRUE(completed);
  EXPECT_EQ(ZarnPool::GetPoolNames().size(), 12u);
}

}  // namespace
