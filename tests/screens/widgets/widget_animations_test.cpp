// The self-running widget animations: the letter ripple of an animated text (after its start
// delay, in game time, letters back to plain when stopped) and the endless turn-and-pulse.

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/screens_world.h"
#include "screens/widgets/animated_text.h"
#include "screens/widgets/rotate_and_scale.h"

namespace {

class WidgetAnimationsTest : public ::testing::Test {
 protected:
  vantor::test::ScreensContent content;
  vantor::test::ScreensWorld world{content.Path()};
};

TEST_F(WidgetAnimationsTest, AnAnimatedTextRipplesThroughItsLettersAndStopsClean) {
  engine::SceneObject& o = world.world.Make("Label", &world.canvas->GetTransform());
  o.SetActive(false);
  o.AddComponent<engine::RectTransform>()->SetSizeDelta({600, 120});
  auto text = o.AddComponent<engine::Text>();
  text->text = "FREE";
  auto animated = o.AddComponent<Korvane::UI::AnimatedText>();
  animated->autoStart = true;
  animated->startDelay = 0.5f;
  o.SetActive(true);

  auto anyLook = [&] {
    for (int i = 0; i < text->CharacterCount(); ++i) {
      engine::CharacterLook l = text->GetCharacterLook(i);
      if (l.overrideColor || l.scale != 1 || l.offset.y != 0) return true;
    }
    return false;
  };
  world.StepSeconds(0.4);
  EXPECT_FALSE(anyLook());
  world.StepSeconds(0.2);
  EXPECT_TRUE(anyLook());
  // The first letter hops first: by now it is up while the last is still at rest.
  EXPECT_GT(text->GetCharacterLook(0).offset.y, 0);
  EXPECT_FLOAT_EQ(text->GetCharacterLook(3).offset.y, 0);

  // Game time: a pause freezes the ripple.
  engine::Time::SetTimeScale(0);
  float held = text->GetCharacterLook(0).scale;
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(text->GetCharacterLook(0).scale, held);
  engine::Time::SetTimeScale(1);

  // It starts over after its loop delay.
  world.StepSeconds(2.5);
  EXPECT_TRUE(anyLook() || engine::Tweens::Count() > 0);

  o.SetActive(false);
  EXPECT_FALSE(anyLook());
  o.SetActive(true);
  world.StepSeconds(0.3);
  EXPECT_FALSE(anyLook());  // started again: waiting out its start delay
  animated->StopAnimate();
  world.StepSeconds(3);
  EXPECT_FALSE(anyLook());
}

TEST_F(WidgetAnimationsTest, ARotateAndScaleTurnsStepByStepUntilDisabled) {
  engine::SceneObject& o = world.world.Make("Burst", &world.canvas->GetTransform());
  o.SetActive(false);
  o.AddComponent<engine::RectTransform>();
  auto spin = o.AddComponent<Korvane::UI::RotateAndScale>();
  spin->rotateEase = engine::Ease::Linear;
  o.SetActive(true);
  world.StepSeconds(1.5);
  // Half-way through its second turn of -90 degrees: -135, or 225 as an angle.
  EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, 225, 1.5f);
  EXPECT_GT(o.GetTransform().LocalScale().x, 1);
  o.SetActive(false);
  float z = o.GetTransform().LocalEulerAngles().z;
  o.SetActive(true);
  spin->StopMove();
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalEulerAngles().z, z);
}

}  // namespace
