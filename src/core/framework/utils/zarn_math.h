#pragma once
// The framework's float maths, angles and uniform random numbers, all in 32-bit floats. Random
// values come from the run's random source, so a run with the same seed draws the same numbers.

#include <cmath>
#include <cstdint>
#include <string>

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

  /// aOut1 when it is strictly nearer to aValue, else aOut2 (so aOut2 on a tie).
  static float Closest(float aValue, float aOut1, float aOut2) {
    return std::abs(aValue - aOut1) < std::abs(aValue - aOut2) ? aOut1 : aOut2;
  }
  /// Clamped to [-aLimit, aLimit].
  static float Limit(float aValue, float aLimit) { return TrimToRange(aValue, -aLimit, aLimit); }
  static float TrimToRange(float aValue, float aLower, float aUpper) {
    if (aValue > aUpper) return aUpper;
    if (aValue < aLower) return aLower;
    return aValue;
  }
  static float LerpClamped(float aLower, float aUpper, float aValue) {
    return Lerp(aLower, aUpper, TrimToRange(aValue, 0, 1));
  }
  /// Where aValue lies from aLower (0) to aUpper (1), not clamped; equal bounds give 0.
  static float LerpInv(float aLower, float aUpper, float aValue) {
    return aUpper == aLower ? 0 : (aValue - aLower) / (aUpper - aLower);
  }
  static float Max(float aA, float aB) { return aA > aB ? aA : aB; }
  static int Max(int aA, int aB) { return aA > aB ? aA : aB; }
  static float Min(float aA, float aB) { return aA < aB ? aA : aB; }
  static int Min(int aA, int aB) { return aA < aB ? aA : aB; }
  /// The size scaled by one factor until both sides fit the box; a size that fits stays.
  static engine::Vector2 Resize(float aWidth, float aHeight, float aMaxWidth, float aMaxHeight);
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
  static float BetweenRad(float aX, float aY) { return std::atan2(aY, aX); }
  static float BetweenDeg(float aX, float aY) { return BetweenRad(aX, aY) * RadToDeg; }

  /// Wrapped into [-180, 180]: |a| modulo 360, less 360 when above 180, with a's sign put back
  /// (so 190 gives -170 and -190 gives 170).
  static float Normalize(float aAngle);
  /// The opposite direction: the normalized angle plus 180.
  static float InvertDeg(float aAngle) { return Normalize(aAngle) + 180.0f; }
  /// Negative angles plus 360.
  static float AbsDeg(float aAngle) { return aAngle < 0 ? aAngle + 360.0f : aAngle; }
  /// The normalized angle clamped to [-aLimit, aLimit].
  static float LimitDeg(float aAngle, float aLimit) { return ZarnMath::Limit(Normalize(aAngle), aLimit); }
  /// The signed turn from aFrom to aTo the shorter way round.
  static float Difference(float aFrom, float aTo) { return Normalize(aTo - aFrom); }
  /// Which of aAreas equal sectors, counted from 0 degrees upwards, the angle points into (0 when
  /// aAreas is below 1).
  static int Area(float aAngle, int aAreas);
  /// aPoint turned about aPivot, counter-clockwise for positive angles.
  static engine::Vector2 RotateAroundDeg(engine::Vector2 aPoint, engine::Vector2 aPivot, float aDegrees) {
    return RotateAroundRad(aPoint, aPivot, aDegrees * DegToRad);
  }
  static engine::Vector2 RotateAroundRad(engine::Vector2 aPoint, engine::Vector2 aPivot, float aRadians);
};

class ZarnRandom {
 public:
  /// Uniform in [aLower, aUpper], both ends reachable.
  static float Range(float aLower, float aUpper);
  static float Range(engine::Vector2 v) { return Range(v.x, v.y); }
  /// aLower + round-half-to-even(u * (aUpper - aLower)): both ends reachable, with half the weight of
  /// an inner value.
  static int Range(int aLower, int aUpper);

  /// "seconds-a-b": whole seconds since 1970-01-01 00:00 UTC by the engine's clock, then two draws
  /// of Range(0, 1000000).
  static std::string GetGuid();
  /// A random GUID in its standard form (version 4, lower case, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"),
  /// drawn from the run's random source.
  static std::string GetGuidDefault();
};

}  // namespace Zarnhold::Utils
