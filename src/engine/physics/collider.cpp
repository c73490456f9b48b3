/*
 * Ties a collider component to the physics module: enabling adds it, disabling or destruction
 * removes it, and changes of shape or parent are passed on while _module is set. That pointer is
 * the sign of being in the world, and the module sets and clears it. WorldBounds works apart from
 * the simulation, straight from Shape() and the transform.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Collider::Describe(Fields<Collider>& f) { f.Edit("isTrigger", &Collider::_isTrigger); }

Collider::~Collider() {
  // Does nothing after OnDisable, which has led the module to clear _module; otherwise the module
  // would keep a raw pointer to freed memory.
  if (_module) _module->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (_module) _module->ShapeChanged(*this);
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
  if (!_module) return {};
  return Ref<Rigidbody>(_module->AttachedBody(*this));
}

void Collider::OnEnable() { PhysicsModule::Of(Engine::Current()).Add(*this); }

void Collider::OnDisable() {
  if (_module) _module->Remove(*this);
}

void Collider::OnTransformParentChanged() {
  if (_module) _module->ReattachBelow(*this);
}

Bounds Collider::WorldBounds() const {
  const ColliderShape s = Shape();
  const Transform& t = GetTransform();
  const Vector3 scale = glm::abs(t.LossyScale());
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return Bounds{s.center, glm::abs(s.size) * 0.5f}.Transformed(t.LocalToWorldMatrix());
    case ColliderShape::Kind::Sphere: {
      float r = std::abs(s.radius) * std::max({scale.x, scale.y, scale.z});
      return Bounds{t.TransformPoint(s.center), Vector3(r)};
    }
    case ColliderShape::Kind::Capsule: {
      const int a = std::clamp(s.axis, 0, 2);
      float r = 0;
      for (int i = 0; i < 3; ++i)
        if (i != a) r = std::max(r, scale[i]);
      r *= std::abs(s.radius);
      // Half the length of the straight part: height 2, radius 0.5 and scale 1 give 1 - 0.5 = 0.5.
      // A height below twice the radius gives 0, a sphere.
      float half = std::max(0.0f, std::abs(s.height) * scale[a] * 0.5f - r);
      Vector3 axis(0);
      axis[a] = 1;
      Vector3 dir = t.Rotation() * axis;
      Vector3 c = t.TransformPoint(s.center);
      Bounds b = Bounds::FromMinMax(c - dir * half, c - dir * half);
      b.Encapsulate(c + dir * half);
      b.extents += Vector3(r);
      return b;
    }
    case ColliderShape::Kind::ConvexHull: {
      Bounds b;
      if (s.points)
        for (const Vector3& p : *s.points) b.Encapsulate(t.TransformPoint(p));
      return b;
    }
  }
  return {};
}

}  // namespace engine
