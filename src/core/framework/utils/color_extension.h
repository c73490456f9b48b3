#pragma once
// The framework's colour helpers: the colour text form (six, or eight with alpha, upper-case
// hexadecimal digits, no "#") and its reader, and small adjustments of a colour's channels,
// brightness and saturation.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color32.h"
#include "engine/base/math.h"

namespace Zarnhold::Extensions {

using Color32 = engine::Color32;

class ColorExtension {
 public:
  /// Each channel clamped to [0, 1], times 255, rounded half to even.
  static Color32 ToBytes(const engine::Color& aColor) { return engine::ToColor32(aColor); }
  static std::string ToHex(const engine::Color& aColor, bool aIncludeAlpha = false);
  static std::string ToHex(const Color32& aColor, bool aIncludeAlpha = false);
  /// With "#": hexadecimal pairs after every "0x" and "#" is removed (alpha from a fourth pair when
  /// eight digits remain, else 255). Without "#": four space-separated numbers in [0, 1], else all 0.
  /// Text too short or not hexadecimal gives (0, 0, 0, 0) with a warning instead of reading past it.
  static Color32 ToColor(std::string_view aText);

  /// Sets all four channels of the caller's colour.
  static void Set(Color32& aColor, uint8_t aRed, uint8_t aGreen, uint8_t aBlue, uint8_t aAlpha = 255) {
    aColor = {aRed, aGreen, aBlue, aAlpha};
  }
  static engine::Color SetAlpha(engine::Color aColor, float aAlpha) {
    aColor.a = aAlpha;
    return aColor;
  }
  static Color32 SetAlpha(Color32 aColor, uint8_t aAlpha) {
    aColor.a = aAlpha;
    return aColor;
  }
  /// The colour's value (of hue, saturation and value) times the factor, clamped to [0, 1]; alpha
  /// is `aAlpha` when given, else 1.
  static engine::Color ChangeBrightness(const engine::Color& aColor, float aBrightnessFactor,
                                        std::optional<float> aAlpha = std::nullopt);
  /// The same with the saturation.
  static engine::Color ChangeSaturation(const engine::Color& aColor, float aSaturationFactor,
                                        std::optional<float> aAlpha = std::nullopt);

  /// Hue in [0, 1), saturation and value in [0, 1]; alpha is left out.
  static engine::Vector3 ToHsv(const engine::Color& aColor);
  static engine::Color FromHsv(const engine::Vector3& aHsv);
};

}  // namespace Zarnhold::Extensions
