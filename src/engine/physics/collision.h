#pragma once
// What one contact between two colliders tells each of them. The engine hands a Collision to every
// component of a collider's object (and of its body's object) when that collider starts touching
// another; it names the other collider, its body, the points where they touch, how fast they met
// and how hard the simulation pushed them apart. Everything is seen from the receiving side.

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  /// World position, midway between the two surfaces.
  Vector3 point{0, 0, 0};
  /// Unit direction from the other collider towards this one: the way this side is pushed.
  Vector3 normal{0, 1, 0};
  /// Distance between the surfaces; negative while they overlap.
  float separation = 0;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

struct Collision {
  /// The other collider.
  Ref<Collider> collider;
  /// The body that the other collider belongs to; none for a static collider.
  Ref<Rigidbody> rigidbody;
  /// The receiving side's own collider.
  Ref<Collider> thisCollider;
  /// This side's velocity minus the other's, as they were before the step that brought them
  /// together (units per second).
  Vector3 relativeVelocity{0, 0, 0};
  /// The impulse that the simulation gave this side in that step (mass times units per second).
  Vector3 impulse{0, 0, 0};
  /// Never empty.
  std::vector<ContactPoint> contacts;

  /// The other collider's own object (not its body's).
  SceneObject& GameObject() const;
  /// The other body's transform when the other collider has one, else the collider's.
  Transform& GetTransform() const;
};

}  // namespace engine
