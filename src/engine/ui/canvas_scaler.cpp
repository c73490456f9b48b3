#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace engine {

void CanvasScaler::Describe(Fields<CanvasScaler>& f) {
  f.Edit("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Edit("scaleFactor", &CanvasScaler::scaleFactor)
      .Edit("referenceResolution", &CanvasScaler::referenceResolution)
      .Edit("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (!(screen.x > 0 && screen.y > 0) || !(referenceResolution.x > 0 && referenceResolution.y > 0)) return 1;
  // A blend in log space, so that a screen twice as tall and half as wide as the reference is
  // scaled by one at a match of one half.
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  float m = Clamp01(matchWidthOrHeight);
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

}  // namespace engine
