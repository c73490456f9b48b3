// The template button: press and release scales in game time, five events, the disabled look that
// ignores every message, the loading look that blocks nothing, the caption, and the toolkit button
// whose own look it takes over.

#include "template_screens/kit/ui_button_trigger.h"

#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget_button.h"
#include "engine/widgets/widget_button_scale.h"
#include "template_screens/template_screens_fixture.h"

namespace {

using engine::Vector2;
using vantor::test::TemplateScreensTest;

// Builds a child of the root carrying a widget, the toolkit's button and scale tween and the
// trigger under test, then drives it with touches at the root's centre. Five handlers append to
// one list, so a test checks which events came and in what order, while stepping the world moves
// the scale tween. Setup assembles the object inactive and activates it once the tween target is
// set, and the handlers come last. The list is not cleared within a test, so each comparison
// covers everything heard since setup.
class UIButtonTriggerTest : public TemplateScreensTest {
 protected:
  void SetUp() override {
    TemplateScreensTest::SetUp();
    engine::SceneObject& o = world.Make("Button", &root->GetTransform());
    o.SetActive(false);
    widget = o.AddComponent<engine::Widget>().Get();
    widget->SetWidth(300);
    widget->SetHeight(120);
    widget->catchTouches = true;
    toolkitButton = o.AddComponent<engine::WidgetButton>().Get();
    scaleTween = o.AddComponent<engine::WidgetButtonScale>().Get();
    // The toolkit's scale tween works on a picture inside, the trigger on the button itself.
    scaleTween->tweenTarget = engine::Ref<engine::Transform>(&world.Make("Visual", &o.GetTransform()).GetTransform());
    button = o.AddComponent<Korvane::UIButtonTrigger>().Get();
    o.SetActive(true);
    // Each handler captures its event's pointer by value, since the loop variable has moved on by
    // the time the event fires.
    for (auto* e : {&button->EventOver, &button->EventOut, &button->EventDown, &button->EventUp, &button->EventClick}) {
      engine::Event<>* ev = e;
      ev->Add([this, ev] { heard.push_back(Name(ev)); });
    }
  }
  // Tells events apart by address, so a pointer matching none of the first four reads as "click".
  std::string Name(engine::Event<>* e) const {
    if (e == &button->EventOver) return "over";
    if (e == &button->EventOut) return "out";
    if (e == &button->EventDown) return "down";
    if (e == &button->EventUp) return "up";
    return "click";
  }
  // Reads the x scale of the button's own transform. The toolkit tween works on the child, so a
  // change seen here is the trigger's.
  float Scale() const { return button->GetTransform().LocalScale().x; }

