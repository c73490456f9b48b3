#pragma once
// A rigid body: what makes an object move under physics. A dynamic body falls, is pushed by forces
// and contacts, and writes its placement back to its transform after each step; FixedUpdate and
// Update see that simulated placement, while late update and drawing see one interpolated between
// the last two steps (50 steps meet 60 frames). A kinematic body follows its transform, or
// MovePosition and MoveRotation, and pushes what it meets without being pushed. Every enabled
// collider at or below its object, up to the next body, is part of it; forces on a kinematic body,
// or on one that is not in the world, change nothing.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsModule;

/// How AddForce and its kin read their vector. Force and Acceleration act for one physics step
/// (Acceleration ignores the mass); Impulse and VelocityChange act at once (VelocityChange ignores
/// the mass).
enum class ForceMode : int32_t { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
 public:
  static void Describe(Fields<Rigidbody>& f);
  ~Rigidbody() override;

  /// Kilograms; at least 1e-7.
  float Mass() const { return _mass; }
  void SetMass(float mass);
  /// Linear damping: the velocity falls by the factor 1 / (1 + drag × dt) each step.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool use);
  /// A body that turns dynamic starts at rest.
  bool IsKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool kinematic);
  /// Dynamic bodies only: after the updates, the transform shows a placement between the last two
  /// steps, for drawing.
  bool Interpolate() const { return _interpolate; }
  void SetInterpolate(bool interpolate);
  /// Sweeps the body along each step's motion against what it may meet, moving or not, so that a
  /// small fast body cannot pass through a thin one between two steps: it hears what it crosses,
  /// and a dynamic one stops at the first solid thing (keeping only that one's speed along the
  /// normal), having crossed the triggers before it.
  bool ContinuousCollisionDetection() const { return _continuous; }
  void SetContinuousCollisionDetection(bool continuous);
  /// True when rotation is frozen about all three world axes.
  bool FreezeRotation() const { return _freezeX && _freezeY && _freezeZ; }
  void SetFreezeRotation(bool freeze) { SetFreezeRotation(freeze, freeze, freeze); }
  void SetFreezeRotation(bool x, bool y, bool z);

  /// Units per second, in world space. A kinematic body reads what it moved in the last step, and
  /// setting its velocity changes nothing.
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  /// Radians per second about each world axis.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// A force at a world point: it also turns the body about its centre of mass.
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  /// A push away from `position`, along the line from it (lowered by `upwardsModifier`) to the
  /// body's centre of mass, of `force` at the explosion falling linearly to 0 at `radius` from it
  /// (measured to the nearest point of its colliders' bounds). Radius 0: full force at any distance.
  void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /// Kinematic bodies move there during the next step, pushing what lies in the way; a dynamic body
  /// is placed there at the start of the next step.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  bool IsSleeping() const;
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class PhysicsModule;
  void SettingsChanged();

  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  bool _interpolate = true;
  bool _continuous = false;
  bool _freezeX = false;
  bool _freezeY = false;
  bool _freezeZ = false;

  // Kept while the body is out of the world, and handed to it when it joins.
  Vector3 _velocity{0, 0, 0};
  Vector3 _angularVelocity{0, 0, 0};

  PhysicsModule* _module = nullptr;
  void* _body = nullptr;
};

}  // namespace engine
