#pragma once
// Scales a widget button's tween target (its own object unless set otherwise) while a finger hovers
// over it or presses it, and back when the finger lifts or leaves, over `duration` seconds of real
// time, relative to the scale it had when the component was enabled. Disabling the component puts
// the scale back and stops it reacting.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widget_events.h"

namespace engine {

class Transform;

class WidgetButtonScale : public Component, public IWidgetPressHandler, public IWidgetHoverHandler {
 public:
  static void Describe(Fields<WidgetButtonScale>& f);

  /// The transform scaled; none: the component's own.
  Ref<Transform> tweenTarget;
  Vector3 hover{1.1f, 1.1f, 1.1f};
  Vector3 pressed{1.05f, 1.05f, 1.05f};
  float duration = 0.2f;

  void OnPress(bool isDown) override;
  void OnHover(bool isOver) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Transform& Target() const;
  void ScaleTo(const Vector3& factor);

  Vector3 _start{1, 1, 1};
  bool _isOver = false;
  bool _isPressed = false;
  Tween _tween;
};

}  // namespace engine
