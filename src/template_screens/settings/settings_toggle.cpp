/*
 * Turns a stored bool into a look: the value picks On or Off, the table gives that state's
 * numbers, and UpdateVisual applies them to whichever of the track, icon and knob widgets are set.
 * Taps travel the other way, from the trigger's click to EventChange, and leave the value
 * untouched. The two setters differ only in whether UpdateVisual jumps or tweens, and both paths
 * kill the running tweens first, so that an older one cannot overwrite the newer look.
 */
#include "template_screens/settings/settings_toggle.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/kit/tween_extensions.h"
#include "template_screens/kit/ui_button_trigger.h"

namespace Korvane {

namespace {
constexpr float kDuration = 0.25f;
constexpr float kKnobY = -2;
}  // namespace

void SettingsToggle::StateItem::Describe(engine::Fields<StateItem>& f) {
  f.Edit("state", &StateItem::state)
      .Edit("togglePosition", &StateItem::togglePosition)
      .Edit("backgroundAlpha", &StateItem::backgroundAlpha)
      .Edit("iconSpriteName", &StateItem::iconSpriteName);
}

void SettingsToggle::Describe(engine::Fields<SettingsToggle>& f) {
  f.Edit("sprBackground", &SettingsToggle::sprBackground)
      .Edit("sprIcon", &SettingsToggle::sprIcon)
      .Edit("sprToggle", &SettingsToggle::sprToggle)
      .Edit("states", &SettingsToggle::states);
}

void SettingsToggle::OnCreate() {
  UIElement::OnCreate();
  _trigger = GetComponent<UIButtonTrigger>();
  if (_trigger) _trigger->EventClick.Add(this, &SettingsToggle::ClickHandler);
}

void SettingsToggle::OnDestroy() {
  if (_trigger) _trigger->EventClick.Remove(this, &SettingsToggle::ClickHandler);
  _tweenBackgroundAlpha.Kill();
  _tweenTogglePosition.Kill();
}

void SettingsToggle::ClickHandler() { EventChange.Raise(*this); }

void SettingsToggle::SetValueNow(bool aValue) {
  _value = aValue;
  UpdateVisual(false);
}

void SettingsToggle::SetValue(bool aValue) {
  _value = aValue;
  UpdateVisual(true);
}

SettingsToggle::StateItem SettingsToggle::GetState(State aState) const {
  for (const StateItem& item : states)
    if (item.state == aState) return item;
  // A state that is not in the table keeps the defaults of StateItem, but carries the state that
  // was asked for instead of the default On.
  StateItem none;
  none.state = aState;
  return none;
}

void SettingsToggle::UpdateVisual(bool aAnimate) {
  StateItem item = GetState(_value ? State::On : State::Off);
  // The icon swaps at once in both modes; only the track and the knob are tweened.
  if (sprIcon) {
    sprIcon->SetSpriteName(item.iconSpriteName);
    // A sprite without a name would draw a flat rectangle: no name is no icon.
    sprIcon->Owner().SetActive(!item.iconSpriteName.empty());
  }
  // Only x comes from the table: a togglePosition of 30 puts the knob at (30, -2, 0).
  engine::Vector3 knob{item.togglePosition, kKnobY, 0};
  if (!aAnimate) {
    _tweenBackgroundAlpha.Kill();
    _tweenTogglePosition.Kill();
    if (sprBackground) sprBackground->SetAlpha(item.backgroundAlpha);
    if (sprToggle) sprToggle->GetTransform().SetLocalPosition(knob);
    return;
  }
  _tweenBackgroundAlpha.Kill();
  _tweenTogglePosition.Kill();
  if (sprBackground)
    _tweenBackgroundAlpha = SpriteTweenExtension::DoAlpha(*sprBackground, item.backgroundAlpha, kDuration).SetUnscaled();
  if (sprToggle)
    _tweenTogglePosition =
        SpriteTweenExtension::DoPosition(*sprToggle, knob, kDuration).SetEase(engine::Ease::OutSine).SetUnscaled();
}

}  // namespace Korvane
