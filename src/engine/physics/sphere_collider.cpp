/*
 * Hands a sphere's centre and radius to the physics side through Shape(); each setter stores its
 * value before it calls ShapeChanged, so a shape read from there on has the new value.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& f) {
  f.Edit("center", &SphereCollider::_center).Edit("radius", &SphereCollider::_radius);
}

void SphereCollider::SetCenter(const Vector3& center) {
  _center = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = _center;
  s.radius = _radius;
  return s;
}

}  // namespace engine
