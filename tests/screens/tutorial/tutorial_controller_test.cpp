// The tutorial overlay on its shipped template: the top text's slides in game time (a pause
// freezes it on screen, a new text restarts both slides), and the kit's pointed-at button whose
// press ends the step, unlocks the view and runs the click callback once.

#include "screens/tutorial/tutorial_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/screens_world.h"
#include "screens/tutorial/tutorial_view.h"
#include "screens/view/ui_view.h"

namespace {

using Korvane::UI::TutorialController;
using Korvane::UI::TutorialView;

class TutorialTest : public ::testing::Test {
 protected:
  vantor::test::ScreensContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<TutorialController> tutorial = world.menu->Create<TutorialController>();

  TutorialView& View() { return *tutorial->View(); }
  float PanelY() { return View().topPanel->AnchoredPosition().y; }
  float Shown() { return View().topPanelTweenSettings.floatValue; }

  engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 at) {
    engine::SceneObject& o = world.world.Make(name, &parent);
    auto rect = o.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 120});
    rect->SetAnchoredPosition(at);
    o.AddComponent<engine::Image>();
    return *o.AddComponent<engine::Button>();
  }
  void TearDown() override {
    for (const auto& m : log.Messages())
      if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
  }
};

TEST_F(TutorialTest, StartsWithEverythingPutAway) {
  ASSERT_TRUE(tutorial->View());
  EXPECT_FLOAT_EQ(PanelY(), -Shown());
  EXPECT_FALSE(View().hand->Owner().IsActiveSelf());
  EXPECT_FALSE(View().round->Owner().IsActiveSelf());
  EXPECT_FALSE(View().textPanel->Owner().IsActiveSelf());
}

TEST_F(TutorialTest, TheTopTextSlidesInStaysAndSlidesOutOnTime) {
  float slide = View().topPanelTweenSettings.duration;
  tutorial->ShowTopText("Drag to aim", 3);
  EXPECT_EQ(View().topText->text, "Drag to aim");
  world.StepSeconds(slide + 0.1);
  EXPECT_NEAR(PanelY(), Shown(), 0.5f);
  world.StepSeconds(2.8 - slide);
  EXPECT_NEAR(PanelY(), Shown(), 0.5f);  // still up just before its 3 s
  world.StepSeconds(0.2 + slide + 0.1);
  EXPECT_NEAR(PanelY(), -Shown(), 0.5f);
}

TEST_F(TutorialTest, ANewTopTextReplacesTheOldAndRestartsItsTime) {
  tutorial->ShowTopText("First", 2);
  world.StepSeconds(1.5);
  tutorial->ShowTopText("Second", 2);
  EXPECT_EQ(View().topText->text, "Second");
  world.StepSeconds(1.5);  // the first text's slide-out would have started by now
  EXPECT_NEAR(PanelY(), Shown(), 0.5f);
  world.StepSeconds(0.5 + View().topPanelTweenSettings.duration + 0.1);
  EXPECT_NEAR(PanelY(), -Shown(), 0.5f);
}

TEST_F(TutorialTest, ATextShorterThanItsSlideTurnsBackAndEndsHidden) {
  tutorial->ShowTopText("Quick", 0.1f);
  float lowest = PanelY();
  for (int frame = 0; frame < 90; ++frame) {
    world.Step();
    lowest = std::min(lowest, PanelY());
  }
  // It came partway down, never all the way, and went back up out of sight.
  EXPECT_LT(lowest, -Shown() - 20);
  EXPECT_GT(lowest, Shown());
  EXPECT_NEAR(PanelY(), -Shown(), 0.5f);
}

TEST_F(TutorialTest, APauseKeepsTheTopTextOnScreen) {
  tutorial->ShowTopText("Overheat!", 1);
  world.StepSeconds(0.6);
  engine::Time::SetTimeScale(0);
  world.StepSeconds(3);
  EXPECT_NEAR(PanelY(), Shown(), 0.5f);
  engine::Time::SetTimeScale(1);
  world.StepSeconds(0.5 + View().topPanelTweenSettings.duration + 0.1);
  EXPECT_NEAR(PanelY(), -Shown(), 0.5f);
}

