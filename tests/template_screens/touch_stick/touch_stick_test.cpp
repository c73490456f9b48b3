// The floating touch stick of the shipped template, as the game keeps it (enabled, invisible) and
// in full: the one-shot callbacks, the knob within its radius with a direction, an angle and a
// force, the spring back and the glide to the resting place, the finger that owns it, a resize
// while held, switching it off mid-touch, and fading in and out.

#include "template_screens/touch_stick/touch_stick_controller.h"

#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using vantor::test::TemplateScreensTest;

class TouchStickTest : public TemplateScreensTest {
 protected:
  void SetUp() override {
    TemplateScreensTest::SetUp();
    controller = menu->Create<Korvane::TouchStickController>();
    ASSERT_TRUE(controller->View());
    view = controller->View().Get();
    // As the bootstrapper leaves it at start-up, then as every level start sets it.
    view->SetEnable(false);
    view->SetVisible(false);
    world.Step(2);
    controller->SetEnable(true).SetVisible(false);
  }
  Vector3 Knob() const { return view->sprStick->GetTransform().LocalPosition(); }
  Vector3 Place() const { return view->GetTransform().LocalPosition(); }

  std::shared_ptr<Korvane::TouchStickController> controller;
  Korvane::TouchStickView* view = nullptr;
};

TEST_F(TouchStickTest, TheInvisibleCatcherRunsItsOneShotTouchCallbackOnce) {
  int touches = 0, releases = 0, events = 0;
  controller->OnTouch([&] { ++touches; }).OnRelease([&] { ++releases; });
  view->EventTouch.Add([&] { ++events; });
  world.StepSeconds(0.2);
  EXPECT_NEAR(view->sprStick->Alpha(), 0, 1e-4);
  EXPECT_NEAR(view->sprBackground->Alpha(), 0, 1e-4);
  Press(0, {100, 300});
  Release(0, {100, 300});
  Press(0, {-200, -100});
  Release(0, {-200, -100});
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(events, 2);
}

TEST_F(TouchStickTest, DraggingMovesTheKnobWithinItsRadius) {
  float r = view->radius;
  ASSERT_GT(r, 0);
  Press(0, {0, -200});
  // The stick's base went to the finger.
  EXPECT_NEAR(Place().x, 0, 1);
  EXPECT_NEAR(Place().y, -200, 1);
  EXPECT_TRUE(controller->IsTouched());
  // Three radii to the right: the knob stops at the radius.
  MoveTo(0, {3 * r, -200});
  EXPECT_NEAR(view->Distance(), r, 1e-3);
  EXPECT_NEAR(glm::length(controller->Direction()), 1, 1e-4);
  EXPECT_NEAR(controller->Force(), 1, 1e-4);
  EXPECT_NEAR(Knob().x, r, 1e-3);
  EXPECT_NEAR(controller->Angle(), 0, 1e-3);
  Release(0, {3 * r, -200});

  // Straight up, half a radius: angle 90, force one half.
  world.StepSeconds(1.0);
  Press(0, {0, 0});
  MoveTo(0, {0, r / 2});
  EXPECT_NEAR(controller->Angle(), 90, 1e-3);
  EXPECT_NEAR(controller->Force(), 0.5f, 1e-3);
  EXPECT_NEAR(controller->Direction().y, 0.5f, 1e-3);
  Release(0, {0, r / 2});
}

TEST_F(TouchStickTest, OnReleaseTheKnobSpringsBackAndTheStickGlidesHome) {
  float r = view->radius;
  Press(0, {200, 300});
  MoveTo(0, {200 + 2 * r, 300});
  Release(0, {200 + 2 * r, 300});
  // The release frame already took its step: from then on the knob keeps 1 - 4 × dt of its distance.
  float before = view->Distance();
  world.Step();
  float dt = engine::Time::DeltaTime();
  EXPECT_NEAR(view->Distance(), before * (1 - 4 * dt), 1e-3);
  EXPECT_NEAR(view->Distance() / before, 1 - 4.0f / 60, 1e-3);  // about 6.7 % a frame at 60 frames a second
  EXPECT_GT(Knob().x, 0);
  // The resting place: 20 % of the UI height up from the bottom, after 0.25 s.
  world.StepSeconds(0.3);
  EXPECT_NEAR(Place().x, 0, 1e-3);
  EXPECT_NEAR(Place().y, 0.2f * 1792 - 896, 1e-3);
  world.StepSeconds(2);
  EXPECT_LT(view->Distance(), 0.01f);
}

