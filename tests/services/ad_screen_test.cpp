// The stand-in SDK's advert screen in the real game: it comes up over everything with each video,
// counts down to the reward, takes every touch while it is up, and goes with the video, leaving the
// game's buttons pressable again.

#include "services/publisher/ad_screen.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/publisher/publisher_sdk.h"
#include "support/test_world.h"

namespace {

class AdScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.Booted());
    world.StepSeconds(1.5);  // the SDK is up and a video has loaded
    // A game button in the middle of the screen, on a canvas of its own above the game's screens
    // (the start-up transition is still up) and below the advert.
    engine::SceneObject& c = world.Engine().CreateObject("GameCanvas");
    c.SetActive(false);
    c.AddComponent<engine::RectTransform>();
    c.AddComponent<engine::CanvasScaler>();
    c.AddComponent<engine::Canvas>()->sortingOrder = 500;
    c.SetActive(true);
    engine::SceneObject& b = world.Engine().CreateObject("Play", &c.GetTransform());
    b.AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
    b.AddComponent<engine::Image>();
    b.AddComponent<engine::Button>()->onClick.Add([this] { ++clicks; });
    world.Step();
  }
  void Tap() {
    auto& in = world.Engine().GetInput();
    in.PressTouch(0, {207, 448});
    world.Step();
    in.ReleaseTouch(0, {207, 448});
    world.Step();
  }

  vantor::test::GameWorld world;
  int clicks = 0;
};

TEST_F(AdScreenTest, ARewardedVideoCoversTheGameAndCountsDownToTheReward) {
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(AdScreen::Current());  // made with the first advert

  bool earned = false;
  PublisherSdk::ShowRewardedVideo([&](bool e) { earned = e; }, "reward_debriefing_coins");
  engine::Ref<AdScreen> screen = AdScreen::Current();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->IsShown());
  EXPECT_EQ(screen->countdown->text, "Reward in 2 s");
  EXPECT_FLOAT_EQ(screen->progress->FillAmount(), 1);
  world.StepSeconds(0.6);
  EXPECT_EQ(screen->countdown->text, "Reward in 2 s");
  EXPECT_LT(screen->progress->FillAmount(), 0.75f);
  world.StepSeconds(0.5);
  EXPECT_EQ(screen->countdown->text, "Reward in 1 s");
  Tap();
  EXPECT_EQ(clicks, 1);  // the advert took the touch

  world.StepSeconds(1.2);
  EXPECT_TRUE(earned);
  EXPECT_FALSE(PublisherSdk::IsShowingAd());
  EXPECT_FALSE(screen->IsShown());
  Tap();
  EXPECT_EQ(clicks, 2);
}

TEST_F(AdScreenTest, AnInterstitialShowsTheTimeUntilTheGameGoesOn) {
  bool done = false;
  PublisherSdk::ShowInterstitial([&] { done = true; }, true, "inter_level_between");
  engine::Ref<AdScreen> screen = AdScreen::Current();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->ShownKind(), AdScreen::Kind::Interstitial);
  EXPECT_EQ(screen->countdown->text, "The game goes on in 2 s");
  world.StepSeconds(1.7);
  EXPECT_TRUE(done);
  EXPECT_FALSE(screen->IsShown());
  // The next advert reuses the same screen.
  PublisherSdk::ShowInterstitial({}, true, "inter_level_between");
  EXPECT_EQ(AdScreen::Current(), screen);
  EXPECT_TRUE(screen->IsShown());
}

}  // namespace
