// The pooled coin burst built in a test scene: it makes its coins in advance and hides the model,
// takes the coin count it is given unless that is none or too many, scatters the coins onto the
// circle of its radius, flies each to the target with a call per arrival, and goes back to its pool
// once the last coin of the burst has arrived, however many it had; a burst without the shake
// leaves its tuning as it was.

#include "screens/widgets/enemy_coin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/pool/pool_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/hud/hud_fixture.h"

namespace {

using Vantor::EnemyCoin;

/// A pooled object that counts its returns instead of reaching a pool.
class CountingPoolObject : public PoolObject {
 public:
  int resets = 0;
  void OnObjectReset() override { ++resets; }

 protected:
  void OnCreate() override {}
};

class EnemyCoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& root = world.world.Make("EnemyCoin", &world.canvas->GetTransform());
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>();
    engine::SceneObject& icon = world.world.Make("Coin", &root.GetTransform());
    icon.AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
    pool = root.AddComponent<CountingPoolObject>().Get();
    burst = root.AddComponent<EnemyCoin>().Get();
    burst->coinIcon = icon.AddComponent<engine::Image>();
    burst->poolObject = engine::Ref<PoolObject>(pool);
    burst->coinsCount = 5;
    burst->explodeRadius = 60;
    burst->explodeTweenDuration = 0.2f;
    burst->moveTweenDelay = 0.2f;
    burst->moveTweenDuration = 0.3f;
    burst->betweenCoinsInterval = 0.05f;
    root.SetActive(true);
    target = &world.world.Make("Counter", &world.canvas->GetTransform()).GetTransform();
    target->Owner().AddComponent<engine::RectTransform>();
    target->SetPosition({380, 860, 0});
  }
  void TearDown() override { vantor::test::ExpectCleanLog(log); }

  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  CountingPoolObject* pool = nullptr;
  EnemyCoin* burst = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(EnemyCoinTest, MakesItsCoinsAheadAndTakesTheCountItIsGiven) {
  EXPECT_EQ(burst->Coins().size(), 5u);
  EXPECT_FALSE(burst->coinIcon->Owner().IsActiveSelf());
  for (auto& coin : burst->Coins()) EXPECT_FALSE(coin->Owner().IsActiveSelf());
  struct Case {
    int asked, flies;
  } cases[] = {{3, 3}, {5, 5}, {0, 5}, {9, 5}};
  for (const Case& c : cases) {
    burst->Init(*target, {}, c.asked);
    EXPECT_EQ(burst->CoinsToFly(), c.flies) << c.asked;
  }
}

TEST_F(EnemyCoinTest, CoinsScatterFlyToTheTargetAndTheBurstReturnsWhenTheLastArrives) {
  int arrived = 0;
  burst->betweenCoinsInterval = 0.2f;
  burst->Init(*target, [&] { ++arrived; }, 3);
  burst->Claim(0, false);
  world.StepSeconds(0.3);
  // The first coin is on its way; the others wait their turn where they scattered to.
  for (int k = 1; k < 3; ++k) {
    engine::RectTransform& r = *engine::RectTransform::Of(burst->Coins()[static_cast<size_t>(k)]->Owner());
    EXPECT_NEAR(glm::length(r.AnchoredPosition()), 60, 0.5f) << k;
    EXPECT_NEAR(r.GetTransform().LocalScale().x, burst->coinsScaleStart, 0.01f);
  }
  EXPECT_FALSE(burst->Coins()[3]->Owner().IsActiveSelf());
  EXPECT_EQ(arrived, 0);
  world.StepSeconds(0.4);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(pool->resets, 0);
  world.StepSeconds(0.25);
  EXPECT_EQ(arrived, 3);
  EXPECT_EQ(burst->CoinsCollected(), 3);
  EXPECT_EQ(pool->resets, 1);
  for (auto& coin : burst->Coins()) {
    EXPECT_FALSE(coin->Owner().IsActiveSelf());
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalScale().x, 1);
  }
  // Leaving without the shake did not change the tuning for the next burst.
  EXPECT_FLOAT_EQ(burst->moveTweenDelay, 0.2f);
}

TEST_F(EnemyCoinTest, AShakenBurstWaitsBeforeItFlies) {
  int arrived = 0;
  burst->Init(*target, [&] { ++arrived; }, 2);
  burst->Claim(0.1f, true);
  world.StepSeconds(0.1 + 0.2 + 0.2 + 0.2);  // start, scatter, wait and most of the flight
  EXPECT_EQ(arrived, 0);
  world.StepSeconds(0.25);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(pool->resets, 1);
}

TEST_F(EnemyCoinTest, APointOnTheCircleEdgeHasTheRadiusAsItsLength) {
  for (int i = 0; i < 20; ++i) {
    engine::Vector2 p = EnemyCoin::RandomPointOnCircleEdge(25);
    float length = glm::length(p);
    EXPECT_TRUE(std::abs(length - 25) < 0.01f || length == 0) << length;
  }
}

}  // namespace
