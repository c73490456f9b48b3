// The canvas reward coin stepped by hand: it starts free and hidden; a spawn places it, draws its
// scale, delay, wait place and wait within their ranges; stepping it goes through delay (with its
// fade-in), burst, wait and flight to the target, and freeing it hides it again. The placeholder
// translation says what it stands for.

#include "screens/widgets/flying_coin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/hud/hud_fixture.h"
#include "screens/widgets/localization_helper.h"

namespace {

using Korvane::UI::FlyingCoin;

class FlyingCoinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& o = world.world.Make("Coin", &world.canvas->GetTransform());
    o.SetActive(false);
    o.AddComponent<engine::RectTransform>();
    coin = o.AddComponent<FlyingCoin>().Get();
    coin->image = o.AddComponent<engine::Image>();
    coin->spawnCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    coin->flyCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    coin->spawnDuration = 0.5f;
    coin->flyingDuration = 0.5f;
    o.SetActive(true);
  }
  vantor::test::HudContent content;
  vantor::test::ScreensWorld world{content.Path()};
  FlyingCoin* coin = nullptr;
};

TEST_F(FlyingCoinTest, StartsFreeAndHidden) {
  EXPECT_TRUE(coin->IsFree);
  EXPECT_FALSE(coin->Owner().IsActiveSelf());
}

TEST_F(FlyingCoinTest, GoesThroughItsStatesToTheTarget) {
  engine::Vector3 from{100, 200, 0}, to{300, 600, 0};
  coin->Spawn(from, to);
  EXPECT_FALSE(coin->IsFree);
  EXPECT_TRUE(coin->Owner().IsActiveSelf());
  EXPECT_EQ(coin->GetTransform().LocalPosition(), from);
  float scale = coin->GetTransform().LocalScale().x;
  EXPECT_GE(scale, coin->randomScale.x);
  EXPECT_LE(scale, coin->randomScale.y);
  float distance = glm::length(coin->WaitPlace() - from);
  EXPECT_GE(distance, coin->spawnDistance.x - 0.001f);
  EXPECT_LE(distance, coin->spawnDistance.y + 0.001f);
  EXPECT_FLOAT_EQ(coin->image->color.a, 0);
  EXPECT_EQ(coin->CurrentState, FlyingCoin::State::Delay);

  // Nothing steps it but its owner.
  world.StepSeconds(1);
  EXPECT_EQ(coin->CurrentState, FlyingCoin::State::Delay);

  coin->UpdateLogic(coin->spawnDelay + coin->spawnRandomness + 0.01f);
  EXPECT_EQ(coin->CurrentState, FlyingCoin::State::Spawn);
  world.StepSeconds(0.3);
  EXPECT_NEAR(coin->image->color.a, 1, 0.01f);  // the fade-in
  coin->UpdateLogic(0.25f);
  engine::Vector3 half = (from + coin->WaitPlace()) * 0.5f;
  EXPECT_NEAR(coin->GetTransform().LocalPosition().x, half.x, 0.01f);
  coin->UpdateLogic(0.3f);
  EXPECT_EQ(coin->CurrentState, FlyingCoin::State::Wait);
  coin->UpdateLogic(coin->waitTime + coin->waitTimeRandomness + 0.01f);
  EXPECT_EQ(coin->CurrentState, FlyingCoin::State::Fly);
  coin->UpdateLogic(0.6f);
  EXPECT_EQ(coin->CurrentState, FlyingCoin::State::Finish);
  EXPECT_NEAR(coin->GetTransform().LocalPosition().x, to.x, 0.01f);
  EXPECT_NEAR(coin->GetTransform().LocalPosition().y, to.y, 0.01f);
  coin->UpdateLogic(1);
  EXPECT_EQ(coin->CurrentState, FlyingCoin::State::Finish);

  coin->Free();
  EXPECT_TRUE(coin->IsFree);
  EXPECT_FALSE(coin->Owner().IsActiveSelf());
}

TEST(LocalizationHelperTest, APlaceholderNamesTheTerm) {
  EXPECT_EQ(LocalizationHelper::GetLocalization("Play"), "Localization for Play");
}

}  // namespace
