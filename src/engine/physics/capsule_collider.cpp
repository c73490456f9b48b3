/*
 * Keeps a capsule's measures as they are set and reports each setter call through ShapeChanged, so
 * that the simulation's shape is built again; negative or too short measures are evened out where
 * the shape is used.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
  f.Edit("center", &CapsuleCollider::_center)
      .Edit("radius", &CapsuleCollider::_radius)
      .Edit("height", &CapsuleCollider::_height)
      .Edit("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
  _center = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  _direction = direction;
  ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = _center;
  s.radius = _radius;
  s.height = _height;
  // The enum's numbers double as vector indices, so X, Y and Z must stay 0, 1 and 2.
  s.axis = static_cast<int>(_direction);
  return s;
}

}  // namespace engine
