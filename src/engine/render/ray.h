#pragma once
// A half-line in world space: where a camera looks through a screen point, or where a gun aims.
// The direction is kept normalised, so that a distance along the ray is a distance in the world.

#include "engine/base/math.h"

namespace engine {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
