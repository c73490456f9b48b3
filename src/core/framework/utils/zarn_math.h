#pragma once
// The framework's float maths, angles and uniform random numbers, all in 32-bit floats. Random
// values come from the run's random source, so a run with the same seed draws the same numbers.

#include <cmath>
#include <cstdint>

#include "engine/base/math.h"

namespace Zarnhold::Utils {

class ZarnMath {
 public:
  /// (1 - aValue) * aLower + aUpper * aValue, not clamped.
  static float Lerp(float aLower, float aUpper, float aValue) { return (1 - aValue) * aLower + aUpper * aValue; }
  static engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float aCoef) {
    return {Lerp(a.x, b.x, aCoef), Lerp(a.y, b.y, aCoef)};
  }
  /// Both bounds exclusive.
  static bool InRange(float aValue, float aLower, float aUpper) { return aLower < aValue && aValue < aUpper; }
  static bool Equal(float aA, float aB, float aDiff = 0.00001f) { return std::abs(aA - aB) <= aDiff; }
  static bool Equal(engine::Vector2 a, engine::Vector2 b, float aDiff = 0.00001f) {
    return Equal(a.x, b.x, aDiff) && Equal(a.y, b.y, aDiff);
  }
  static bool Equal(engine::Vector3 a, engine::Vector3 b, float aDiff = 0.00001f) {
    return Equal(a.x, b.x, aDiff) && Equal(a.y, b.y, aDiff) && Equal(a.z, b.z, aDiff);
  }
  /// Maps aValue from [aLower1, aUpper1] onto [aLower2, aUpper2], not clamped. Equal source bounds
  /// give aLower2 rather than a division by zero.
  static float Remap(float aValue, float aLower1, float aUpper1, float aLower2, float aUpper2) {
    if (aUpper1 == aLower1) return aLower2;
    float t = (aValue - aLower1) / (aUpper1 - aLower1);
    return (1 - t) * aLower2 + t * aUpper2;
  }
  static float Distance(engine::Vector2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
  static float Distance(engine::Vector2 a, engine::Vector2 b) { return Distance(b - a); }
  static float Distance(float aX, float aY) { return std::sqrt(aX * aX + aY * aY); }
};

class ZarnAngle {
 public:
  static constexpr float RadToDeg = 57.2957763671875f;
  static constexpr float DegToRad = 0.01745329238474369f;

  /// Interpolates along the shorter way round, the result wrapped into [-180, 180].
  static float LerpDeg(float aLower, float aUpper, float aCoef);
  static float BetweenRad(engine::Vector2 a, engine::Vector2 b) { return std::atan2(b.y - a.y, b.x - a.x); }
  static float BetweenRad(engine::Vector2 aPoint) { return std::atan2(aPoint.y, aPoint.x); }
  static float BetweenDeg(engine::Vector2 a, engine::Vector2 b) { return BetweenRad(a, b) * RadToDeg; }
  static float BetweenDeg(engine::Vector2 aPoint) { return BetweenRad(aPoint) * RadToDeg; }
};

class ZarnRandom {
 public:
  /// Uniform in [aLower, aUpper], both ends reachable.
  static float Range(float aLower, float aUpper);
  static float Range(engine::Vector2 v) { return Range(v.x, v.y); }
  /// aLower + round-half-to-even(u * (aUpper - aLower)): both ends reachable, with half the weight of
  /// an inner value.
  static int Range(int aLower, int aUpper);
};

}  // namespace Zarnhold::Utils
