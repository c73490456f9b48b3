// The view base and its visibility state machine, walked with a recording of its events: the
// silent first hide, instant shows and hides inside the call, the real-time timeline of an animated
// show and hide (also at time scale 0), every transition of the state table, listeners that take
// over from a running show, and the start values the channels return to.

#include "screens/view/ui_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "screens/screens_world.h"

namespace {

using Korvane::UI::UIView;
using Korvane::UI::UIViewBehaviorType;
using Korvane::UI::VisibilityState;

class UIViewTest : public ::testing::Test {
 protected:
  /// A 600 x 400 view with a canvas, configured before it is created.
  UIView& MakeView(const std::function<void(UIView&)>& configure = {}) {
    engine::SceneObject& o = world.world.Make("View", &world.canvas->GetTransform());
    o.SetActive(false);
    o.AddComponent<engine::RectTransform>()->SetSizeDelta({600, 400});
    o.AddComponent<engine::Canvas>();
    o.AddComponent<engine::CanvasGroup>();
    auto view = o.AddComponent<UIView>();
    if (configure) configure(*view);
    o.SetActive(true);
    Record(*view);
    return *view;
  }
  void Record(UIView& view) {
    view.showBehavior.OnStart.Add([this] { events.push_back("show.start"); });
    view.showBehavior.OnFinished.Add([this] { events.push_back("show.finish"); });
    view.hideBehavior.OnStart.Add([this] { events.push_back("hide.start"); });
    view.hideBehavior.OnFinished.Add([this] { events.push_back("hide.finish"); });
  }
  static void Fade(UIView& v, float delay, float duration) {
    v.showBehavior.Animation.Fade.Enabled = true;
    v.showBehavior.Animation.Fade.StartDelay = delay;
    v.showBehavior.Animation.Fade.Duration = duration;
    v.hideBehavior.Animation.Fade.Enabled = true;
    v.hideBehavior.Animation.Fade.Duration = duration;
  }
  void SetUp() override {
    token = UIView::onUIViewAction().Add([this](UIView&, UIViewBehaviorType t) {
      events.push_back(std::string("notice.") + engine::Enums::NameOf(t));
    });
  }

  vantor::test::ScreensContent content;
  vantor::test::ScreensWorld world{content.Path()};
  std::vector<std::string> events;
  engine::EventToken token;
};

TEST_F(UIViewTest, TheFirstInstantHideIsSilentAndLaterInstantCallsReportInsideTheCall) {
  UIView& v = MakeView([](UIView& v) {
    Fade(v, 0, 0.3f);
    v.loopBehavior.Animation.Scale.Enabled = true;
    v.loopBehavior.Animation.Scale.From = v.loopBehavior.Animation.Scale.To = {1, 1, 1};
  });
  EXPECT_TRUE(v.IsVisible());
  EXPECT_FLOAT_EQ(v.VisibilityProgress(), 1);
  v.HideView(true);
  EXPECT_TRUE(v.IsHidden());
  EXPECT_FLOAT_EQ(v.VisibilityProgress(), 0);
  EXPECT_FALSE(v.Owner().IsActiveSelf());
  EXPECT_TRUE(events.empty());

  v.ShowView(true);
  EXPECT_EQ(events, (std::vector<std::string>{"show.start", "notice.Show", "show.finish", "notice.Loop"}));
  EXPECT_TRUE(v.IsVisible());
  EXPECT_FLOAT_EQ(v.CanvasGroup()->alpha, 1);
  events.clear();
  v.HideView(true);
  EXPECT_EQ(events, (std::vector<std::string>{"hide.start", "notice.Hide", "hide.finish"}));
  EXPECT_TRUE(v.IsHidden());
}

TEST_F(UIViewTest, AnAnimatedShowAndHideFollowTheRealTimeClockEvenWhilePaused) {
  UIView& v = MakeView([](UIView& v) { Fade(v, 0.2f, 0.3f); });
  v.HideView(true);
  engine::Time::SetTimeScale(0);
  double start = world.Now();
  v.ShowView(false);
  EXPECT_TRUE(v.IsShowing());
  EXPECT_EQ(events, (std::vector<std::string>{"notice.Show"}));
  double startedAt = -1, visibleAt = -1;
  float lastProgress = 0;
  while (world.Now() - start < 1 && visibleAt < 0) {
    world.Step();
    EXPECT_GE(v.VisibilityProgress(), lastProgress);
    lastProgress = v.VisibilityProgress();
    if (startedAt < 0 && events.size() > 1) startedAt = world.Now() - start;
    if (v.IsVisible()) visibleAt = world.Now() - start;
  }
  // OnStart once more than the 0.2 s delay has passed; Visible once the 0.5 s are over (the
  // routine notices on the frame after its last measure).
  EXPECT_GT(startedAt, 0.2);
  EXPECT_LT(startedAt, 0.2 + 2.5 / 60);
  EXPECT_GT(visibleAt, 0.5);
  EXPECT_LT(visibleAt, 0.5 + 3.5 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"notice.Show", "show.start", "show.finish"}));

  events.clear();
  start = world.Now();
  v.HideView(false);
  double hiddenAt = -1;
  while (world.Now() - start < 1 && hiddenAt < 0) {
    world.Step();
    if (v.IsHidden()) hiddenAt = world.Now() - start;
  }
  // The hide's 0.3 s, then 0.05 s more before the view counts as hidden.
  EXPECT_GT(hiddenAt, 0.35);
  EXPECT_LT(hiddenAt, 0.35 + 4.5 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"notice.Hide", "hide.start", "hide.finish"}));
  EXPECT_FALSE(v.Owner().IsActiveSelf());
  engine::Time::SetTimeScale(1);
}

