#pragma once
// The base of every widget view of the template screens: the component on a view's root object,
// beside the view's widget. It caches that widget and its transform once, owns the view's
// visibility flag (which also activates or deactivates the view's object), and anchors the view's
// widget to another object's rectangle. A view that needs more at creation overrides the creation
// hook and calls Initialize first.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Transform;
class Widget;
}  // namespace engine

namespace Korvane {

class UIElement : public engine::Component {
 public:
  static void Describe(engine::Fields<UIElement>& f) {}

  /// The first call caches the transform and the widget; later calls do nothing.
  void Initialize();
  /// The widget on the element's object (none when it has none).
  engine::Ref<engine::Widget> Widget();
  float Alpha();
  void SetAlpha(float aAlpha);
  /// The visibility flag; true at construction.
  virtual bool Active() const { return _active; }
  /// Stores the flag and activates or deactivates the element's object with it.
  virtual void SetActive(bool aActive);

  /// Left edge at 0 of `aObject`'s rectangle, bottom at 0, right at 1 and top at 1, each moved by
  /// its offset rounded half to even: (-10, 10, 10, -10) overhangs the target by 10 units all round.
  void SetAnchor(engine::SceneObject& aObject, float aLeft, float aTop, float aRight, float aBottom);
  /// The widget's current size around `aPosition`, with the given relative anchors on `aObject`.
  void SetAnchor(engine::SceneObject& aObject, engine::Vector2 aPosition, float aLeft, float aTop, float aRight,
                 float aBottom);

 protected:
  /// The creation hook: Initialize.
  void OnCreate() override { Initialize(); }

  engine::Ref<engine::Widget> _widget;
  engine::Ref<engine::Transform> _t;
  bool _active = true;
  bool _isInitialized = false;
};

}  // namespace Korvane
