/*
 * Switches a list row and its two arrows on and off. The used flag and the object's active state
 * change together in SetIsUsed. Both arrows go through the static ShowIndicator, each with its own
 * tween handle, so fading one leaves the other alone.
 */
#include "template_screens/leaderboard/leadboard_row.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/tween_extensions.h"

namespace Korvane {

namespace {
constexpr float kFade = 0.25f;
}  // namespace

void LeadboardRow::Describe(engine::Fields<LeadboardRow>& f) {
  f.Edit("sprFlag", &LeadboardRow::sprFlag)
      .Edit("lblName", &LeadboardRow::lblName)
      .Edit("lblPlace", &LeadboardRow::lblPlace)
      .Edit("sprUp", &LeadboardRow::sprUp)
      .Edit("sprDown", &LeadboardRow::sprDown);
}

void LeadboardRow::OnCreate() {
  UIElement::OnCreate();
  SetIsUsed(false);
}

void LeadboardRow::SetIsUsed(bool aUsed) {
  _isActive = aUsed;
  Owner().SetActive(aUsed);
}

int LeadboardRow::Height() {
  engine::Ref<engine::Widget> w = Widget();
  return w ? w->Height() : 0;
}

// Y is rebuilt from the stored Position, not from the current y, so repeated calls do not add up:
// Position -240 with aY 100 gives -140 each time.
void LeadboardRow::SetScroll(float aY) {
  engine::Vector3 p = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({p.x, Position + aY, p.z});
}

void LeadboardRow::ShowIndicator(const engine::Ref<engine::SpriteWidget>& aSprite, engine::Tween& aTween, bool aShow) {
  if (!aSprite) return;
  // Stops an earlier fade-out, which could otherwise switch the arrow off after a new show.
  aTween.Kill();
  if (aShow) {
    aSprite->Owner().SetActive(true);
    aTween = SpriteTweenExtension::DoAlpha(*aSprite, 1, kFade).SetEase(engine::Ease::OutSine);
    return;
  }
  // The callback runs later and so holds its own copy; aSprite refers to a field of the row.
  engine::Ref<engine::SpriteWidget> sprite = aSprite;
  aTween = SpriteTweenExtension::DoAlpha(*aSprite, 0, kFade).SetEase(engine::Ease::OutSine).OnComplete([sprite] {
    if (sprite) sprite->Owner().SetActive(false);
  });
}

void LeadboardRow::ShowUpIndicator(bool aShow) { ShowIndicator(sprUp, _tweenUpIndicator, aShow); }

void LeadboardRow::ShowDownIndicator(bool aShow) { ShowIndicator(sprDown, _tweenDownIndicator, aShow); }

void LeadboardRow::HideIndicators() {
  _tweenUpIndicator.Kill();
  _tweenDownIndicator.Kill();
  if (sprUp) sprUp->Owner().SetActive(false);
  if (sprDown) sprDown->Owner().SetActive(false);
}

}  // namespace Korvane
