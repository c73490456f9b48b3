/*
 * Turns the share of a blend's time into an eased weight, and looks up custom blends by camera
 * name, the most specific match first. Weight settles zero lengths before it divides.
 */
#include "engine/camera/camera_blend.h"

#include "engine/base/math.h"

namespace engine {

namespace {
float EaseBy(CameraBlendStyle style, float t) {
  t = Clamp01(t);
  switch (style) {
    case CameraBlendStyle::Cut: return 1;
    case CameraBlendStyle::Linear: return t;
    case CameraBlendStyle::EaseIn: return t * t;
    // At t = 0.25 this gives 1 - 0.75 * 0.75 = 0.4375, where EaseIn gives 0.0625.
    case CameraBlendStyle::EaseOut: return 1 - (1 - t) * (1 - t);
    case CameraBlendStyle::EaseInOut: return t * t * (3 - 2 * t);
  }
  return t;
}
}  // namespace

float CameraBlendDefinition::Ease(float t) const { return IsCut() ? 1.0f : EaseBy(style, t); }

float CameraBlend::Weight() const {
  if (duration <= 0 || style == CameraBlendStyle::Cut) return 1;
  return EaseBy(style, elapsed / duration);
}

// Separate passes keep list order from deciding between kinds of match: a "*" entry listed first
// still yields to an exact pair.
std::optional<CameraBlendDefinition> CameraBlendSettings::Find(std::string_view from, std::string_view to) const {
  for (const CustomCameraBlend& b : blends)
    if (b.from == from && b.to == to) return b.blend;
  for (const CustomCameraBlend& b : blends)
    if (b.from == "*" && b.to == to) return b.blend;
  for (const CustomCameraBlend& b : blends)
    if (b.from == from && b.to == "*") return b.blend;
  return std::nullopt;
}

}  // namespace engine