TEST_F(UIViewTest, EachCallInEachStateDoesWhatTheStateTableSays) {
  UIView& v = MakeView([](UIView& v) { Fade(v, 0, 0.4f); });
  v.HideView(true);

  // NotVisible: a hide of an inactive view cannot start and changes nothing.
  v.HideView(false);
  EXPECT_TRUE(v.IsHidden());
  EXPECT_FALSE(v.Owner().IsActiveSelf());

  // Showing: another show only activates; the running show goes on to finish on time.
  v.ShowView(false);
  world.StepSeconds(0.2);
  v.ShowView(false);
  EXPECT_TRUE(v.IsShowing());
  world.StepSeconds(0.25);
  EXPECT_TRUE(v.IsVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"notice.Show", "show.start", "show.finish"}));

  // Visible: a show replays from the start values.
  events.clear();
  v.ShowView(false);
  EXPECT_TRUE(v.IsShowing());
  EXPECT_FLOAT_EQ(v.CanvasGroup()->alpha, 0);
  world.StepSeconds(0.2);

  // Showing: a hide jumps the show to Visible (its fade to the end) and starts hiding.
  v.HideView(false);
  EXPECT_TRUE(v.IsHiding());
  EXPECT_FLOAT_EQ(v.CanvasGroup()->alpha, 1);
  world.StepSeconds(0.2);
  EXPECT_TRUE(v.IsHiding());

  // Hiding: another hide changes nothing.
  v.HideView(false);
  EXPECT_TRUE(v.IsHiding());
  float alpha = v.CanvasGroup()->alpha;
  EXPECT_LT(alpha, 1);

  // Hiding: a show jumps the hide to its end (NotVisible, alpha 0), then shows from the start.
  v.ShowView(false);
  EXPECT_TRUE(v.IsShowing());
  EXPECT_FLOAT_EQ(v.CanvasGroup()->alpha, 0);
  world.StepSeconds(0.5);
  EXPECT_TRUE(v.IsVisible());
  EXPECT_FLOAT_EQ(v.CanvasGroup()->alpha, 1);

  // SetVisibility picks the call; setting a state sets the progress with it.
  v.SetVisibility(false, true);
  EXPECT_TRUE(v.IsHidden());
  v.SetVisibility(VisibilityState::Visible);
  EXPECT_FLOAT_EQ(v.VisibilityProgress(), 1);
  v.SetVisibilityProgress(3);
  EXPECT_FLOAT_EQ(v.VisibilityProgress(), 1);
}

TEST_F(UIViewTest, AShowOrHideWithNothingToAnimateAndNotInstantOnlyStopsTheOtherRoutine) {
  // No show channel; the hide fades.
  UIView& v = MakeView([](UIView& v) {
    v.hideBehavior.Animation.Fade.Enabled = true;
    v.hideBehavior.Animation.Fade.Duration = 0.4f;
  });
  v.HideView(true);
  ASSERT_FALSE(v.Owner().IsActiveSelf());

  // The object comes up, the state stays, nothing is raised.
  v.ShowView(false);
  EXPECT_TRUE(v.Owner().IsActiveSelf());
  EXPECT_TRUE(v.IsHidden());
  EXPECT_TRUE(events.empty());

  // A running hide is cut to its end, and no show follows.
  v.ShowView(true);
  events.clear();
  v.HideView(false);
  world.StepSeconds(0.1);
  ASSERT_TRUE(v.IsHiding());
  v.ShowView(false);
  EXPECT_TRUE(v.IsHidden());
  EXPECT_FLOAT_EQ(v.VisibilityProgress(), 0);
  EXPECT_FLOAT_EQ(v.CanvasGroup()->alpha, 0);
  EXPECT_TRUE(v.Owner().IsActiveSelf());
  world.StepSeconds(0.5);
  EXPECT_TRUE(v.IsHidden());
  EXPECT_EQ(events, (std::vector<std::string>{"notice.Hide", "hide.start"}));

  // Without a hide channel an animated hide leaves a shown view as it is.
  v.ShowView(true);
  v.hideBehavior.Animation.Fade.Enabled = false;
  v.HideView(false);
  EXPECT_TRUE(v.IsVisible());
  EXPECT_TRUE(v.Owner().IsActiveSelf());

  // InstantAnimation plays a behaviour instantly whatever the call asks.
  v.hideBehavior.InstantAnimation = true;
  v.HideView(false);
  EXPECT_TRUE(v.IsHidden());
  EXPECT_FALSE(v.Owner().IsActiveSelf());
}

