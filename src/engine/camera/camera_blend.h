#pragma once
// How the brain goes from one virtual camera to the next: the shape of the move (a cut, or eased
// in, out, both or not at all) and how long it takes. Content gives them: a default on the brain,
// and custom blends between cameras named by their objects ("*" stands for any camera).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/content/data_asset.h"

namespace engine {

class VirtualCamera;

enum class CameraBlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

struct CameraBlendDefinition {
  static void Describe(Fields<CameraBlendDefinition>& f) {
    f.Edit("style", &CameraBlendDefinition::style).Edit("time", &CameraBlendDefinition::time);
  }
  std::string ContentProblem() const { return time < 0 ? "a blend's `time` is seconds, 0 or more" : ""; }

  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2;  ///< seconds

  /// A cut, or a blend that takes no time.
  bool IsCut() const { return style == CameraBlendStyle::Cut || time <= 0; }
  /// The share of the way at `t` (0..1 of the time) after the style's easing.
  float Ease(float t) const;
};

struct CustomCameraBlend {
  static void Describe(Fields<CustomCameraBlend>& f) {
    f.Edit("from", &CustomCameraBlend::from).Edit("to", &CustomCameraBlend::to).Edit("blend", &CustomCameraBlend::blend);
  }
  std::string ContentProblem() const {
    return from.empty() || to.empty() ? "a custom blend names its `from` and `to` cameras (\"*\" for any)" : "";
  }

  std::string from;
  std::string to;
  CameraBlendDefinition blend;
};

class CameraBlendSettings : public DataAsset {
 public:
  static void Describe(Fields<CameraBlendSettings>& f) { f.Edit("blends", &CameraBlendSettings::blends); }

  /// The first blend naming both cameras, else the first from any camera to `to`, else the first
  /// from `from` to any camera.
  std::optional<CameraBlendDefinition> Find(std::string_view from, std::string_view to) const;

  std::vector<CustomCameraBlend> blends;
};

/// A running blend as the brain reports it. `from` is the camera that was live before (for a blend
/// that began inside another, the camera that one was heading for).
struct CameraBlend {
  Ref<VirtualCamera> from;
  Ref<VirtualCamera> to;
  float elapsed = 0;   ///< seconds
  float duration = 0;  ///< seconds; 0 for a cut
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;

  /// How far the picture has moved from `from` to `to`, 0..1, easing included.
  float Weight() const;
  bool IsComplete() const { return elapsed >= duration; }
};

}  // namespace engine
