#pragma once
// What a camera sees: the six planes of a view-projection matrix, for leaving out what lies wholly
// outside them.

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace engine {

struct Frustum {
  Vector4 planes[6];

  explicit Frustum(const Matrix4& m) {
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
  }

  /// False when the box lies wholly outside one of the planes (an empty box is never seen).
  bool Sees(const Bounds& b) const {
    if (b.IsEmpty()) return false;
    for (const Vector4& p : planes) {
      Vector3 n(p);
      float reach = std::abs(n.x) * b.extents.x + std::abs(n.y) * b.extents.y + std::abs(n.z) * b.extents.z;
      if (glm::dot(n, b.center) + p.w + reach < 0) return false;
    }
    return true;
  }
};

}  // namespace engine
