// The preset database on the shipped content: a behaviour copies the preset it names (as its own
// animation type), the tools' lists of categories and names, and a preset that is not there
// leaving the behaviour as it was.

#include "screens/view/ui_animations.h"

#include <gtest/gtest.h>

#include "screens/screens_world.h"
#include "screens/view/ui_view_behavior.h"

namespace {

using Korvane::UI::AnimationType;
using Korvane::UI::UIAnimations;
using Korvane::UI::UIViewBehavior;

class UIAnimationsTest : public ::testing::Test {
 protected:
  vantor::test::ScreensContent content;
  vantor::test::ScreensWorld world{content.Path()};
};

TEST_F(UIAnimationsTest, ABehaviourCopiesThePresetItNames) {
  ASSERT_TRUE(UIAnimations::Instance());
  EXPECT_EQ(UIAnimations::Instance()->Hide.DatabaseType, AnimationType::Hide);
  UIViewBehavior show(AnimationType::Show);
  show.LoadPreset("Basic", "PopIn");
  EXPECT_TRUE(show.Animation.Scale.Enabled);
  EXPECT_TRUE(show.Animation.Fade.Enabled);
  EXPECT_EQ(show.Animation.Scale.Ease, engine::Ease::OutBack);
  EXPECT_EQ(show.Animation.AnimationType, AnimationType::Show);
  EXPECT_EQ(show.Animation.Scale.AnimationType, AnimationType::Show);
  // The copy is the behaviour's own: changing it leaves the preset alone.
  show.Animation.Scale.Duration = 9;
  EXPECT_FLOAT_EQ(UIAnimations::Get(AnimationType::Show, "Basic", "PopIn")->Animation.Scale.Duration, 0.3f);

  // A preset of another type, or one that is not there, changes nothing.
  UIViewBehavior hide(AnimationType::Hide);
  hide.PresetCategory = "Basic";
  hide.PresetName = "PopIn";
  hide.LoadPreset();
  EXPECT_FALSE(hide.Animation.Enabled());
  hide.PresetName = "SlideToBottom";
  hide.LoadPreset();
  EXPECT_TRUE(hide.Animation.Move.Enabled);
  EXPECT_FALSE(UIAnimations::Get(AnimationType::Undefined, "Basic", "PopIn"));
}

TEST_F(UIAnimationsTest, ToolsListTheCategoriesAndNamesOfAType) {
  UIViewBehavior show(AnimationType::Show);
  EXPECT_EQ(show.GetPresetCategories(), (std::vector<std::string>{"Uncategorized", "Basic"}));
  EXPECT_EQ(show.GetPresetNames(), (std::vector<std::string>{"Default"}));
  show.PresetCategory = "Basic";
  EXPECT_EQ(show.GetPresetNames(), (std::vector<std::string>{"FadeIn", "PopIn", "SlideFromBottom"}));
  show.PresetCategory = "Nowhere";
  EXPECT_TRUE(show.GetPresetNames().empty());
  UIViewBehavior none(AnimationType::Undefined);
  EXPECT_TRUE(none.GetPresetCategories().empty());
}

TEST(UIViewBehavior, ACopyTakesTheSettingsAndLeavesTheSubscribers) {
  UIViewBehavior a(AnimationType::Show);
  int raised = 0;
  a.OnFinished.Add([&] { ++raised; });
  a.InstantAnimation = true;
  a.Animation.Fade.Enabled = true;
  UIViewBehavior b(AnimationType::Hide);
  b = a;
  EXPECT_TRUE(b.InstantAnimation);
  EXPECT_TRUE(b.Animation.Fade.Enabled);
  EXPECT_TRUE(b.OnFinished.Empty());
  b.CallOnFinishedEvent();
  a.CallOnFinishedEvent();
  EXPECT_EQ(raised, 1);
  a.Reset(AnimationType::Loop);
  EXPECT_TRUE(a.OnFinished.Empty());
  EXPECT_FALSE(a.InstantAnimation);
  EXPECT_EQ(a.PresetCategory, "Uncategorized");
  EXPECT_EQ(a.Animation.Move.AnimationType, AnimationType::Loop);
}

}  // namespace
