// The win screen on its shipped template: what it shows when it opens (money, medals, the needle
// swinging, no-thanks a moment later), the pay-out after a claim for earned and unearned videos
// (multiplied and rounded money, coins by tens, only the difference added, a win too small for a
// coin still paying out), leaving without the video, and the interstitial from its level on.

#include "screens/win/win_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/main_menu/level_screens_world.h"
#include "screens/win/medal_iem.h"
#include "screens/win/roller_enlarger_canvas.h"
#include "screens/win/win_view.h"
#include "template_screens/flying/flying_coins_controller.h"

namespace {

using Korvane::UI::FactorItem;
using Korvane::UI::MedalIem;
using Korvane::UI::WinController;
using Korvane::UI::WinView;

const Vantor::AchievementData* Medal(const char* name) {
  return engine::Engine::Current().GetContent().Asset<Vantor::AchievementData>(name).Get();
}

/// One win screen in a world of its own, with the level's money already paid during play.
struct WinScreen {
  explicit WinScreen(int moneyBefore = 1000) {
    coins = world.screens.menu->Create<Korvane::FlyingCoinsController>();
    win = world.screens.menu->Create<WinController>();
    world.SetMoney(moneyBefore);
    world.gameManager->EventLoadLevel.Add([this](bool showMenu) { loads.push_back(showMenu); });
    coins->EventCoinCollect.Add([this] { ++collected; });
  }
  WinView& View() { return *win->View(); }
  Korvane::UI::RollerEnlargerCanvas& Roller() { return *View().roller; }
  /// The multiplier under the needle, wherever it is.
  void OneFactor(float coef) { Roller().factors = {FactorItem{80, coef}}; }
  bool Shown(const engine::Ref<engine::Button>& b) const { return b && b->Owner().IsActiveSelf(); }
  std::vector<engine::Ref<MedalIem>> Medals() {
    std::vector<engine::Ref<MedalIem>> out;
    View().medalsContainer->Owner().GetComponentsInChildren<MedalIem>(out);
    return out;
  }

  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  std::shared_ptr<Korvane::FlyingCoinsController> coins;
  std::shared_ptr<WinController> win;
  std::vector<bool> loads;
  int collected = 0;
};

TEST(WinScreen, OpensWithTheMoneyTheMedalsAndASwingingNeedle) {
  WinScreen s;
  auto library = Settings::GetReference<Vantor::AchievementLibrary>();
  ASSERT_TRUE(library);
  library->_levelAchievements = {{Medal("DoubleKill"), 2}, {Medal("TripleKill"), 1}};

  s.win->SetLevelMoney(95).Show();
  s.world.Step();
  EXPECT_EQ(s.View().levelMoneyText->text, "<sprite=0>+95");
  EXPECT_EQ(s.View().claimButtonText->text, "CLAIM");
  EXPECT_TRUE(s.Shown(s.View().claimButton));
  EXPECT_FALSE(s.Shown(s.View().noThanksButton));
  EXPECT_FALSE(s.View().moneyPanel->Owner().IsActiveSelf());

  std::multiset<std::string> entries;
  for (auto& medal : s.Medals())
    entries.insert(medal->medalImage->sprite + " " + medal->killsCountText->text);
  EXPECT_EQ(entries, (std::multiset<std::string>{"ui/medal_double x2", "ui/medal_triple x1"}));
  EXPECT_EQ(s.win->MedalsCount(), 3);
  EXPECT_EQ(s.View().medalsCountText->text, "<sprite=1> +3");
  EXPECT_TRUE(s.View().medalsContainer->Owner().Parent()->IsActiveSelf());

  // The needle swings over the whole scale and back.
  float lowest = 90, highest = -90;
  for (int i = 0; i < 60; ++i) {
    s.world.Step();
    lowest = std::min(lowest, s.Roller().Angle());
    highest = std::max(highest, s.Roller().Angle());
  }
  EXPECT_NEAR(lowest, -40, 1);
  EXPECT_NEAR(highest, 40, 1);

  // No-thanks comes up 1.5 s of game time after the opening; the pause holds it back.
  engine::Time::SetPauseHold(true);
  s.world.StepSeconds(2);
  EXPECT_FALSE(s.Shown(s.View().noThanksButton));
  engine::Time::SetPauseHold(false);
  s.world.StepSeconds(0.6);
  EXPECT_TRUE(s.Shown(s.View().noThanksButton));
}

TEST(WinScreen, ALevelWithoutMedalsHidesTheirPanelAndForgetsAnEarlierShowing) {
  WinScreen s;
  auto library = Settings::GetReference<Vantor::AchievementLibrary>();
  library->_levelAchievements = {{Medal("QuadKill"), 1}};
  s.win->SetLevelMoney(10).Show();
  s.world.Step();
  s.win->Hide();
  s.world.StepSeconds(0.5);

  library->_levelAchievements.clear();
  s.win->Show();
  s.world.Step();
  EXPECT_TRUE(s.Medals().empty());
  EXPECT_FALSE(s.View().medalsContainer->Owner().Parent()->IsActiveSelf());
  EXPECT_EQ(s.View().medalsCountText->text, "<sprite=1> +0");
}

TEST(WinScreen, AClaimPaysTheMultipliedDifferenceAfterTheCoinsAndLoadsTheNextLevel) {
  struct Case {
    int levelMoney;
    float coef;
    RewardedOutcome outcome;
    std::string caption;
    int coins;
    int64_t added;
  };
  const Case cases[] = {
      {95, 3, RewardedOutcome::Earned, "<sprite=0>+285", 28, 190},
      {95, 3, RewardedOutcome::ClosedEarly, "<sprite=0>+95", 9, 0},
      {5, 2.5f, RewardedOutcome::Earned, "<sprite=0>+12", 1, 7},    // 12.5 goes to the even 12
      {27, 0.5f, RewardedOutcome::Earned, "<sprite=0>+14", 1, -13},  // 13.5 goes to the even 14
      {7, 1, RewardedOutcome::ClosedEarly, "<sprite=0>+7", 0, 0},     // too small for a coin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + (c.outcome == RewardedOutcome::Earned ? " earned" : " closed early"));
    WinScreen s;
    s.world.WaitForVideo();
    PublisherSdk::SetRewardedOutcome(c.outcome);
    s.win->SetLevelMoney(c.levelMoney).Show();
    s.OneFactor(c.coef);
    s.world.Step();
    s.world.Press(s.View().claimButton);
    EXPECT_FALSE(s.Shown(s.View().claimButton));
    EXPECT_FALSE(s.View().roller->IsAnimate());
    ASSERT_EQ(s.world.Calls("ShowRewardedVideo").size(), 1u);
    EXPECT_EQ(s.world.Calls("ShowRewardedVideo")[0].args[0].second, "reward_debriefing_coins");

    s.world.StepSeconds(3);  // the video, the reveal of the money counter and the first coins
    EXPECT_EQ(s.View().levelMoneyText->text, c.caption);
    EXPECT_TRUE(s.View().moneyPanel->Owner().IsActiveSelf());
    s.world.StepSeconds(6);
    EXPECT_EQ(s.collected, c.coins);
    EXPECT_EQ(s.world.Money(), 1000 + c.added);
    EXPECT_EQ(s.loads, std::vector<bool>{true});
    EXPECT_FALSE(s.View().IsVisible());
  }
}

TEST(WinScreen, NoThanksLeavesAtOnceWithoutVideoOrCoinsAndOnlyOnce) {
  WinScreen s;
  s.world.WaitForVideo();
  s.win->SetLevelMoney(95).Show();
  s.world.StepSeconds(1.6);
  s.world.Press(s.View().noThanksButton);
  EXPECT_EQ(s.loads, std::vector<bool>{true});
  s.world.Press(s.View().noThanksButton);
  s.world.Press(s.View().claimButton);
  s.world.StepSeconds(4);
  EXPECT_EQ(s.loads, std::vector<bool>{true});
  EXPECT_TRUE(s.world.Calls("ShowRewardedVideo").empty());
  EXPECT_EQ(s.collected, 0);
  EXPECT_EQ(s.world.Money(), 1000);
  EXPECT_FALSE(s.View().IsVisible());
}

TEST(WinScreen, TheInterstitialComesBeforeTheNextLevelFromItsLevelOn) {
  // The record's level is the next one already: winning level 3 leaves 4.
  for (int next : {3, 4}) {
    SCOPED_TRACE("next level " + std::to_string(next));
    WinScreen s;
    s.world.SetDisplayLevel(next);
    s.win->SetLevelMoney(30).Show();
    s.world.StepSeconds(1.6);
    s.world.Press(s.View().noThanksButton);
    auto shown = s.world.Calls("ShowInterstitial");
    if (next < 4) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(s.loads.size(), 1u);
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args[0].second, "inter_level_between");
    EXPECT_TRUE(s.loads.empty()) << "the level waits for the advert to close";
    s.world.StepSeconds(2);
    EXPECT_EQ(s.loads, std::vector<bool>{true});
  }
}

