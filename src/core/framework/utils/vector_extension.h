#pragma once
// The framework's vector helpers: a copy with one coordinate replaced, rounding (half to even) and
// flooring of every coordinate, and turning a point about a pivot.

#include <cmath>

#include "core/framework/utils/zarn_math.h"
#include "engine/base/math.h"

namespace Zarnhold::Extensions {

class Vector2Extension {
 public:
  static engine::Vector2 SetX(engine::Vector2 aVector, float aValue) { return {aValue, aVector.y}; }
  static engine::Vector2 SetY(engine::Vector2 aVector, float aValue) { return {aVector.x, aValue}; }
  static engine::Vector2 Round(engine::Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }
  static engine::Vector2 Floor(engine::Vector2 v) { return {std::floor(v.x), std::floor(v.y)}; }
  /// Counter-clockwise for positive degrees.
  static engine::Vector2 RotateAround(engine::Vector2 aPoint, engine::Vector2 aPivot, float aDegrees) {
    return Utils::ZarnAngle::RotateAroundDeg(aPoint, aPivot, aDegrees);
  }
};

class Vector3Extension {
 public:
  static engine::Vector3 SetX(engine::Vector3 v, float aValue) { return {aValue, v.y, v.z}; }
  static engine::Vector3 SetY(engine::Vector3 v, float aValue) { return {v.x, aValue, v.z}; }
  static engine::Vector3 SetZ(engine::Vector3 v, float aValue) { return {v.x, v.y, aValue}; }
  static engine::Vector3 Round(engine::Vector3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
  }
  static engine::Vector3 Floor(engine::Vector3 v) { return {std::floor(v.x), std::floor(v.y), std::floor(v.z)}; }
  /// aPoint turned about aPivot by Euler angles in degrees (about z, then x, then y).
  static engine::Vector3 RotateAround(engine::Vector3 aPoint, engine::Vector3 aPivot, engine::Vector3 aEulerDegrees) {
    return aPivot + engine::Euler(aEulerDegrees) * (aPoint - aPivot);
  }
};

}  // namespace Zarnhold::Extensions
