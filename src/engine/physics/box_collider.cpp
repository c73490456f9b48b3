/*
 * Stores a box's centre and size and hands each change to ShapeChanged, so that a collider already
 * in the physics world is built again from Shape().
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& f) {
  f.Edit("center", &BoxCollider::_center).Edit("size", &BoxCollider::_size);
}

void BoxCollider::SetCenter(const Vector3& center) {
  _center = center;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
  _size = size;
  ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = _center;
  s.size = _size;
  return s;
}

}  // namespace engine
