// The two-layer bar on the HUD's health bar: a loss drops the red layer at once and the white one
// trails it down, a gain sets the white one and grows the red one, both on unscaled time; the text
// reads "current/max"; a bar of no maximum is empty rather than broken; a disabled bar stops its
// trail.

#include "screens/hud/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/hud/hud_fixture.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"

namespace {

using Korvane::UI::ProgressBar;

class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hud->Show(true);
    hud->ShowHealthBar(true);
    bar = hud->GetPlayerHealthBar().Get();
    ASSERT_TRUE(bar);
    bar->Reset();
  }
  void TearDown() override { vantor::test::ExpectCleanLog(log); }
  float White() const { return bar->progressWhite->FillAmount(); }
  float Red() const { return bar->progressRed->FillAmount(); }

  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<Vantor::InGameController> hud = world.menu->Create<Vantor::InGameController>();
  ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, ALossDropsTheRedLayerAndTheWhiteOneTrailsEvenWhilePaused) {
  bar->SetValue(7, 10, false);
  EXPECT_EQ(bar->progressText->text, "7/10");
  EXPECT_FLOAT_EQ(Red(), 0.7f);
  EXPECT_FLOAT_EQ(White(), 1);
  engine::Time::SetTimeScale(0);
  world.StepSeconds(bar->tweenSettings.duration * 0.5);
  EXPECT_GT(White(), 0.7f);
  EXPECT_LT(White(), 1);
  world.StepSeconds(bar->tweenSettings.duration);
  EXPECT_FLOAT_EQ(White(), 0.7f);
  engine::Time::SetTimeScale(1);

  // A gain sets the white layer and grows the red one.
  bar->SetValue(0.9f, false);
  EXPECT_FLOAT_EQ(White(), 0.9f);
  EXPECT_FLOAT_EQ(Red(), 0.7f);
  world.StepSeconds(bar->tweenSettings.duration + 0.05);
  EXPECT_FLOAT_EQ(Red(), 0.9f);

  // The same value again starts nothing.
  bar->SetValue(0.9f, false);
  world.Step();
  EXPECT_FLOAT_EQ(White(), 0.9f);
  EXPECT_FLOAT_EQ(Red(), 0.9f);
}

TEST_F(ProgressBarTest, InstantValuesAndEmptyMaximaSetBothLayers) {
  bar->SetValue(0.25f, true);
  EXPECT_FLOAT_EQ(White(), 0.25f);
  EXPECT_FLOAT_EQ(Red(), 0.25f);
  bar->SetValue(3, 0, true);
  EXPECT_EQ(bar->progressText->text, "3/0");
  EXPECT_FLOAT_EQ(White(), 0);
  EXPECT_FLOAT_EQ(Red(), 0);
  bar->Reset();
  EXPECT_FLOAT_EQ(White(), 1);
  EXPECT_FLOAT_EQ(Red(), 1);
  bar->ShowProgressText(false);
  EXPECT_FALSE(bar->progressText->Owner().IsActiveSelf());
}

TEST_F(ProgressBarTest, ADisabledBarStopsItsTrail) {
  bar->SetValue(0.2f, false);
  world.Step(2);
  float trailing = White();
  EXPECT_GT(trailing, 0.2f);
  bar->Hide();
  world.StepSeconds(1);
  bar->Show();
  EXPECT_FLOAT_EQ(White(), trailing);
}

}  // namespace
