#pragma once
// A box collider: the hit box of a wing, a hull or a crate, centred on `center` in its object's
// space and scaled with the object.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& f);

  Vector3 Center() const { return _center; }
  void SetCenter(const Vector3& center);
  /// The full size along each axis, in the object's space.
  Vector3 Size() const { return _size; }
  void SetSize(const Vector3& size);

  ColliderShape Shape() const override;

 private:
  Vector3 _center{0, 0, 0};
  Vector3 _size{1, 1, 1};
};

}  // namespace engine
