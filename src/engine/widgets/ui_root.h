#pragma once
// The root of a widget UI. It covers the screen, and its active height says how many UI units the
// screen is tall, whatever its pixels: a UI unit is (screen height / active height) pixels, and the
// width in UI units follows the screen's shape. Its world is the screen in pixels (it places its own
// transform over the screen each frame), with the UI origin at the screen's centre, so a widget's
// world position is where it is drawn. Only widgets under an enabled root draw and catch touches.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class UIRoot : public Component {
 public:
  static void Describe(Fields<UIRoot>& f);
  ~UIRoot() override;

  /// UI units from the bottom of the screen to the top.
  int32_t activeHeight = 1792;

  int ActiveHeight() const { return activeHeight; }
  /// Screen pixels per UI unit; 0 while the screen or the active height is empty.
  float PixelsPerUnit() const;
  /// The screen in UI units.
  Vector2 Size() const;
  /// Keeps the transform over the screen: at its centre, unrotated, scaled by the pixels per unit.
  void PlaceOnScreen();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
