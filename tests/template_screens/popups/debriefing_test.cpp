// The level-complete reward popup: the needle's multiplier table, the counter, the claim while no
// video is ready, the no-thanks reveal, and (on the booted game, with the publisher's stand-in)
// the rewarded claim that pays 50 times the multiplier rounded half to even, the plain pay-out of a
// later showing, and the record moved on to the next level, clamped on the last preset level.

#include "template_screens/popups/debriefing_controller.h"

#include <vector>

#include "core/app/level_manager.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/scene/time.h"
#include "engine/widgets/label_widget.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/ad_wrappers.h"
#include "support/test_world.h"
#include "template_screens/flying/flying_coins_controller.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/popups/popup_notify_controller.h"
#include "template_screens/popups/roller_enlarger.h"
#include "template_screens/template_popups_fixture.h"

namespace {

using Korvane::RollerEnlarger;
using vantor::test::TemplatePopupsTest;

class DebriefingTest : public TemplatePopupsTest {
 protected:
  void SetUp() override {
    TemplatePopupsTest::SetUp();
    RegisterIdleLevelManager();
    coins = menu->Create<Korvane::FlyingCoinsController>();
    Toast();
    debriefing = menu->Create<Korvane::DebriefingController>();
    ASSERT_TRUE(debriefing->View());
    view = debriefing->View().Get();
    roller = view->roller.Get();
    ASSERT_TRUE(roller);
  }

  std::shared_ptr<Korvane::FlyingCoinsController> coins;
  std::shared_ptr<Korvane::DebriefingController> debriefing;
  Korvane::DebriefingView* view = nullptr;
  RollerEnlarger* roller = nullptr;
};

TEST_F(DebriefingTest, TheNeedlePicksTheSectorItStandsInAndTheEarlierOneOnABorder) {
  roller->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  roller->lowerAngle = -40;
  roller->upperAngle = 40;
  struct Case {
    std::vector<RollerEnlarger::FactorItem> factors;
    float t;  // 0 is -40 degrees, 1 is 40
    float factor;
  };
  const std::vector<RollerEnlarger::FactorItem> scale{{20, 1}, {40, 3}, {20, 1}};
  for (const Case& c : {Case{{}, 0.5f, 1}, Case{scale, 0.5f, 3},    // 0 degrees: a = 40, the middle sector
                        Case{scale, 0.25f, 1},                      // a = 20, the border: the first sector
                        Case{scale, 0.2f, 1}, Case{scale, 0.8f, 1}, Case{scale, 0.3f, 3},
                        Case{{{10, 2}}, 0.5f, 1}}) {                // a = 40 lies beyond every sector
    roller->factors = c.factors;
    roller->SetAnimationTime(c.t);
    roller->UpdateAngle();
    EXPECT_FLOAT_EQ(roller->GetFactor(), c.factor) << "t " << c.t;
  }
  // The needle stands at the angle of t.
  roller->SetAnimationTime(0.75f);
  roller->UpdateAngle();
  EXPECT_NEAR(roller->pivot->LocalEulerAngles().z, 20, 1e-3);
}

TEST_F(DebriefingTest, TheLabelBesideTheNeedleReadsTheMultipliedRewardWhileItSwings) {
  Korvane::SaveBox box;
  box.displayLevelIndex = 7;
  Korvane::SaveBoxLoader::Write(box);
  struct Case {
    float coef;
    const char* text;
  };
  for (const Case& c : {Case{0, "+50"}, Case{1.5f, "+75"}, Case{2.25f, "+112.5"}}) {
    roller->factors.clear();
    if (c.coef > 0) roller->factors.push_back({80, c.coef});
    debriefing->Show();
    world.Step(3);
    EXPECT_TRUE(roller->IsAnimate());
    EXPECT_EQ(roller->lblValue->Text(), c.text);
  }
  EXPECT_EQ(view->lblLevel->Text(), "level 7");
  // It swings end to end and back: t reaches both ends.
  float lo = 1, hi = 0;
  for (int i = 0; i < 180; ++i) {
    world.Step();
    lo = std::min(lo, roller->AnimationTime());
    hi = std::max(hi, roller->AnimationTime());
  }
  EXPECT_FLOAT_EQ(lo, 0);
  EXPECT_FLOAT_EQ(hi, 1);
}

TEST_F(DebriefingTest, TheCounterRunsAFixedShareAFrameAndCoinsInFlightZeroIt) {
  debriefing->Show();
  EXPECT_EQ(view->RewardValue(), 50);
  world.Step();
  // 8 % of the way in a frame, whatever the frame rate: 0 + 50 x 0.08.
  EXPECT_NEAR(view->DisplayRewardValue(), 4, 1e-3);
  world.StepSeconds(2);
  EXPECT_FALSE(view->IsCounting());
  EXPECT_FLOAT_EQ(view->DisplayRewardValue(), 50);
  EXPECT_EQ(view->lblReward->Text(), "50");
  view->SetRewardValue(-5);
  EXPECT_EQ(view->RewardValue(), 0);
  view->SetRewardValue(50);
  world.StepSeconds(2);
  // Whenever coins fly, the popup's counter drops to 0.
  coins->SpawnCoins(3, {0, 0, 0}, {0, 500, 0});
  world.StepSeconds(0.6);
  EXPECT_EQ(view->RewardValue(), 0);
  world.StepSeconds(2);
  EXPECT_EQ(view->lblReward->Text(), "0");
}

TEST_F(DebriefingTest, AClaimWithoutAVideoOpensTheToastAndLeavesThePopupAsItWas) {
  debriefing->Show();
  world.StepSeconds(1);
  ASSERT_TRUE(view->btnClaim->IsLoading());  // no video is ready here
  Tap(*view->btnClaim);
  EXPECT_EQ(ToastText(), "Sorry, AD video not ready yet!");
  EXPECT_TRUE(roller->IsAnimate());
  EXPECT_TRUE(view->btnClaim->Owner().IsActiveSelf());
  EXPECT_TRUE(view->HasHandlers());
  // The toast goes by itself.
  world.StepSeconds(2);
  EXPECT_EQ(ToastText(), "");
}

TEST_F(DebriefingTest, NoThanksComesAfterThreeSecondsAndPaysTheFifty) {
  Korvane::SaveBox box;
  box.coins = 10;
  Korvane::SaveBoxLoader::Write(box);
  debriefing->Show();
  world.StepSeconds(2.9);
  EXPECT_FALSE(view->btnNoThanks->Owner().IsActiveSelf());
  world.StepSeconds(0.4);
  EXPECT_TRUE(view->btnNoThanks->Owner().IsActiveSelf());
  Tap(*view->btnNoThanks);
  EXPECT_FALSE(roller->IsAnimate());
  world.StepSeconds(0.5);
  Korvane::SaveBox after = Record();
  EXPECT_EQ(after.coins, 60);
  EXPECT_EQ(after.levelIndex, 1);
  EXPECT_EQ(after.displayLevelIndex, 2);
  world.StepSeconds(1);
  EXPECT_FALSE(view->Active());
}

TEST_F(DebriefingTest, AClaimMadeBeforeTheRevealKeepsNoThanksAway) {
  // The claim finds no video: without the stand-in the popup then pays as no thanks does, and the
  // reveal that was still pending never brings a second pay-out button.
  debriefing->Show();
  view->btnClaim->SetIsLoading(false);
  world.StepSeconds(1);
  Tap(*view->btnClaim);
  world.StepSeconds(0.5);
  EXPECT_EQ(Record().coins, 50);
  EXPECT_EQ(Record().levelIndex, 1);
  world.StepSeconds(3.5);
  EXPECT_FALSE(view->btnNoThanks->Owner().IsActiveSelf());
}

// ---- on the booted game, with the publisher's stand-in ----

class DebriefingGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.Booted());
    world.StepSeconds(1.5);  // the SDK is up and the first video has loaded
    menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
    ASSERT_TRUE(menu);
    if (!menu->Get<Korvane::PopupNotifyController>()) menu->Create<Korvane::PopupNotifyController>();
    debriefing = menu->Create<Korvane::DebriefingController>();
    ASSERT_TRUE(debriefing->View());
    view = debriefing->View().Get();
    levels = debriefing->LevelManager().Get();
    ASSERT_TRUE(levels);
  }
  void Start(int levelIndex, float coef) {
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.levelIndex = levelIndex;
    box.displayLevelIndex = levelIndex + 1;
    box.coins = 0;
    Korvane::SaveBoxLoader::Write(box);
    view->roller->factors = {{80, coef}};
    debriefing->Show();
    world.StepSeconds(0.6);
  }

  vantor::test::GameWorld world;
  std::shared_ptr<Korvane::Menu> menu;
  std::shared_ptr<Korvane::DebriefingController> debriefing;
  Korvane::DebriefingView* view = nullptr;
  Korvane::LevelManager* levels = nullptr;
};

