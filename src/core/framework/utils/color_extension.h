#pragma once
// The framework's colour text form: six (or eight, with alpha) upper-case hexadecimal digits, no
// "#", and the reader of it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Zarnhold::Extensions {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

class ColorExtension {
 public:
  /// Each channel clamped to [0, 1], times 255, rounded half to even.
  static Color32 ToBytes(const engine::Color& aColor);
  static std::string ToHex(const engine::Color& aColor, bool aIncludeAlpha = false);
  static std::string ToHex(const Color32& aColor, bool aIncludeAlpha = false);
  /// With "#": hexadecimal pairs after every "0x" and "#" is removed (alpha from a fourth pair when
  /// eight digits remain, else 255). Without "#": four space-separated numbers in [0, 1], else all 0.
  /// Text too short or not hexadecimal gives (0, 0, 0, 0) with a warning instead of reading past it.
  static Color32 ToColor(std::string_view aText);
};

}  // namespace Zarnhold::Extensions
