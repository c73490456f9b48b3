#pragma once
// Small float helpers shared by the screens: tolerant comparison, ranges, clamping, interpolation
// that is not clamped unless it says so, distances and fitting a size into a box. All of it is
// 32-bit float maths, as the counters and bars that use it expect.

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

class MathHelper {
 public:
  /// aLower < aValue < aUpper: both bounds excluded.
  static bool InRange(float aValue, float aLower, float aUpper) { return aLower < aValue && aValue < aUpper; }
  /// aOut1 when it is strictly closer to aValue than aOut2, else aOut2.
  static float Closest(float aValue, float aOut1, float aOut2) {
    return std::abs(aValue - aOut1) < std::abs(aValue - aOut2) ? aOut1 : aOut2;
  }
  /// aValue clamped to [-aLimit, aLimit].
  static float Limit(float aValue, float aLimit) { return Clamp(aValue, -aLimit, aLimit); }

  static bool Equal(float aA, float aB, float aDiff = 0.00001f) { return std::abs(aA - aB) <= aDiff; }
  static bool Equal(const engine::Vector2& aA, const engine::Vector2& aB, float aDiff = 0.00001f) {
    return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff);
  }
  static bool Equal(const engine::Vector3& aA, const engine::Vector3& aB, float aDiff = 0.00001f) {
    return Equal(aA.x, aB.x, aDiff) && Equal(aA.y, aB.y, aDiff) && Equal(aA.z, aB.z, aDiff);
  }

  /// aValue mapped from [aLower1, aUpper1] onto [aLower2, aUpper2], not clamped; equal source
  /// bounds give aLower2 rather than a division by zero.
  static float Remap(float aValue, float aLower1, float aUpper1, float aLower2, float aUpper2) {
    if (aUpper1 == aLower1) return aLower2;
    float t = (aValue - aLower1) / (aUpper1 - aLower1);
    return t * aUpper2 + (1 - t) * aLower2;
  }
  /// aValue clamped to [aLower, aUpper], the upper bound tested first.
  static float TrimToRange(float aValue, float aLower, float aUpper) {
    if (aValue > aUpper) return aUpper;
    if (aValue < aLower) return aLower;
    return aValue;
  }

  /// Not clamped: aValue outside [0, 1] goes past the ends.
  static float Lerp(float aLower, float aUpper, float aValue) { return aUpper * aValue + (1 - aValue) * aLower; }
  static engine::Vector2 Lerp(const engine::Vector2& aLower, const engine::Vector2& aUpper, float aCoef) {
    return {Lerp(aLower.x, aUpper.x, aCoef), Lerp(aLower.y, aUpper.y, aCoef)};
  }
  static float LerpClamped(float aLower, float aUpper, float aValue) {
    return Lerp(aLower, aUpper, Clamp(aValue, 0.0f, 1.0f));
  }
  /// Where aValue lies between the bounds (0 at aLower, 1 at aUpper); equal bounds give 0.
  static float LerpInv(float aLower, float aUpper, float aValue) {
    if (aUpper == aLower) return 0;
    return (aValue - aLower) / (aUpper - aLower);
  }

  static float Distance(float aX, float aY) { return std::sqrt(aX * aX + aY * aY); }
  static float Distance(const engine::Vector2& aA) { return Distance(aA.x, aA.y); }
  static float Distance(const engine::Vector2& aA, const engine::Vector2& aB) { return Distance(aB - aA); }

  static float Max(float aA, float aB) { return aA > aB ? aA : aB; }
  static int Max(int aA, int aB) { return aA > aB ? aA : aB; }
  static float Min(float aA, float aB) { return aA < aB ? aA : aB; }
  static int Min(int aA, int aB) { return aA < aB ? aA : aB; }

  /// The size scaled down, keeping its proportions, until it fits into the box; a size that fits
  /// already stays as it is.
  static engine::Vector2 Resize(float aWidth, float aHeight, float aMaxWidth, float aMaxHeight);

 private:
  static float Clamp(float aValue, float aLower, float aUpper) {
    if (aValue < aLower) return aLower;
    if (aValue > aUpper) return aUpper;
    return aValue;
  }
};