TEST(WinScreen, AClaimWithoutAVideoChangesNothingAndAnEarlyClaimKeepsNoThanksAway) {
  {
    WinScreen s;
    PublisherSdk::SetRewardedOutcome(RewardedOutcome::NotLoaded);
    s.win->SetLevelMoney(40).Show();
    s.world.StepSeconds(0.3);
    s.world.Press(s.View().claimButton);
    EXPECT_TRUE(s.Shown(s.View().claimButton));
    EXPECT_TRUE(s.View().roller->IsAnimate());
    EXPECT_TRUE(s.world.Calls("ShowRewardedVideo").empty());
    s.world.StepSeconds(1.5);
    EXPECT_TRUE(s.Shown(s.View().noThanksButton));
  }
  WinScreen s;
  s.world.WaitForVideo();
  s.win->SetLevelMoney(40).Show();
  s.world.StepSeconds(0.5);
  s.world.Press(s.View().claimButton);
  s.world.StepSeconds(1.5);
  EXPECT_FALSE(s.Shown(s.View().noThanksButton));
}

// ---- the needle ----

struct Needle : ::testing::Test {
  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  engine::Ref<Korvane::UI::RollerEnlargerCanvas> roller;
  engine::Transform* pivot = nullptr;

  void SetUp() override {
    engine::SceneObject& o = world.screens.world.Make("Roller");
    o.SetActive(false);
    roller = o.AddComponent<Korvane::UI::RollerEnlargerCanvas>();
    pivot = &world.screens.world.Make("Pivot", &o.GetTransform()).GetTransform();
    roller->pivot = engine::Ref<engine::Transform>(pivot);
    roller->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    o.SetActive(true);
  }
  /// The needle held at `t` of its curve.
  void At(float t) { roller->curve = engine::AnimationCurve::Constant(0, 1, t); }
};