TEST_F(TutorialTest, APressOfThePointedAtButtonEndsTheStepOnce) {
  // A little view with two buttons: the one pointed at, and one locked while the step lasts.
  engine::SceneObject& v = world.world.Make("Shop", &world.canvas->GetTransform());
  v.SetActive(false);
  v.AddComponent<engine::RectTransform>()->SetSizeDelta({828, 1792});
  v.AddComponent<engine::Canvas>();
  auto view = v.AddComponent<Korvane::UI::UIView>();
  v.SetActive(true);
  engine::Button& target = MakeButton("Buy", v.GetTransform(), {0, -200});
  engine::Button& other = MakeButton("Play", v.GetTransform(), {0, 300});
  world.Step();

  int events = 0, callbacks = 0;
  tutorial->EventClick.Add([&] { ++events; });
  tutorial->LockView(*view, &target).OnClick([&] { ++callbacks; }).PointToButton(target, 0.5f, {0, 40});
  // Pointed at again before the press: the press still ends the step once.
  tutorial->PointToButton(target, 0.5f, {0, 40});
  EXPECT_FALSE(other.Interactable());
  EXPECT_TRUE(target.Interactable());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LockView view = Shop"));
  EXPECT_FALSE(View().hand->Owner().IsActiveSelf());
  world.StepSeconds(0.6);
  ASSERT_TRUE(View().hand->Owner().IsActiveSelf());
  engine::Vector3 tip = View().hand->GetTransform().Position();
  engine::Vector3 button = target.GetTransform().Position();
  EXPECT_NEAR(tip.x, button.x, 0.5f);
  EXPECT_NEAR(tip.y, button.y + 40, 0.5f);

  world.TapOn(*engine::RectTransform::Of(other.Owner()));
  EXPECT_EQ(events, 0);
  world.TapOn(*engine::RectTransform::Of(target.Owner()));
  EXPECT_EQ(events, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(other.Interactable());
  world.StepSeconds(0.5);
  EXPECT_FALSE(View().hand->Owner().IsActiveSelf());
  world.TapOn(*engine::RectTransform::Of(target.Owner()));
  EXPECT_EQ(events, 1);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialTest, AHintTextShownAgainAfterAnAnimatedHideIsVisible) {
  tutorial->ShowTextInCenter("Tap here", {1, 1, 1, 1}, 40);
  EXPECT_TRUE(View().textPanel->Owner().IsActiveSelf());
  tutorial->HideText(false);
  world.StepSeconds(0.3);
  EXPECT_FALSE(View().textPanel->Owner().IsActiveSelf());
  tutorial->ShowText("Again", engine::Vector2{0, 100}, {1, 1, 1, 1}, 40);
  EXPECT_TRUE(View().textPanel->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(View().textPanel->alpha, 1);
  EXPECT_EQ(View().hintText->text, "Again");
}

TEST_F(TutorialTest, TheHighlightCircleShrinksFadesAndHidesTheOverlay) {
  tutorial->ShowText("Look", engine::Vector2{0, 0}, {1, 1, 1, 1}, 40);
  tutorial->ShowRound({200, 400, 0}, 1, 0.6f, true);
  EXPECT_TRUE(View().round->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(View().round->GetTransform().LocalScale().x, 14);
  world.StepSeconds(0.65);
  EXPECT_NEAR(View().round->GetTransform().LocalScale().x, 1, 0.01f);
  EXPECT_NEAR(View().round->color.a, View().roundMaxAlpha, 0.01f);
  world.StepSeconds(View().hideDelay + View().hideDuration + 0.3);
  EXPECT_FALSE(View().round->Owner().IsActiveSelf());
  EXPECT_FALSE(View().textPanel->Owner().IsActiveSelf());
}

}  // namespace
