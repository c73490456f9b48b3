#pragma once
// A sphere collider: bullets, shells, pickups and round hit zones. A scaled object scales the
// radius by its largest axis.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& f);

  Vector3 Center() const { return _center; }
  void SetCenter(const Vector3& center);
  float Radius() const { return _radius; }
  void SetRadius(float radius);

  ColliderShape Shape() const override;

 private:
  Vector3 _center{0, 0, 0};
  float _radius = 0.5f;
};

}  // namespace engine
