/*
 * Turns press, hover and click events into a tint on a target widget and a click event for
 * listeners. The handlers update the state flags, then pick one colour, with disabled over pressed
 * over hover over white, and TintTo applies it at once or through a tween. One tween is held at a
 * time, so the latest state decides the look.
 */
#include "engine/widgets/widget_button.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget.h"

namespace engine {

void WidgetButton::Describe(Fields<WidgetButton>& f) {
  f.Edit("tweenTarget", &WidgetButton::_tweenTarget)
      .Edit("hover", &WidgetButton::hover)
      .Edit("pressed", &WidgetButton::pressed)
      .Edit("disabledColor", &WidgetButton::disabledColor)
      .Edit("duration", &WidgetButton::duration)
      .Edit("isEnabled", &WidgetButton::_isEnabled);
}

void WidgetButton::OnCreate() {
  // The flag keeps a null set by code before this point from being replaced by the default, while
  // a target named in content is kept because it is not null.
  if (!_tweenTarget && !_tweenTargetSet) _tweenTarget = Ref<SceneObject>(&Owner());
  _tweenTargetSet = true;
  if (!_isEnabled) TintTo(disabledColor, true);
}

void WidgetButton::OnDisable() {
  // Clears the state so that the button does not come back looking pressed or hovered.
  _isOver = _isPressed = false;
  TintTo(_isEnabled ? Color::White() : disabledColor, true);
}

void WidgetButton::SetTweenTarget(SceneObject* target) {
  // The flag is tested too, so that an early call with null still gets through and is recorded as
  // a choice.
  if (_tweenTarget.Get() == target && _tweenTargetSet) return;
  // Has to come before the new target is stored, because TintTo acts on the current one and would
  // leave the old widget tinted.
  TintTo(Color::White(), true);
  _tweenTarget = Ref<SceneObject>(target);
  _tweenTargetSet = true;
}

void WidgetButton::SetIsEnabled(bool enabled) {
  if (_isEnabled == enabled) return;
  _isEnabled = enabled;
  // OnPress ignores the lift while disabled, so a press left set would later keep OnHover from
  // tinting.
  if (!enabled) _isPressed = false;
  TintTo(!enabled ? disabledColor : _isOver ? hover : Color::White(), false);
}

void WidgetButton::OnPress(bool isDown) {
  if (!_isEnabled) return;
  _isPressed = isDown;
  TintTo(isDown ? pressed : _isOver ? hover : Color::White(), false);
}

void WidgetButton::OnHover(bool isOver) {
  if (!_isEnabled) return;
  _isOver = isOver;
  // While pressed, the hover is only recorded; OnPress uses it to choose the colour when the
  // finger lifts.
  if (!_isPressed) TintTo(isOver ? hover : Color::White(), false);
}

void WidgetButton::OnClick() {
  if (_isEnabled) onClick.Raise();
}

void WidgetButton::TintTo(const Color& tint, bool instant) {
  // Stops the running tween first, even for an instant change, or it would go on overwriting the
  // new tint.
  _tween.Kill();
  Ref<Widget> w = _tweenTarget ? _tweenTarget->GetComponent<Widget>() : Ref<Widget>();
  if (!w) return;
  if (instant || duration <= 0) {
    w->SetTint(tint);
    return;
  }
  Widget* raw = w.Get();
  _tween = Tweens::To([raw] { return raw->Tint(); }, [raw](Color c) { raw->SetTint(c); }, tint, duration)
               .SetTarget(raw)
               .SetUnscaled();
}

}  // namespace engine
