// The transition cover on its shipped template: created hidden under the game's canvas, one-shot
// completions that run once and in order, a hide asked for while hidden that waits for the next
// one, the background put back after each hide, and the spinner stepping in game time.

#include "screens/transition/transition_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/transition/preloader_view.h"
#include "screens/transition/transition_view.h"
#include "screens/screens_world.h"

namespace {

using Korvane::TransitionController;
using Korvane::UI::TransitionView;

class TransitionTest : public ::testing::Test {
 protected:
  vantor::test::ScreensContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::shared_ptr<TransitionController> controller = world.menu->Create<TransitionController>();
  std::vector<std::string> order;

  TransitionView& View() { return *controller->View(); }
  void TearDown() override {
    for (const auto& m : log.Messages())
      if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
  }
};

TEST_F(TransitionTest, IsCreatedHiddenUnderTheGameCanvas) {
  ASSERT_TRUE(controller->View());
  EXPECT_EQ(View().Owner().Parent(), &world.canvas->Owner());
  EXPECT_TRUE(View().IsHidden());
  EXPECT_FALSE(View().Owner().IsActiveSelf());
  EXPECT_FALSE(controller->isVisible());
  controller->Show(true);
  EXPECT_TRUE(controller->isVisible());
  EXPECT_TRUE(View().IsVisible());
  EXPECT_FLOAT_EQ(View().CanvasGroup()->alpha, 1);
}

TEST_F(TransitionTest, AnInstantShowRunsTheEventThenTheCallbackOnceInsideTheCall) {
  controller->EventShowComplete.Add([&] { order.push_back("event"); });
  controller->OnShowComplete([&] { order.push_back("callback"); }).Show(true);
  EXPECT_EQ(order, (std::vector<std::string>{"event", "callback"}));
  controller->Hide(true);
  controller->Show(true);
  EXPECT_EQ(order, (std::vector<std::string>{"event", "callback", "event"}));
}

TEST_F(TransitionTest, AnAnimatedShowAndHideCompleteInRealTimeAlsoWhilePaused) {
  engine::Time::SetTimeScale(0);
  controller->OnShowComplete([&] { order.push_back("shown"); }).Show(false);
  EXPECT_TRUE(View().IsShowing());
  world.StepSeconds(0.2);
  EXPECT_TRUE(order.empty());
  EXPECT_GT(View().CanvasGroup()->alpha, 0.2f);
  EXPECT_LT(View().CanvasGroup()->alpha, 1);
  world.StepSeconds(0.2);
  EXPECT_EQ(order, (std::vector<std::string>{"shown"}));
  EXPECT_TRUE(View().IsVisible());

  controller->OnHideComplete([&] { order.push_back("hidden"); }).Hide(false);
  world.StepSeconds(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"shown", "hidden"}));
  EXPECT_TRUE(View().IsHidden());
  EXPECT_FALSE(View().Owner().IsActiveSelf());
  engine::Time::SetTimeScale(1);
}

TEST_F(TransitionTest, AHideWhileHiddenLeavesItsCallbackForTheNextFinishedHide) {
  controller->OnHideComplete([&] { order.push_back("hidden"); }).Hide();
  world.StepSeconds(1);
  EXPECT_TRUE(order.empty());
  controller->Show(true);
  controller->Hide(true);
  EXPECT_EQ(order, (std::vector<std::string>{"hidden"}));
}

TEST_F(TransitionTest, TwoShowsRaiseTheViewEventTwiceButTheCallbackOnce) {
  int viewEvents = 0;
  View().EventShowComplete.Add([&] { ++viewEvents; });
  controller->Show(false);
  controller->OnShowComplete([&] { order.push_back("callback"); }).Show(false);
  world.StepSeconds(0.5);
  EXPECT_EQ(viewEvents, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"callback"}));
  // A finished hide takes both pairs of handlers away again.
  controller->Hide(true);
  controller->Show(true);
  EXPECT_EQ(viewEvents, 3);
}

TEST_F(TransitionTest, AFinishedHidePutsTheBackgroundAndPanelBack) {
  engine::Color original = View().background->color;
  std::string sprite = View().background->sprite;
  controller->Show(true);
  controller->SetBackgroundColor({1, 0, 0, 1}).SetBackgroundSprite("ui/panel").ShowAnimationPanel(false);
  EXPECT_EQ(View().background->color, engine::Color(1, 0, 0, 1));
  EXPECT_FALSE(View().animationPanel->IsActiveSelf());
  controller->Hide(true);
  EXPECT_EQ(View().background->color, original);
  EXPECT_EQ(View().background->sprite, sprite);
  EXPECT_TRUE(View().animationPanel->IsActiveSelf());
}

TEST_F(TransitionTest, TheSpinnerStepsBackwardsRoundItsRingInGameTime) {
  controller->Show(true);
  Korvane::UI::PreloaderView& spinner = *View().preloader;
  ASSERT_EQ(spinner.Items().size(), 8u);
  // The first dot is the brightest, each next one dimmer: fadeTime / (i + 1).
  EXPECT_FLOAT_EQ(spinner.Items()[0].time, 0.25f);
  EXPECT_FLOAT_EQ(spinner.Items()[3].time, 0.0625f);
  // The dots sit round a ring of the spinner's radius, a quarter turn apart every two.
  world.Step();
  for (const auto& item : spinner.Items()) {
    engine::Vector2 at = engine::RectTransform::Of(item.sprite->Owner())->AnchoredPosition();
    EXPECT_NEAR(std::hypot(at.x, at.y), spinner.radius, 0.01f);
  }
  engine::Vector2 third = engine::RectTransform::Of(spinner.Items()[2].sprite->Owner())->AnchoredPosition();
  EXPECT_NEAR(third.x, 0, 0.01f);
  EXPECT_NEAR(third.y, spinner.radius, 0.01f);
  std::vector<int> lit;
  for (int frame = 0; frame < 60; ++frame) {
    int before = spinner.NextIndex();
    world.Step();
    if (spinner.NextIndex() != before) lit.push_back(spinner.NextIndex());
  }
  // Every 0.125 s (7.5 frames) the light moves one dot backwards: 7, 6, 5, ...
  ASSERT_GE(lit.size(), 7u);
  EXPECT_EQ(lit[0], 7);
  EXPECT_EQ(lit[1], 6);
  EXPECT_EQ(lit[6], 1);
  engine::Time::SetTimeScale(0);
  int held = spinner.NextIndex();
  world.StepSeconds(1);
  EXPECT_EQ(spinner.NextIndex(), held);
  engine::Time::SetTimeScale(1);
}

TEST_F(TransitionTest, TheSpinnerCanBeShownAndHiddenAtOnce) {
  controller->Show(true);
  controller->ShowPreloaderImmediately(false);
  EXPECT_FALSE(View().preloader->Owner().IsActiveSelf());
  controller->ShowPreloader(true);
  EXPECT_TRUE(View().preloader->Owner().IsActiveSelf());
}

TEST_F(TransitionTest, RemovingTheControllerDestroysTheView) {
  engine::Ref<TransitionView> view = controller->View();
  world.menu->DestroyController<TransitionController>();
  world.Step();
  EXPECT_FALSE(view);
}

}  // namespace
