#pragma once
// The world's physics queries and settings, for game code: rays, sphere overlaps, gravity and
// whether queries see triggers. They act on the physics of the running engine, with every collider
// as its transform stands at the call; a destroyed object's colliders are gone at the next physics
// step, or when its destruction takes effect if that comes first.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// The nearest thing a ray met.
struct RaycastHit {
  Ref<Collider> collider;
  /// The body that the collider belongs to; none for a static collider.
  Ref<Rigidbody> rigidbody;
  Vector3 point{0, 0, 0};
  /// The surface's outward normal at the point.
  Vector3 normal{0, 0, 0};
  /// From the ray's origin to the point.
  float distance = 0;

  /// The body's transform when the collider belongs to one, else the collider's; null without a hit.
  Transform* GetTransform() const;
};

class Physics {
 public:
  /// Every layer.
  static constexpr int32_t kAllLayers = -1;
  /// The farthest a ray reaches, whatever distance it is given.
  static constexpr float kMaxRayDistance = 1.0e6f;

  /// The nearest collider on a layer of `layerMask` that the ray from `origin` along `direction`
  /// meets within `maxDistance`. Colliders that contain the origin are not met. False, with `hit`
  /// cleared, when there is none or the direction is zero.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      RaycastHit& hit);
  /// Every collider on a layer of `layerMask` that overlaps the sphere, each once, in the order in
  /// which they joined the world.
  static std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, int32_t layerMask = kAllLayers);

  /// Whether rays and overlaps see trigger colliders; from the physics settings, true without them.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  /// Units per second squared; from the physics settings, 9.81 down without them.
  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  /// Whether colliders on these two layers (0..31) touch, by the layer table of the settings.
  static bool LayersMeet(int a, int b);
};

}  // namespace engine
