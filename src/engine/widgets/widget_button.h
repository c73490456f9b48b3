#pragma once
// The widget UI's button: a finger that presses it and lifts over it clicks it, and its listeners
// run. While it is hovered or pressed, and while it is disabled, it tints its tween target (the
// widget on its own object unless set otherwise) with that state's colour over `duration` seconds of
// real time. With no tween target it tints nothing: another behaviour then owns the button's look.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widget_events.h"

namespace engine {

class SceneObject;

class WidgetButton : public Component, public IWidgetPressHandler, public IWidgetClickHandler, public IWidgetHoverHandler {
 public:
  static void Describe(Fields<WidgetButton>& f);

  /// Raised on each click while enabled, in the order listeners were added.
  Event<> onClick;

  Color hover{0.88f, 0.88f, 0.88f, 1};
  Color pressed{0.72f, 0.72f, 0.72f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  /// Seconds of real time that a change of look takes.
  float duration = 0.2f;

  /// The object whose widget is tinted; none: nothing is.
  SceneObject* TweenTarget() const { return _tweenTarget.Get(); }
  /// Null clears it; the old target's tint goes back to white.
  void SetTweenTarget(SceneObject* target);
  bool IsEnabled() const { return _isEnabled; }
  /// A disabled button shows its disabled look and raises no click.
  void SetIsEnabled(bool enabled);

  void OnPress(bool isDown) override;
  void OnClick() override;
  void OnHover(bool isOver) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void TintTo(const Color& tint, bool instant);

  Ref<SceneObject> _tweenTarget;
  bool _tweenTargetSet = false;  // content named one, or code set (or cleared) it
  bool _isEnabled = true;
  bool _isOver = false;
  bool _isPressed = false;
  Tween _tween;
};

}  // namespace engine
