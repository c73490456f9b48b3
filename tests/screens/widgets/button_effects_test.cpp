// The press feel of buttons: shrink while held and spring back on real time, only for the primary
// pointer button, the click sound (or its override), and the short refusal of a second click that
// a hidden screen does not leave behind.

#include "screens/widgets/button_effects.h"

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/screens_world.h"

namespace {

using Korvane::UI::ButtonEffects;
using Korvane::UI::ButtonEffectTypeEnum;

class ButtonEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& o = world.world.Make("Button", &world.canvas->GetTransform());
    o.SetActive(false);
    rect = o.AddComponent<engine::RectTransform>().Get();
    rect->SetSizeDelta({300, 150});
    o.AddComponent<engine::Image>();
    button = o.AddComponent<engine::Button>();
    button->transition = engine::SelectableTransition::None;
    effects = o.AddComponent<ButtonEffects>();
    effects->effectType = ButtonEffectTypeEnum::Light;
    o.SetActive(true);
    world.Step();
  }
  float Scale() { return rect->GetTransform().LocalScale().x; }
  engine::Vector2 Centre() { return {207, 448}; }
  /// The clip of the play that a tap started, or "" when it started none.
  std::string TapSound() {
    int32_t last = -1;
    for (auto& [id, play] : world.soundManager->SourceMedia()) last = std::max(last, id);
    world.Tap(Centre());
    std::string clip;
    for (auto& [id, play] : world.soundManager->SourceMedia())
      if (id > last) clip = play.AudioClipName;
    return clip;
  }

  vantor::test::ScreensContent content;
  vantor::test::ScreensWorld world{content.Path()};
  engine::RectTransform* rect = nullptr;
  engine::Ref<engine::Button> button;
  engine::Ref<ButtonEffects> effects;
};

TEST_F(ButtonEffectsTest, ALightButtonShrinksWhileHeldAndSpringsBackWhenLetGo) {
  engine::Time::SetTimeScale(0);  // the press feel runs on real time: it works while paused
  world.In().PressTouch(0, Centre());
  world.StepSeconds(0.15);
  EXPECT_TRUE(effects->IsPointerDown());
  EXPECT_NEAR(Scale(), 0.95f, 0.001f);
  world.In().ReleaseTouch(0, Centre());
  world.Step();
  EXPECT_FALSE(effects->IsPointerDown());
  EXPECT_GT(Scale(), 0.95f);
  EXPECT_LT(Scale(), 1.0f);
  world.StepSeconds(0.25);
  EXPECT_NEAR(Scale(), 1, 0.001f);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(effects->pressedScale(), 0.95f);
  EXPECT_EQ(effects->backEase(), engine::Ease::OutBack);
  effects->effectType = ButtonEffectTypeEnum::Default;
  EXPECT_EQ(effects->pressedScale(), 0.9f);
  EXPECT_EQ(effects->backEase(), engine::Ease::OutElastic);
}

TEST_F(ButtonEffectsTest, ASecondaryPointerButtonChangesNothing) {
  engine::PointerEventData data;
  data.button = 1;
  effects->OnPointerDown(data);
  world.StepSeconds(0.2);
  EXPECT_FALSE(effects->IsPointerDown());
  EXPECT_FLOAT_EQ(Scale(), 1);
  data.button = 0;
  effects->OnPointerDown(data);
  EXPECT_TRUE(effects->IsPointerDown());
  // Nothing moves on a button that cannot be used, or with the animation switched off.
  effects->disableAnimation = true;
  effects->OnPointerUp(data);
  world.StepSeconds(0.2);
  EXPECT_NEAR(Scale(), 0.95f, 0.001f);
}

TEST_F(ButtonEffectsTest, AClickPlaysTheClickSoundOrItsOverride) {
  EXPECT_EQ(TapSound(), "button_click");
  effects->disableSound = true;
  EXPECT_EQ(TapSound(), "");
  effects->disableSound = false;
  effects->overrideClickSound = "coin";
  EXPECT_EQ(TapSound(), "coin");
}

TEST_F(ButtonEffectsTest, WithoutMultipleClicksTheButtonRestsForAWhileButNotWhileHidden) {
  effects->allowMultipleClicks = false;
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  world.Tap(Centre());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Interactable());
  world.Tap(Centre());
  EXPECT_EQ(clicks, 1);
  world.StepSeconds(0.2);
  EXPECT_TRUE(button->Interactable());
  world.Tap(Centre());
  EXPECT_EQ(clicks, 2);
  // The screen goes away during the rest: the button is usable when it comes back.
  button->Owner().SetActive(false);
  button->Owner().SetActive(true);
  EXPECT_TRUE(button->Interactable());
  EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
