#pragma once
// The physics of a run, on Bullet: every enabled collider and rigid body in one world, stepped once
// per fixed step of 0.02 s right after the components' FixedUpdate, with dynamic bodies written back
// to their transforms. After each step the enabled components of a collider's object and of its
// body's object hear the contacts that began (collision enter, trigger enter) and the trigger
// overlaps that ended, also between kinematic bodies and against static colliders, in the order in
// which the colliders joined the world, each inside the engine's guard; a pair that ends because a
// collider left the world sends no exit. Continuous bodies are swept along each step's motion
// against the motion of what they may meet. What a handler (or FixedUpdate) destroys leaves the
// world at the next step, without waiting for the end of the frame. Which layers meet comes from
// the content's PhysicsSettings; the same inputs give the same run.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/engine.h"

namespace engine {

class Collider;
class Rigidbody;
struct RaycastHit;
enum class ForceMode : int32_t;

/// Registers the physics components and settings (the engine does this with its own types).
void RegisterPhysicsTypes();

class PhysicsModule final : public EngineModule {
 public:
  explicit PhysicsModule(Engine& engine);
  ~PhysicsModule() override;

  /// The engine's physics, added on first use.
  static PhysicsModule& Of(Engine& engine);

  void BeginFrame() override;
  void FixedStep() override;
  void AfterUpdate() override;

  Vector3 Gravity() const { return _gravity; }
  void SetGravity(const Vector3& gravity);
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
  bool LayersMeet(int a, int b) const;

  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask, RaycastHit& hit);
  std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask);

  /// Colliders and bodies in the world now.
  int ColliderCount() const { return static_cast<int>(_colliders.size()); }
  int BodyCount() const { return static_cast<int>(_bodies.size()); }

 private:
  friend class Collider;
  friend class Rigidbody;
  struct World;
  struct Body;
  struct Proxy;

  // Called by the components.
  void Add(Collider& c);
  void Remove(Collider& c);
  void ShapeChanged(Collider& c);
  void ReattachBelow(Component& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);
  void SettingsChanged(Rigidbody& rb);
  Vector3 Velocity(const Rigidbody& rb);
  void SetVelocity(Rigidbody& rb, const Vector3& v);
  Vector3 AngularVelocity(const Rigidbody& rb);
  void SetAngularVelocity(Rigidbody& rb, const Vector3& w);
  void AddForce(Rigidbody& rb, const Vector3& force, ForceMode mode);
  void AddTorque(Rigidbody& rb, const Vector3& torque, ForceMode mode);
  void AddForceAtPosition(Rigidbody& rb, const Vector3& force, const Vector3& position, ForceMode mode);
  void AddExplosionForce(Rigidbody& rb, float force, const Vector3& position, float radius, float upwards,
                         ForceMode mode);
  void MovePosition(Rigidbody& rb, const Vector3& p);
  void MoveRotation(Rigidbody& rb, const Quaternion& q);
  bool IsSleeping(const Rigidbody& rb);
  void WakeUp(Rigidbody& rb);
  Rigidbody* AttachedBody(const Collider& c);

  /// Applies what changed since the last call: colliders and bodies that joined, left or changed.
  void Flush();
  /// Moves the simulation's objects to where their transforms now are.
  void SyncTransforms();
  void Reattach(Collider& c);
  void Detach(Collider& c);
  void Rebuild(Body& body);
  void RebuildProxy(Collider& c);
  void DropPairsOf(uint32_t serial);
  Body* Prepared(const Rigidbody& rb);
  void WriteBack();
  /// Takes what was destroyed (and is still waiting for the end of the frame) out of the world.
  void RemoveDestroyed();
  /// Sweeps each continuous body along its motion of the step against what it may meet, in
  /// motion too; a dynamic one stops at the first solid thing.
  void Sweep(float dt);
  void ReportContacts();

  Engine& _engine;
  std::unique_ptr<World> _world;
  Vector3 _gravity{0, -9.81f, 0};
  bool _queriesHitTriggers = true;
  std::array<uint32_t, 32> _meets{};

  std::vector<Collider*> _colliders;
  std::vector<std::unique_ptr<Body>> _bodies;
  std::vector<Collider*> _toAttach;
  std::vector<Collider*> _toRebuild;
  std::vector<Body*> _dirtyBodies;
  uint32_t _nextSerial = 1;
};

}  // namespace engine
