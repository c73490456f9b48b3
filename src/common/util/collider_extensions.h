#pragma once
// Random points inside colliders, for spawning things somewhere in an area: inside a collider's
// world bounding box (each axis drawn on its own), or inside a flat 2D box.

#include "engine/base/math.h"

namespace engine {
class Collider;
class BoxCollider;
class BoxCollider2D;
}  // namespace engine

class ColliderExtensions {
 public:
  /// A uniform point of the collider's world bounding box.
  static engine::Vector3 GetRandomPointInBounds(const engine::Collider& collider);
  static engine::Vector3 GetRandomPointInBounds(const engine::BoxCollider& collider);
  /// A uniform point of the box at the object's position plus the offset, of the box's size; the
  /// object's rotation and scale are not applied.
  static engine::Vector2 GetRandomPointInBounds(const engine::BoxCollider2D& collider);
};
