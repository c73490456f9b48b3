#pragma once
// A capsule collider: a cylinder with round caps along one of its object's axes, for fuselages,
// missiles and barrels. Its height counts the caps; a height below twice the radius makes a sphere.

#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

/// The object axis that a capsule runs along.
enum class CapsuleDirection : int32_t { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
 public:
  static void Describe(Fields<CapsuleCollider>& f);

  Vector3 Center() const { return _center; }
  void SetCenter(const Vector3& center);
  float Radius() const { return _radius; }
  void SetRadius(float radius);
  float Height() const { return _height; }
  void SetHeight(float height);
  CapsuleDirection Direction() const { return _direction; }
  void SetDirection(CapsuleDirection direction);

  ColliderShape Shape() const override;

 private:
  Vector3 _center{0, 0, 0};
  float _radius = 0.5f;
  float _height = 2;
  CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace engine
