#pragma once
// An axis-aligned box in world or mesh space: what a renderer covers, for culling and for code
// that needs the size of a model. An empty box has negative extents and grows from its first point.

#include <algorithm>

#include "engine/base/math.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{-1, -1, -1};

  static Bounds FromMinMax(const Vector3& mn, const Vector3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
  bool IsEmpty() const { return extents.x < 0; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return IsEmpty() ? Vector3(0) : extents * 2.0f; }
  void Encapsulate(const Vector3& p) {
    if (IsEmpty()) {
      center = p;
      extents = Vector3(0);
      return;
    }
    *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p));
  }
  void Encapsulate(const Bounds& b) {
    if (b.IsEmpty()) return;
    Encapsulate(b.Min());
    Encapsulate(b.Max());
  }
  bool Contains(const Vector3& p) const {
    Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  /// The box around this one after `m` (a world matrix) moves, turns and scales it.
  Bounds Transformed(const Matrix4& m) const {
    if (IsEmpty()) return *this;
    Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e(0);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * extents[j];
    return {c, e};
  }
};

}  // namespace engine
