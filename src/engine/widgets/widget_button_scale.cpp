/*
 * Turns press and hover messages into scale tweens, each aimed at a multiple of the scale captured
 * on enable, so repeated messages do not accumulate.
 */
#include "engine/widgets/widget_button_scale.h"

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace engine {

void WidgetButtonScale::Describe(Fields<WidgetButtonScale>& f) {
  f.Edit("tweenTarget", &WidgetButtonScale::tweenTarget)
      .Edit("hover", &WidgetButtonScale::hover)
      .Edit("pressed", &WidgetButtonScale::pressed)
      .Edit("duration", &WidgetButtonScale::duration);
}

Transform& WidgetButtonScale::Target() const { return tweenTarget ? *tweenTarget : GetTransform(); }

void WidgetButtonScale::OnEnable() {
  _start = Target().LocalScale();
  _isOver = _isPressed = false;
}

void WidgetButtonScale::OnDisable() {
  // Stopped first, or a running tween could overwrite the restored scale.
  _tween.Kill();
  _isOver = _isPressed = false;
  Target().SetLocalScale(_start);
}

void WidgetButtonScale::OnPress(bool isDown) {
  _isPressed = isDown;
  // Release falls back to the hover scale while the finger is still over, otherwise to 1.
  ScaleTo(isDown ? pressed : _isOver ? hover : Vector3(1));
}

void WidgetButtonScale::OnHover(bool isOver) {
  _isOver = isOver;
  if (!_isPressed) ScaleTo(isOver ? hover : Vector3(1));
}

void WidgetButtonScale::ScaleTo(const Vector3& factor) {
  _tween.Kill();
  // Multiplied per axis: a start of 2 with a hover of 1.1 ends at 2.2.
  Vector3 end = _start * factor;
  if (duration <= 0) {
    Target().SetLocalScale(end);
    return;
  }
  _tween = Tweens::Scale(Target(), end, duration).SetUnscaled();
}

}  // namespace engine
