// The lobby of the first level's tutorial: a showing reads the level and arms the touch stick, the
// tutorial's hand switch and a re-show soon after a hide, the settings button, and the two hint
// hands: the drag hand's steering (limited from above only) and the tap hand's endless loop.

#include "template_screens/lobby/lobby_controller.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/lobby/tutorial_drag_to_move.h"
#include "template_screens/lobby/tutorial_tap_to_play.h"
#include "template_screens/template_popups_fixture.h"
#include "template_screens/touch_stick/touch_stick_controller.h"
#include "template_screens/touch_stick/touch_stick_view.h"

namespace {

using engine::Vector3;
using vantor::test::TemplatePopupsTest;

class LobbyTest : public TemplatePopupsTest {
 protected:
  void SetUp() override {
    TemplatePopupsTest::SetUp();
    stick = menu->Create<Korvane::TouchStickController>();
    lobby = menu->Create<Korvane::LobbyController>();
    ASSERT_TRUE(lobby->View());
    view = lobby->View().Get();
    world.Step();
  }

  std::shared_ptr<Korvane::TouchStickController> stick;
  std::shared_ptr<Korvane::LobbyController> lobby;
  Korvane::LobbyView* view = nullptr;
};

TEST_F(LobbyTest, TheTutorialsRoadShowsOneHandAtATimeAndAReShowTakesOverTheHide) {
  Korvane::SaveBox box;
  box.displayLevelIndex = 3;
  Korvane::SaveBoxLoader::Write(box);
  EXPECT_FALSE(lobby->isVisible());

  // Level start on the first level: the drag hand only.
  lobby->ShowDragTutorial(true).ShowTapTutorial(false).Show();
  EXPECT_TRUE(lobby->isVisible());
  EXPECT_EQ(view->lblLevel->Text(), "Level 3");
  EXPECT_TRUE(view->tutorialDrag->IsActiveSelf());
  EXPECT_FALSE(view->tutorialTap->IsActiveSelf());
  // The stick catches touches, unseen.
  EXPECT_TRUE(stick->View()->IsEnabled());
  world.StepSeconds(0.6);
  EXPECT_NEAR(view->Alpha(), 1, 1e-4);
  EXPECT_EQ(view->top->GetTransform().LocalPosition(), view->TopShown());
  EXPECT_EQ(view->bottom->GetTransform().LocalPosition(), view->BottomShown());
  // The bottom bar rests 20 units past the view's bottom edge, the top one 10 past its top.
  float hv = static_cast<float>(view->Widget()->Height());
  EXPECT_FLOAT_EQ(view->BottomShown().y - view->bottom->Height() / 2.0f, -hv / 2 - 20);
  EXPECT_FLOAT_EQ(view->TopShown().y + view->top->Height() / 2.0f, hv / 2 + 10);

  // The first swipe hides it; 0.2 s later it comes back with the tap hand, in mid-hide.
  lobby->Hide();
  world.StepSeconds(0.2);
  EXPECT_TRUE(lobby->isVisible());
  lobby->ShowDragTutorial(false).ShowTapTutorial(true).Show();
  world.StepSeconds(0.6);
  EXPECT_TRUE(lobby->isVisible());
  EXPECT_NEAR(view->Alpha(), 1, 1e-4);
  EXPECT_FALSE(view->tutorialDrag->IsActiveSelf());
  EXPECT_TRUE(view->tutorialTap->IsActiveSelf());

  // The next tap hides it for good.
  lobby->Hide();
  world.StepSeconds(0.6);
  EXPECT_FALSE(lobby->isVisible());
  EXPECT_FALSE(view->Owner().IsActiveSelf());
}

TEST_F(LobbyTest, TheSettingsButtonHidesTheLobbyOnceForTwoShows) {
  lobby->Show();
  lobby->Show();
  world.StepSeconds(0.6);
  int heard = 0;
  view->EventSettings.Add([&] { ++heard; });
  Tap(*view->btnSettings);
  EXPECT_EQ(heard, 1);
  world.StepSeconds(0.6);
  EXPECT_FALSE(lobby->isVisible());
  // Its handlers are gone with the hide: a tap on the (now hidden) lobby does nothing more.
  view->btnSettings->OnClick();
  EXPECT_EQ(heard, 1);
}

TEST_F(LobbyTest, TheResizeKeepsTheBarsAtTheirPlaces) {
  world.Host().SetScreenSize({384, 896});
  world.Step(2);
  EXPECT_EQ(view->top->GetTransform().LocalPosition(), view->TopShown());
  EXPECT_EQ(view->bottom->GetTransform().LocalPosition(), view->BottomShown());
  world.Host().SetScreenSize({414, 896});
}

class DragHandTest : public TemplatePopupsTest {
 protected:
  /// A hand with its waypoints 100 units apart, the defaults otherwise.
  Korvane::TutorialDragToMove& MakeHand(int points) {
    engine::SceneObject& o = world.Make("Drag", &root->GetTransform());
    o.SetActive(false);
    o.AddComponent<engine::Widget>();
    hand = &world.Make("Hand", &o.GetTransform()).GetTransform();
    auto drag = o.AddComponent<Korvane::TutorialDragToMove>();
    drag->handPivot = engine::Ref<engine::Transform>(hand);
    for (int i = 0; i < points; ++i) {
      engine::Transform& p = world.Make("Point", &o.GetTransform()).GetTransform();
      p.SetLocalPosition({100.0f * static_cast<float>(i + 1), 0, 0});
      drag->wayPoints.push_back(engine::Ref<engine::Transform>(&p));
    }
    o.SetActive(true);
    return *drag;
  }
  engine::Transform* hand = nullptr;
};

TEST_F(DragHandTest, TheHandAcceleratesTowardsItsPointAndSwitchesWithinTheArriveDistance) {
  Korvane::TutorialDragToMove& drag = MakeHand(2);
  EXPECT_EQ(drag.Index(), 0);
  EXPECT_EQ(drag.CurrentPoint(), Vector3(100, 0, 0));
  // One step of 0.5 s: desired 12, steering min(12, 12) / 2 = 6, velocity 3, the hand 1.5 on.
  drag.Move(0.5f);
  EXPECT_NEAR(drag.Velocity().x, 3, 1e-5);
  EXPECT_NEAR(hand->LocalPosition().x, 1.5f, 1e-5);
  // It speeds up towards 12 units a second (a quarter of the gap each step) and never past it.
  float last = drag.Velocity().x;
  for (int i = 0; i < 10; ++i) {
    drag.Move(0.5f);
    EXPECT_GE(drag.Velocity().x, last);
    last = drag.Velocity().x;
  }
  EXPECT_NEAR(last, 12 * (1 - std::pow(0.75f, 11)), 1e-3);
  EXPECT_LE(last, 12);
  // It turns to the second point once within 50 units of the first, not before.
  while (drag.Index() == 0) {
    float before = std::abs(100 - hand->LocalPosition().x);
    drag.Move(0.5f);
    if (drag.Index() == 0) EXPECT_GE(std::abs(100 - hand->LocalPosition().x), 50) << "from " << before;
  }
  EXPECT_LT(std::abs(100 - hand->LocalPosition().x), 50);
  EXPECT_EQ(drag.CurrentPoint(), Vector3(200, 0, 0));
  // Past the last point it wraps to the first.
  while (drag.Index() == 1) drag.Move(0.5f);
  EXPECT_EQ(drag.Index(), 0);
}

TEST(TutorialDragToMove, TruncateLimitsEachComponentFromAboveOnly) {
  struct Case {
    Vector3 in;
    float max;
    Vector3 out;
  };
  for (const Case& c : {Case{{-30, 5, 12}, 12, {-30, 5, 12}}, Case{{30, 13, -1}, 12, {12, 12, -1}},
                        Case{{0, 0, 0}, -1, {-1, -1, -1}}})
    EXPECT_EQ(Korvane::TutorialDragToMove::Truncate(c.in, c.max), c.out);
}

TEST_F(DragHandTest, AHandWithoutAWaypointSaysSoAndStaysPut) {
  engine::LogCapture log;
  Korvane::TutorialDragToMove& drag = MakeHand(0);
  world.StepSeconds(0.5);
  EXPECT_FALSE(drag.IsEnabled());
  EXPECT_EQ(hand->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no waypoint"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TemplatePopupsTest, TheTapHandTapsRestsAndTapsAgainUntilItIsDestroyed) {
  engine::SceneObject& o = world.Make("Tap", &root->GetTransform());
  o.SetActive(false);
  o.AddComponent<engine::Widget>();
  engine::Transform& pivot = world.Make("Pivot", &o.GetTransform()).GetTransform();
  engine::SceneObject& w = world.Make("Wave", &o.GetTransform());
  auto wave = w.AddComponent<engine::SpriteWidget>();
  auto tap = o.AddComponent<Korvane::TutorialTapToPlay>();
  tap->handPivot = engine::Ref<engine::Transform>(&pivot);
  tap->handWave = wave;
  tap->rotationDuration = 0.5f;
  tap->fromRotation = {0, 0, 0};
  tap->toRotation = {0, 0, 20};
  tap->rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  tap->fromScale = {1, 1, 1};
  tap->toScale = {3, 3, 1};
  world.Step(2);
  EXPECT_FALSE(tap->IsLooping());  // the loop starts at the first activation
  o.SetActive(true);
  world.Step();
  ASSERT_TRUE(tap->IsLooping());
  world.StepSeconds(0.25);  // half way down
  EXPECT_NEAR(pivot.LocalEulerAngles().z, 10, 1.0);
  world.StepSeconds(0.5);  // half way back, the wave half grown and half faded
  EXPECT_NEAR(pivot.LocalEulerAngles().z, 10, 1.0);
  EXPECT_NEAR(w.GetTransform().LocalScale().x, 2, 0.15);
  EXPECT_NEAR(wave->Alpha(), 0.5, 0.08);
  world.StepSeconds(0.5);  // resting
  EXPECT_NEAR(pivot.LocalEulerAngles().z, 0, 0.5);
  // Hidden, it goes on tapping; the next showing finds it wherever the loop is.
  o.SetActive(false);
  world.StepSeconds(0.5);
  EXPECT_GT(pivot.LocalEulerAngles().z, 1);
  // Destroyed, its loop ends with it: nothing writes to the freed hand.
  engine::LogCapture log;
  engine::Destroy(&o);
  world.StepSeconds(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
