// The flying reward coins of the shipped template: a burst raises an event as each coin appears
// and as each arrives and completes in the frame of its last arrival, a new burst replaces the
// pending count, a burst of none is over at once, coins never run out, and a paused game holds
// them where they are.

#include "template_screens/flying/flying_coins_controller.h"

#include "engine/scene/time.h"
#include "template_screens/flying/flying_coins_view.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector3;
using vantor::test::TemplateScreensTest;

class FlyingCoinsTest : public TemplateScreensTest {
 protected:
  void SetUp() override {
    TemplateScreensTest::SetUp();
    coins = menu->Create<Korvane::FlyingCoinsController>();
    ASSERT_TRUE(coins->View());
    coins->EventCoinSpawn.Add([this] { ++spawned; });
    coins->EventCoinCollect.Add([this] {
      ++collected;
      collectedAtFrame = engine::Time::FrameCount();
    });
  }
  int Flying() const {
    int n = 0;
    for (auto& c : coins->Pool()) n += c && !c->IsFree;
    return n;
  }

  std::shared_ptr<Korvane::FlyingCoinsController> coins;
  int spawned = 0, collected = 0;
  int64_t collectedAtFrame = -1;
};

TEST_F(FlyingCoinsTest, ABurstCompletesOnceInTheFrameOfItsLastCoin) {
  int completions = 0;
  int64_t completedAtFrame = -1;
  coins->SpawnCoins(3, {0, -200, 0}, {300, 700, 0}).OnComplete([&] {
    ++completions;
    completedAtFrame = engine::Time::FrameCount();
  });
  EXPECT_EQ(Flying(), 3);
  EXPECT_EQ(coins->View()->Owner().IsActiveSelf(), true);
  world.StepSeconds(0.05);
  EXPECT_EQ(spawned, 0);  // still in their delay
  world.StepSeconds(0.5);
  EXPECT_EQ(spawned, 3);  // once each, as it left its delay
  world.StepSeconds(3);
  EXPECT_EQ(collected, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedAtFrame, collectedAtFrame);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(spawned, 3);
  // The coins went to the target before they were freed.
  for (auto& c : coins->Pool())
    if (c) EXPECT_FALSE(c->Owner().IsActiveSelf());
}

TEST_F(FlyingCoinsTest, ANewBurstReplacesThePendingCount) {
  int completions = 0;
  coins->SpawnCoins(3, {0, 0, 0}, {0, 800, 0}).OnComplete([&] { ++completions; });
  // Let one coin of three arrive... by hand: a second burst of two right away.
  coins->SpawnCoins(2, {0, 0, 0}, {0, 800, 0});
  EXPECT_EQ(coins->SpawnCount(), 2);
  EXPECT_EQ(Flying(), 5);
  // The completion runs once any two coins have arrived, with three still in the air at worst.
  int collectedWhenCompleted = -1;
  coins->OnComplete([&] {
    ++completions;
    collectedWhenCompleted = collected;
  });
  world.StepSeconds(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(collectedWhenCompleted, 2);
  EXPECT_EQ(collected, 5);
}

TEST_F(FlyingCoinsTest, ABurstOfNoneIsOverAtOnce) {
  int completions = 0;
  // The win screen's order: spawn, then set the completion, which runs at once.
  coins->SpawnCoins(0, {0, 0, 0}, {0, 800, 0}).OnComplete([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(coins->SpawnCount(), 0);
  // The other order: the completion set first runs as the empty burst starts.
  coins->OnComplete([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  coins->SpawnCoins(0, {0, 0, 0}, {0, 800, 0});
  EXPECT_EQ(completions, 2);
  // A burst with coins completes when they have arrived, not before.
  coins->SpawnCoins(1, {0, 0, 0}, {0, 800, 0}).OnComplete([&] { completions += 10; });
  EXPECT_EQ(completions, 2);
  world.StepSeconds(3);
  EXPECT_EQ(completions, 12);
}

TEST_F(FlyingCoinsTest, CoinsNeverRunOutAndAPausedGameHoldsThem) {
  size_t pooled = coins->Pool().size();
  ASSERT_GT(pooled, 0u);
  coins->SpawnCoins(static_cast<int>(pooled) + 4, {0, 0, 0}, {0, 800, 0});
  EXPECT_EQ(coins->Pool().size(), pooled + 4);
  EXPECT_EQ(Flying(), static_cast<int>(pooled) + 4);
  world.StepSeconds(0.4);
  engine::Time::SetTimeScale(0);
  Vector3 at = coins->Pool().front()->GetTransform().LocalPosition();
  world.StepSeconds(2);
  EXPECT_EQ(coins->Pool().front()->GetTransform().LocalPosition(), at);
  EXPECT_EQ(collected, 0);
  engine::Time::SetTimeScale(1);
  world.StepSeconds(3);
  EXPECT_EQ(collected, static_cast<int>(pooled) + 4);
  EXPECT_EQ(coins->Pool().size(), pooled + 4);  // freed coins are taken again before new ones are made
  coins->SpawnCoins(2, {0, 0, 0}, {0, 800, 0});
  EXPECT_EQ(coins->Pool().size(), pooled + 4);
}

TEST_F(FlyingCoinsTest, WorldPointsAreSeenThroughTheMainCamera) {
  // Straight ahead of the camera is the screen's centre.
  EXPECT_NEAR(glm::length(coins->ConvertToUICoordinates({0, 0, 10})), 0, 1e-3);
  coins->SpawnCoinsWorldToWorld(1, {0, 0, 10}, camera->ViewportToWorldPoint({1, 1, 10}));
  Korvane::FlyingCoin* coin = nullptr;
  for (auto& c : coins->Pool())
    if (!c->IsFree) coin = c.Get();
  ASSERT_NE(coin, nullptr);
  EXPECT_NEAR(glm::length(coin->GetTransform().LocalPosition()), 0, 1e-3);
  world.StepSeconds(3);
  EXPECT_EQ(collected, 1);
}

}  // namespace