  engine::Widget* widget = nullptr;
  engine::WidgetButton* toolkitButton = nullptr;
  engine::WidgetButtonScale* scaleTween = nullptr;
  Korvane::UIButtonTrigger* button = nullptr;
  std::vector<std::string> heard;
};

TEST_F(UIButtonTriggerTest, APressShrinksAndARaiseGrowsBackInGameTime) {
  // The toolkit button on the same object was left nothing to tint.
  EXPECT_EQ(toolkitButton->TweenTarget(), nullptr);
  Press(0, {0, 0});
  world.StepSeconds(0.2);
  EXPECT_NEAR(Scale(), 0.9f, 1e-4);
  // A release while the press tween still runs takes over from where the scale stands.
  Release(0, {0, 0});
  // Two frames are enough to leave 0.9 but not to reach 1, which shows the release starts from the
  // current scale instead of jumping.
  world.Step(2);
  float midway = Scale();
  EXPECT_GT(midway, 0.9f);
  EXPECT_LT(midway, 1.0f);
  world.StepSeconds(0.3);
  EXPECT_NEAR(Scale(), 1, 1e-4);
  // A touch has no hover of its own: "over" arrives with the press, and "out" follows the click
  // once the finger is gone.
  EXPECT_EQ(heard, (std::vector<std::string>{"over", "down", "up", "click", "out"}));
  // Paused, the press tween stands still.
  engine::Time::SetTimeScale(0);
  Press(0, {0, 0});
  // The same 0.2 s that brought the scale to 0.9 above leaves it at 1 here.
  world.StepSeconds(0.2);
  EXPECT_NEAR(Scale(), 1, 1e-4);
  // The time scale is set through a static call, not on this world, so the test puts it back to 1
  // itself.
  engine::Time::SetTimeScale(1);
  Release(0, {0, 0});
}

TEST_F(UIButtonTriggerTest, DisabledIgnoresEverythingLoadingBlocksNothing) {
  engine::SceneObject& spinner = world.Make("Spinner", &button->GetTransform());
  auto spin = spinner.AddComponent<engine::Widget>();
  engine::SceneObject& iconObject = world.Make("Icon", &button->GetTransform());
  button->preloader = engine::Ref<engine::Component>(spin.Get());
  button->icon = iconObject.AddComponent<engine::SpriteWidget>();

  button->SetIsDisabled(true);
  EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
  EXPECT_FALSE(scaleTween->IsEnabled());
  // This full press and release must leave the list empty, so the later comparison holds only what
  // the loading button heard.
  Press(0, {0, 0});
  world.StepSeconds(0.2);
  Release(0, {0, 0});
  EXPECT_TRUE(heard.empty());
  EXPECT_NEAR(Scale(), 1, 1e-4);

  // Enabling restores full alpha and the toolkit tween; loading then swaps the icon for the
  // spinner without touching either.
  button->SetIsDisabled(false);
  button->SetIsLoading(true);
  EXPECT_FLOAT_EQ(widget->Alpha(), 1);
  EXPECT_TRUE(scaleTween->IsEnabled());
  EXPECT_TRUE(spinner.IsActiveSelf());
  EXPECT_FALSE(iconObject.IsActiveSelf());
  Press(0, {0, 0});
  world.StepSeconds(0.2);
  EXPECT_NEAR(Scale(), 0.9f, 1e-4);
  EXPECT_EQ(heard, (std::vector<std::string>{"over", "down"}));
  // Disabled while held down: no release will come, so it grows back now.
  button->SetIsDisabled(true);
  world.StepSeconds(0.3);
  EXPECT_NEAR(Scale(), 1, 1e-4);
  Release(0, {0, 0});
  // Still just "over" and "down": the release reaches a disabled button and adds no up, click or
  // out.
  EXPECT_EQ(heard.size(), 2u);
  // The button is still disabled here, so the swap back to the icon does not depend on its being
  // enabled.
  button->SetIsLoading(false);
  EXPECT_FALSE(spinner.IsActiveSelf());
  EXPECT_TRUE(iconObject.IsActiveSelf());
}

TEST_F(UIButtonTriggerTest, WithoutAnimationTheEventsComeAndTheScaleStays) {
  button->isAnimate = false;
  scaleTween->SetEnabled(false);
  Press(0, {0, 0});
  world.StepSeconds(0.2);
  // With animation on, 0.2 s is enough to reach 0.9, so a scale of 1 means no tween ran.
  EXPECT_NEAR(Scale(), 1, 1e-4);
  Release(0, {0, 0});
  EXPECT_EQ(heard, (std::vector<std::string>{"over", "down", "up", "click", "out"}));
}

TEST_F(UIButtonTriggerTest, TheCaptionIsTheLabelsText) {
  // Without a label the caption reads as empty; only setting it is expected to warn.
  EXPECT_EQ(button->Caption(), "");
  engine::LogCapture log;
  button->SetCaption("PLAY");
  // The name between the backquotes is the scene object's, given in the setup.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Button `Button` has no assigned label!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ButtonTrigger]"));
  engine::SceneObject& caption = world.Make("Caption", &button->GetTransform());
  button->label = caption.AddComponent<engine::LabelWidget>();
  // Set again because the first call had no label to write to.
  button->SetCaption("PLAY");
  EXPECT_EQ(button->Caption(), "PLAY");
  EXPECT_EQ(button->label->Text(), "PLAY");
}

TEST_F(UIButtonTriggerTest, ActiveAndScaleAndAlphaReachTheButtonsObject) {
  button->SetScale(1.5f);
  // One number sets all three axes, z included.
  EXPECT_EQ(button->GetTransform().LocalScale(), engine::Vector3(1.5f));
  EXPECT_FLOAT_EQ(button->Scale(), 1.5f);
  button->SetAlpha(0.3f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 0.3f);
  button->SetActive(false);
  EXPECT_FALSE(button->Active());
  EXPECT_FALSE(button->Owner().IsActiveSelf());
}

}  // namespace
