#pragma once
// The base of every shape that takes part in physics: boxes, spheres, capsules and convex meshes.
// A collider belongs to the nearest enabled rigid body at or above its object, which moves it as
// one compound shape; without one it is static and follows its transform only when that is moved.
// A trigger collider reports overlaps (trigger enter and exit) and pushes nothing. Contacts and
// queries name the collider's own object and its layer, even when its body sits higher up.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class PhysicsModule;

/// The shape of a collider in its object's space, before the object's scale: what the physics
/// module builds the simulation's shape from.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, ConvexHull };
  Kind kind = Kind::Box;
  Vector3 center{0, 0, 0};
  /// Box: the full size along each axis.
  Vector3 size{1, 1, 1};
  /// Sphere and capsule.
  float radius = 0.5f;
  /// Capsule: the full height, caps included, along `axis` (0 x, 1 y, 2 z).
  float height = 2;
  int axis = 1;
  /// Convex hull: the points it wraps, in the object's space; empty for none.
  const std::vector<Vector3>* points = nullptr;
};

class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& f);
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);

  /// The body this collider moves with; none while it is static or not in the world (disabled or
  /// on an inactive object).
  Ref<Rigidbody> AttachedRigidbody() const;
  /// The box around the collider in world space, from its transform as it is now.
  Bounds WorldBounds() const;

  virtual ColliderShape Shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  /// Subclasses call this when a setter changed the shape.
  void ShapeChanged();

 private:
  friend class PhysicsModule;

  bool _isTrigger = false;

  // Kept by the physics module while the collider is in its world.
  PhysicsModule* _module = nullptr;
  uint32_t _serial = 0;
  int _layer = 0;
  Rigidbody* _attached = nullptr;
  /// The simulation object of a static or trigger collider; null for a body's solid collider.
  void* _proxy = nullptr;
  bool _placed = false;
  bool _queuedAttach = false;
  bool _queuedRebuild = false;
};

}  // namespace engine