TEST_F(TouchStickTest, OnlyTheFingerThatPressedMovesOrReleasesIt) {
  float r = view->radius;
  int releases = 0;
  view->EventRelease.Add([&] { ++releases; });
  Press(0, {0, 0});
  Press(1, {300, 300});  // a second finger is ignored while the first is down
  EXPECT_NEAR(Place().x, 0, 1);
  MoveTo(1, {300 + r, 300});
  EXPECT_NEAR(view->Distance(), 0, 1e-4);
  Release(1, {300 + r, 300});
  EXPECT_EQ(releases, 0);
  EXPECT_TRUE(view->IsTouched());
  // A second finger first alone: the stick goes to that finger, not to the mouse's pointer.
  Release(0, {0, 0});
  EXPECT_EQ(releases, 1);
  world.StepSeconds(0.5);
  Press(2, {-300, 500});
  EXPECT_NEAR(Place().x, -300, 1);
  EXPECT_NEAR(Place().y, 500, 1);
  Release(2, {-300, 500});
}

TEST_F(TouchStickTest, AResizeWhileHeldWaitsForTheRelease) {
  world.StepSeconds(0.5);
  Press(0, {100, 100});
  world.Host().SetScreenSize({414, 800});
  world.StepSeconds(0.5);
  EXPECT_NEAR(Place().x, 100, 1);
  EXPECT_NEAR(Place().y, 100, 1);
  Release(0, {100, 100});
  world.StepSeconds(0.5);
  // The new screen is 1792 units tall still; the stick rests at 20 % of it.
  EXPECT_NEAR(Place().y, 0.2f * resize->Height() - resize->Height() / 2, 1e-3);
  // A resize with no finger down sends it home at once.
  view->SetStickOffset(0.5f);
  world.StepSeconds(0.5);
  EXPECT_NEAR(Place().y, 0, 1e-3);
  EXPECT_FLOAT_EQ(controller->StickOffset(), 0.5f);
}

TEST_F(TouchStickTest, SwitchingItOffMidTouchEndsTheTouchWithoutARelease) {
  float r = view->radius;
  int releases = 0;
  view->EventRelease.Add([&] { ++releases; });
  Press(0, {0, 0});
  MoveTo(0, {r, 0});
  controller->SetEnable(false);
  EXPECT_FALSE(view->IsTouched());
  EXPECT_EQ(Knob(), Vector3(0));
  world.Step();
  EXPECT_EQ(Knob(), Vector3(0));  // nothing is left to spring back
  Release(0, {r, 0});
  EXPECT_EQ(releases, 0);
  // While off it ignores touches altogether.
  Press(0, {0, 0});
  EXPECT_FALSE(view->IsTouched());
  Release(0, {0, 0});
}

TEST_F(TouchStickTest, ShowAndHideFadeTheWholeStick) {
  engine::Widget& w = *view->Widget();
  controller->SetVisible(true);
  world.StepSeconds(0.2);
  EXPECT_NEAR(view->sprStick->Alpha(), view->maxAlpha, 1e-4);
  w.SetAlpha(0);
  controller->Show();
  world.StepSeconds(0.5);
  EXPECT_NEAR(w.Alpha(), 1, 1e-4);
  controller->Hide();
  world.StepSeconds(0.5);
  EXPECT_NEAR(w.Alpha(), 0, 1e-4);
  // Hidden again before the delayed fade-in came: it stays hidden.
  controller->Show();
  world.StepSeconds(0.1);
  controller->Hide();
  world.StepSeconds(0.5);
  EXPECT_NEAR(w.Alpha(), 0, 1e-4);
  EXPECT_FALSE(view->IsVisible());
}

TEST_F(TemplateScreensTest, AStickWithoutARadiusGivesNoForceAndSaysSo) {
  auto controller = menu->Create<Korvane::TouchStickController>();
  Korvane::TouchStickView& view = *controller->View();
  view.radius = 0;
  world.Step(2);
  engine::LogCapture log;
  Press(0, {0, 0});
  MoveTo(0, {200, 0});
  MoveTo(0, {200, 200});
  EXPECT_EQ(controller->Direction(), Vector2(0, 0));
  EXPECT_EQ(controller->Force(), 0);
  EXPECT_FALSE(std::isnan(view.sprStick->GetTransform().LocalPosition().x));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no radius"));
  Release(0, {200, 200});
}

}  // namespace
