#pragma once
// Sizes a root canvas for the screen it is on. With a constant pixel size a canvas unit is
// `scaleFactor` pixels; scaled with the screen, the canvas keeps the reference resolution's width,
// its height, or a blend of both in log space (`matchWidthOrHeight` 0 keeps the width, 1 the
// height), so that layouts made for 828 x 1792 hold on any portrait screen.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
 public:
  static void Describe(Fields<CanvasScaler>& f);

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  /// Pixels per canvas unit with a constant pixel size.
  float scaleFactor = 1;
  Vector2 referenceResolution{828, 1792};
  /// 0: match the width, 1: match the height (clamped to 0..1).
  float matchWidthOrHeight = 0;

  /// Pixels per canvas unit on a screen of that size; 1 for an empty screen.
  float ScaleFactorFor(const Vector2& screen) const;
};

}  // namespace engine