TEST_F(DebriefingGameTest, AWatchedVideoPaysFiftyTimesTheMultiplierRoundedHalfToEven) {
  struct Case {
    float coef;
    int paid;
  };
  int level = 0;
  for (const Case& c : {Case{2.25f, 112}, Case{1.75f, 88}}) {
    ASSERT_TRUE(Korvane::AdWrapper::Rewarded()->IsReady());
    Start(level, c.coef);
    EXPECT_FALSE(view->btnClaim->IsLoading());
    view->btnClaim->OnClick();
    EXPECT_FALSE(view->roller->IsAnimate());
    world.StepSeconds(3.5);  // the video
    EXPECT_TRUE(debriefing->WasRewarded());
    EXPECT_EQ(view->RewardValue(), c.paid);
    world.StepSeconds(2.5);
    Korvane::SaveBox after = Korvane::SaveBoxLoader::Load();
    EXPECT_EQ(after.coins, c.paid);
    EXPECT_EQ(after.levelIndex, level + 1);
    world.StepSeconds(3);  // the cover goes up and the next level loads
    EXPECT_EQ(levels->LastScene(), "Level_Bombing_1");
    EXPECT_FALSE(view->Active());
  }
}

TEST_F(DebriefingGameTest, ALaterShowingWithoutTheVideoPaysFiftyAndTheLastLevelIsClamped) {
  Start(0, 3);
  view->btnClaim->OnClick();
  world.StepSeconds(9);
  ASSERT_EQ(Korvane::SaveBoxLoader::Load().coins, 150);

  // The next showing starts with no video watched; on the last preset level the record keeps
  // levelIndex = TotalLevels and a random level is loaded.
  int total = levels->TotalLevels();
  Start(total - 1, 3);
  EXPECT_FALSE(debriefing->WasRewarded());
  world.StepSeconds(3);
  view->btnNoThanks->OnClick();
  world.StepSeconds(4);
  Korvane::SaveBox after = Korvane::SaveBoxLoader::Load();
  EXPECT_EQ(after.coins, 50);
  EXPECT_EQ(after.levelIndex, total);
  EXPECT_EQ(after.displayLevelIndex, total + 1);
}

}  // namespace
