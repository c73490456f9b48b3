/*
 * Passes the toolkit's press, click and hover calls on as events and keeps the button's look in
 * step with its flags. SetIsDisabled and SetIsLoading store their flag and then call UpdateVisual,
 * which works out the whole look again from both flags. Methods that need the cached transform or
 * widget call Initialize first, so they also work before the creation hook has run. Press and
 * release scaling both go through ScaleTo and its single tween.
 */
#include "template_screens/kit/ui_button_trigger.h"

#include "common/log/a_debug.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_button.h"
#include "engine/widgets/widget_button_scale.h"

namespace Korvane {

namespace {
constexpr float kPressedScale = 0.9f;
constexpr float kPressDuration = 0.1f;
constexpr float kReleaseDuration = 0.25f;
constexpr float kDisabledAlpha = 0.5f;
}  // namespace

void UIButtonTrigger::Describe(engine::Fields<UIButtonTrigger>& f) {
  f.Edit("isAnimate", &UIButtonTrigger::isAnimate)
      .Edit("label", &UIButtonTrigger::label)
      .Edit("preloader", &UIButtonTrigger::preloader)
      .Edit("icon", &UIButtonTrigger::icon);
}

void UIButtonTrigger::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  _t = engine::Ref<engine::Transform>(&GetTransform());
  _widget = GetComponent<engine::Widget>();
  // The toolkit button then has nothing of its own to tint or scale.
  if (auto button = GetComponent<engine::WidgetButton>()) button->SetTweenTarget(nullptr);
}

void UIButtonTrigger::SetIsDisabled(bool aValue) {
  Initialize();
  bool wasDisabled = _isDisabled;
  _isDisabled = aValue;
  // A button disabled while a finger holds it down would hear no release: it grows back now.
  if (aValue && !wasDisabled && _isPressed) {
    _isPressed = false;
    if (isAnimate) ScaleTo(1, kReleaseDuration);
  }
  UpdateVisual();
}

void UIButtonTrigger::SetIsLoading(bool aValue) {
  _isLoading = aValue;
  UpdateVisual();
}

float UIButtonTrigger::Alpha() {
  Initialize();
  return _widget->Alpha();
}

void UIButtonTrigger::SetAlpha(float aAlpha) {
  Initialize();
  _widget->SetAlpha(aAlpha);
}

float UIButtonTrigger::Scale() {
  Initialize();
  return _t->LocalScale().x;
}

void UIButtonTrigger::SetScale(float aScale) {
  Initialize();
  _t->SetLocalScale(engine::Vector3(aScale));
}

engine::Ref<engine::Widget> UIButtonTrigger::Widget() {
  Initialize();
  return _widget;
}

void UIButtonTrigger::SetActive(bool aActive) {
  // The flag records calls made here; switching the object elsewhere does not change what Active
  // returns.
  _isActive = aActive;
  Owner().SetActive(aActive);
}

std::string UIButtonTrigger::Caption() const { return label ? label->Text() : std::string(); }

void UIButtonTrigger::SetCaption(const std::string& aCaption) {
  if (!label) {
    ADebug::Warning("Button `" + Owner().Name() + "` has no assigned label!", "[ButtonTrigger]", this);
    return;
  }
  label->SetText(aCaption);
}

void UIButtonTrigger::UpdateVisual() {
  Initialize();
  // This writes 0.5 or 1 over whatever SetAlpha set, so a custom alpha lasts until the next
  // UpdateVisual.
  if (_widget) _widget->SetAlpha(_isDisabled ? kDisabledAlpha : 1.0f);
  if (auto scale = GetComponent<engine::WidgetButtonScale>()) scale->SetEnabled(!_isDisabled);
  if (preloader) preloader->Owner().SetActive(_isLoading);
  if (icon) icon->Owner().SetActive(!_isLoading);
}

void UIButtonTrigger::ScaleTo(float aScale, float aDuration) {
  Initialize();
  // The running tween goes first: a release 0.05 s into a 0.1 s press would otherwise leave two
  // tweens writing the same scale.
  _tween.Kill();
  _tween = engine::Tweens::Scale(*_t, engine::Vector3(aScale), aDuration).SetEase(engine::Ease::OutCubic);
}

void UIButtonTrigger::OnPress(bool isDown) {
  if (_isDisabled) return;
  // The flag and the tween are set before the event goes out, so a handler of EventDown that
  // disables the button finds it pressed, and the tween back to 1 replaces the shrinking one.
  _isPressed = isDown;
  if (isAnimate) ScaleTo(isDown ? kPressedScale : 1.0f, isDown ? kPressDuration : kReleaseDuration);
  if (isDown) {
    EventDown.Raise();
  } else {
    EventUp.Raise();
  }
}

void UIButtonTrigger::OnClick() {
  if (_isDisabled) return;
  EventClick.Raise();
}

void UIButtonTrigger::OnHover(bool isOver) {
  if (_isDisabled) return;
  if (isOver) {
    EventOver.Raise();
  } else {
    EventOut.Raise();
  }
}

}  // namespace Korvane