TEST_F(UIViewTest, AListenerThatHidesTheViewAtTheEndOfItsShowIsNotUndone) {
  UIView& v = MakeView([](UIView& v) { Fade(v, 0, 0.2f); });
  v.HideView(true);
  // As the transition does: its show completion starts the level, which hides the cover.
  v.showBehavior.OnFinished.Add([&v] { v.HideView(true); });
  v.ShowView(true);
  EXPECT_TRUE(v.IsHidden());
  EXPECT_FALSE(v.Owner().IsActiveSelf());

  v.ShowView(false);
  world.StepSeconds(0.3);
  EXPECT_TRUE(v.IsHidden());
  EXPECT_FALSE(v.Owner().IsActiveSelf());
}

TEST_F(UIViewTest, AShowCutShortByDeactivationCanStartAgain) {
  UIView& v = MakeView([](UIView& v) { Fade(v, 0, 0.3f); });
  v.HideView(true);
  v.ShowView(false);
  world.StepSeconds(0.1);
  v.Owner().SetActive(false);
  EXPECT_TRUE(v.IsShowing());
  v.ShowView(false);
  world.StepSeconds(0.4);
  EXPECT_TRUE(v.IsVisible());
  EXPECT_EQ(events.back(), "show.finish");
}

TEST_F(UIViewTest, MovesRunAroundTheCustomStartPositionWhenAsked) {
  UIView& v = MakeView([](UIView& v) {
    v.useCustomStartAnchoredPosition = true;
    v.customStartAnchoredPosition = {0, 300, 0};
    v.showBehavior.Animation.Move.Enabled = true;
    v.showBehavior.Animation.Move.Direction = Korvane::UI::Direction::Left;
    v.showBehavior.Animation.Move.Duration = 0.2f;
    v.loopBehavior.Animation.Move.Enabled = true;
    v.loopBehavior.Animation.Move.By = {0, 10, 0};
    v.loopBehavior.Animation.Move.Duration = 0.4f;
  });
  engine::RectTransform& rect = *v.RectTransform();
  v.HideView(true);
  v.ShowView(false);
  // Left of the 828-unit canvas at the custom height: X = 414 + 600 * 0.5.
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -714);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 300);
  world.StepSeconds(0.3);
  EXPECT_TRUE(v.IsVisible());
  // The loop swings 10 either side of the custom position.
  float low = 1000, high = -1000;
  for (int frame = 0; frame < 90; ++frame) {
    world.Step();
    EXPECT_NEAR(rect.AnchoredPosition().x, 0, 0.01f);
    low = std::min(low, rect.AnchoredPosition().y);
    high = std::max(high, rect.AnchoredPosition().y);
  }
  EXPECT_NEAR(low, 290, 0.5f);
  EXPECT_NEAR(high, 310, 0.5f);
}

TEST_F(UIViewTest, StartValuesAreTakenAtCreationAndPutBackByTheResets) {
  UIView& v = MakeView([](UIView& v) {
    v.RectTransform()->SetAnchoredPosition({12, 34});
    v.GetTransform().SetLocalScale({2, 3, 4});
    v.GetComponent<engine::CanvasGroup>()->alpha = 0.5f;
  });
  EXPECT_EQ(v.startPosition, engine::Vector3(12, 34, 0));
  EXPECT_EQ(v.startScale, engine::Vector3(2, 3, 1));
  EXPECT_FLOAT_EQ(v.startAlpha, 0.5f);
  v.RectTransform()->SetAnchoredPosition({0, 0});
  v.GetTransform().SetLocalScale({1, 1, 1});
  v.GetComponent<engine::CanvasGroup>()->interactable = false;
  v.ResetToStartValues();
  EXPECT_EQ(v.RectTransform()->AnchoredPosition(), engine::Vector2(12, 34));
  EXPECT_EQ(v.GetTransform().LocalScale(), engine::Vector3(2, 3, 1));
  EXPECT_TRUE(v.GetComponent<engine::CanvasGroup>()->interactable);

  // The run's list of views holds the live ones only.
  ASSERT_FALSE(UIView::database().empty());
  EXPECT_EQ(UIView::database().back().Get(), &v);
  engine::Destroy(&v.Owner());
  world.Step();
  for (auto& view : UIView::database()) EXPECT_TRUE(view);
}

TEST_F(UIViewTest, ADelayedShowWaitsRealTimeAndEndsWithTheView) {
  UIView& v = MakeView([](UIView& v) { Fade(v, 0, 0.1f); });
  v.HideView(true);
  v.ShowView(0.5f);
  engine::Time::SetTimeScale(0);
  world.StepSeconds(0.4);
  EXPECT_TRUE(v.IsHidden());
  world.StepSeconds(0.3);
  EXPECT_TRUE(v.IsVisible() || v.IsShowing());
  engine::Time::SetTimeScale(1);
  // A pending delayed hide dies with its view.
  v.HideView(0.5f);
  engine::Destroy(&v.Owner());
  world.StepSeconds(1);
}

}  // namespace
