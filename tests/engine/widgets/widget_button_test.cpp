// The toolkit's button and scale-tween components: a click while enabled, the tint of the tween
// target by state in real time, a cleared target tinting nothing, and a scale that follows hover and
// press and comes back when the component is disabled.

#include "engine/widgets/widget_button.h"

#include "engine/scene/time.h"
#include "engine/widgets/widget_button_scale.h"
#include "widget_fixture.h"

namespace {

using engine::Color;
using engine::Vector3;
using vantor::test::WidgetTest;

TEST_F(WidgetTest, AButtonClicksAndTintsItsTargetEvenWhilePaused) {
  engine::Widget& w = Make("Button", {200, 100});
  w.catchTouches = true;
  auto button = w.Owner().AddComponent<engine::WidgetButton>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  engine::Time::SetTimeScale(0);
  Press(0, {0, 0});
  world.StepSeconds(0.3);
  EXPECT_EQ(w.Tint(), button->pressed);
  Release(0, {0, 0});
  world.StepSeconds(0.3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(w.Tint(), Color::White());
  engine::Time::SetTimeScale(1);

  button->SetIsEnabled(false);
  world.StepSeconds(0.3);
  EXPECT_EQ(w.Tint(), button->disabledColor);
  Tap(0, {0, 0});
  EXPECT_EQ(clicks, 1);

  // Without a tween target the button tints nothing, and its old target is left white.
  button->SetIsEnabled(true);
  button->SetTweenTarget(nullptr);
  EXPECT_EQ(w.Tint(), Color::White());
  Press(0, {0, 0});
  world.StepSeconds(0.3);
  EXPECT_EQ(w.Tint(), Color::White());
  Release(0, {0, 0});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, AScaleComponentFollowsTheFingerAndGivesTheScaleBackWhenDisabled) {
  engine::Widget& w = Make("Button", {200, 100});
  w.catchTouches = true;
  w.GetTransform().SetLocalScale(Vector3(2));
  auto scale = w.Owner().AddComponent<engine::WidgetButtonScale>();
  Press(0, {0, 0});
  world.StepSeconds(0.3);
  EXPECT_NEAR(w.GetTransform().LocalScale().x, 2 * 1.05f, 1e-4);
  scale->SetEnabled(false);
  EXPECT_NEAR(w.GetTransform().LocalScale().x, 2, 1e-4);
  Release(0, {0, 0});
  Press(0, {0, 0});
  world.StepSeconds(0.3);
  EXPECT_NEAR(w.GetTransform().LocalScale().x, 2, 1e-4);
  Release(0, {0, 0});
}

}  // namespace