TEST_F(Needle, TheScaleIsReadFromTheLowerEndAndABoundaryTakesTheFirstEntry) {
  roller->factors = {{16, 2}, {16, 3}, {16, 5}, {16, 3}, {16, 4}};
  struct Case {
    float t;
    float factor;
  };
  // t 0.2 is 16 degrees into the sweep, the boundary of the first two entries.
  for (Case c : {Case{0, 2}, Case{0.1f, 2}, Case{0.2f, 2}, Case{0.25f, 3}, Case{0.5f, 5}, Case{0.9f, 4}, Case{1, 4}}) {
    At(c.t);
    EXPECT_FLOAT_EQ(roller->GetFactor(), c.factor) << "at " << c.t;
  }
  roller->factors = {{40, 2}};
  At(0.75f);
  EXPECT_FLOAT_EQ(roller->GetFactor(), 1) << "past every entry";
  roller->factors.clear();
  EXPECT_FLOAT_EQ(roller->GetFactor(), 1) << "no scale";
}

TEST_F(Needle, ItSweepsFromTheMiddleInGameTimeAndStopsWhereItIs) {
  roller->Reset();
  EXPECT_FLOAT_EQ(roller->AnimationTime(), 0.5f);
  EXPECT_NEAR(roller->Angle(), 0, 1e-3);
  roller->Animate(true);
  roller->Animate(true);  // a second start changes nothing
  // At 4 units a second the first half sweep takes 0.125 s, a full one 0.25 s.
  float top = 0;
  for (int i = 0; i < 9; ++i) {
    world.Step();
    top = std::max(top, roller->AnimationTime());
  }
  EXPECT_FLOAT_EQ(top, 1);
  EXPECT_LT(roller->AnimationTime(), 1);

  engine::Time::SetPauseHold(true);
  float held = roller->AnimationTime();
  world.Step(10);
  EXPECT_FLOAT_EQ(roller->AnimationTime(), held);
  engine::Time::SetPauseHold(false);

  roller->Animate(false);
  float stopped = roller->AnimationTime();
  world.Step(10);
  EXPECT_FLOAT_EQ(roller->AnimationTime(), stopped);
  EXPECT_FALSE(roller->IsAnimate());
}

}  // namespace
