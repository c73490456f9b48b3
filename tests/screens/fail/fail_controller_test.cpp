// The fail screen on its shipped template: one revive per level, the menu button a second later as
// a bare caption while the revive is on offer and at once (with its picture) after it was taken,
// what each ending of the video leads to, and what a tap does while no video is ready.

#include "screens/fail/fail_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "screens/fail/fail_view.h"
#include "screens/main_menu/level_screens_world.h"

namespace {

using Korvane::UI::FailController;
using Korvane::UI::FailView;

class FailScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    world.gameManager->EventLoadLevel.Add([this](bool showMenu) { events.push_back(showMenu ? "load with menu" : "load"); });
    world.gameManager->EventPlayerRevive.Add([this] { events.push_back("revive"); });
  }
  FailView& View() { return *fail->View(); }
  bool MenuShown() { return View().menuButton->Owner().IsActiveSelf(); }
  bool ReviveShown() { return View().reviveButton->Owner().IsActiveSelf(); }
  bool MenuPictureDrawn() { return View().menuButton->GetComponent<engine::Image>()->IsEnabled(); }

  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  std::shared_ptr<FailController> fail = world.screens.menu->Create<FailController>();
  std::vector<std::string> events;
};

TEST_F(FailScreen, TheFirstLossOffersTheReviveAndTheMenuCaptionASecondLater) {
  fail->Show();
  world.Step();
  EXPECT_TRUE(ReviveShown());
  EXPECT_FALSE(MenuShown());
  engine::Time::SetPauseHold(true);  // the wait is game time
  world.StepSeconds(2);
  EXPECT_FALSE(MenuShown());
  engine::Time::SetPauseHold(false);
  world.StepSeconds(1.05);
  EXPECT_TRUE(MenuShown());
  EXPECT_FALSE(MenuPictureDrawn());
  world.Press(View().menuButton);  // the caption alone still takes the tap
  EXPECT_EQ(events, std::vector<std::string>{"load with menu"});
  world.StepSeconds(0.5);
  EXPECT_TRUE(View().IsHidden());
}

TEST_F(FailScreen, AnEarnedReviveResumesAndTheNextLossOffersOnlyTheMenu) {
  world.WaitForVideo();
  fail->Show();
  world.Step();
  world.Press(View().reviveButton);
  ASSERT_EQ(world.Calls("ShowRewardedVideo").size(), 1u);
  EXPECT_EQ(world.Calls("ShowRewardedVideo")[0].args[0].second, "reward_debriefing_coins");
  world.StepSeconds(2.5);
  EXPECT_EQ(events, std::vector<std::string>{"revive"});
  EXPECT_TRUE(View().IsHidden());

  fail->Show();
  world.Step();
  EXPECT_TRUE(MenuShown());
  EXPECT_TRUE(MenuPictureDrawn());
  EXPECT_FALSE(ReviveShown());
}

TEST_F(FailScreen, AVideoClosedEarlyLosesTheLevelAndTheNextLevelOffersAReviveAgain) {
  world.WaitForVideo();
  PublisherSdk::SetRewardedOutcome(RewardedOutcome::ClosedEarly);
  fail->Show();
  world.Step();
  world.Press(View().reviveButton);
  world.StepSeconds(2.5);
  EXPECT_EQ(events, std::vector<std::string>{"load with menu"});
  EXPECT_TRUE(View().IsHidden());

  fail->ResetRevive();
  fail->Show();
  world.Step();
  EXPECT_TRUE(ReviveShown());
  EXPECT_FALSE(MenuShown());
}

TEST_F(FailScreen, ATapWithoutAVideoTakesTheReviveButLeavesTheScreenToTryAgain) {
  fail->Show();
  world.Step();
  world.Press(View().reviveButton);  // the first video is still loading
  EXPECT_TRUE(View().IsPlayerRevived());
  EXPECT_TRUE(world.Calls("ShowRewardedVideo").empty());
  EXPECT_TRUE(View().IsVisible() || View().IsShowing());
  EXPECT_TRUE(ReviveShown());

  world.WaitForVideo();
  world.Press(View().reviveButton);
  world.Press(View().reviveButton);  // a second tap while the video starts shows no second one
  EXPECT_EQ(world.Calls("ShowRewardedVideo").size(), 1u);
  world.StepSeconds(2.5);
  EXPECT_EQ(events, std::vector<std::string>{"revive"});
}

}  // namespace
