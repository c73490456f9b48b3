#pragma once
// A colour gradient, as the editor makes one: colour keys and alpha keys along 0..1, each list
// evaluated on its own. In blend mode the colour between two keys is interpolated linearly; in
// fixed mode it is the colour of the first key at or after the time. Before the first key and after
// the last the end keys hold. A gradient with no colour keys is white, with no alpha keys opaque.
//
// In content a colour key is "time RRGGBB" (quote it when the colour has its "#"), an alpha key
// "time alpha", or maps of those fields:
//   sky: {colorKeys: [0 1E90FF, 1 FFFFFF], alphaKeys: [0 1, 1 0.5], mode: Blend}

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/types.h"

namespace engine {

enum class GradientMode { Blend, Fixed };

struct GradientColorKey {
  float time = 0;
  Color color = Color::White();  ///< its alpha is ignored: alpha comes from the alpha keys

  static void Describe(Fields<GradientColorKey>& f);
  static bool FromText(std::string_view text, GradientColorKey& out);
  bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float time = 0;
  float alpha = 1;

  static void Describe(Fields<GradientAlphaKey>& f);
  static bool FromText(std::string_view text, GradientAlphaKey& out);
  bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
           GradientMode mode = GradientMode::Blend);

  static void Describe(Fields<Gradient>& f);
  /// Keys are kept sorted by time (equal times keep their order).
  void AfterRead();

  Color Evaluate(float time) const;

  /// Sorted by time.
  const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  GradientMode mode = GradientMode::Blend;

 private:
  std::vector<GradientColorKey> _colorKeys;
  std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace engine
