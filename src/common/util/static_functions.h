#pragma once
// A grab-bag of small shared functions: linear maps, rounding to a step, digests as text, angle
// clamping, horizontal distance and the direct children of a transform. md5 makes the check values
// of the hash-guarded preferences, so its output must never change once saves exist.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Transform;
}

class StaticFunctions {
 public:
  /// MD5 of the text's ASCII bytes (others become "?"), as upper-case hex pairs joined by "-".
  static std::string md5(std::string_view text);
  /// SHA-1 of the text's ASCII bytes (others become "?"), as upper-case hex pairs joined by "-".
  static std::string Sha1Sum2(std::string_view str);
  /// SHA-256 of the text's UTF-8 bytes as lower-case hex, no separators.
  static std::string sha256(std::string_view str);

  /// x mapped linearly from [x0, x1] onto [y0, y1], not clamped; (y0 + y1) / 2 when x1 = x0.
  static float Linear(float x, float x0, float x1, float y0, float y1);
  /// value rounded towards zero to a multiple of roundValue; 0 when roundValue is 0.
  static int RoundTo(int value, int roundValue);
  /// Clamps an angle in degrees to [min, max], where the range may cross 0: near 0 (below 90 or
  /// above 270) angles and bounds above 180 count as negative. The result is in [0, 360).
  static float ClampAngle(float angle, float min, float max);
  /// Distance between two points; with withoutY only along the ground (x and z).
  static float Distance(const engine::Vector3& point1, const engine::Vector3& point2, bool withoutY = true);
  /// The direct children of the transform, in order (children pending destruction are left out).
  static std::vector<engine::Ref<engine::Transform>> GetAllChildObjects(const engine::Transform& parent);

  /// Whether the first touch is over an element of the canvas interface, by the canvas's pointer
  /// record of its finger; false with no touch.
  static bool IsPointerOverButton();

  static void ClearLogConsole() {}
  static bool IsTouchType() { return true; }

 private:
  /// Reads "RRGGBB" or "RRGGBBAA" with or without "#"; anything else gives all four channels 0.
  static engine::Color GetColorFromHex(std::string_view hexColor);
};
