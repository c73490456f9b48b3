#pragma once
// The widget UI's event camera: while one is enabled, the widget dispatcher turns each frame's
// touches into press, click, hover and drag messages on the widgets under the fingers (canvas
// buttons under the same finger hear it as well: neither layer takes a touch from the other). It
// tells the handlers which finger sent the message they are hearing, and where it was.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class WidgetEventCamera : public Component {
 public:
  static void Describe(Fields<WidgetEventCamera>& f);
  ~WidgetEventCamera() override;

  /// Pixels a finger moves from its press before its drag messages begin.
  float dragThreshold = 10;

  /// The finger of the message being delivered, or of the last one (-1 before any); the mouse is 0.
  static int CurrentTouchId();
  /// Where that finger was, in screen pixels from the bottom left.
  static Vector2 CurrentTouchPosition();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
