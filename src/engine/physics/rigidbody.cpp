/*
 * Keeps a body's settings and passes its motion calls to the physics module. `_module` decides the
 * path: while it is set, velocities, forces and moves go through the module; while it is null,
 * velocities live in the component's own fields and moves go straight to the transform. Enabling
 * adds the body to the module, and disabling or destroying it takes it out. Setters store the new
 * value first and then notify the module, which is handed the component and not the value.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Rigidbody::Describe(Fields<Rigidbody>& f) {
  f.Edit("mass", &Rigidbody::_mass)
      .Edit("drag", &Rigidbody::_drag)
      .Edit("angularDrag", &Rigidbody::_angularDrag)
      .Edit("useGravity", &Rigidbody::_useGravity)
      .Edit("isKinematic", &Rigidbody::_isKinematic)
      .Edit("interpolate", &Rigidbody::_interpolate)
      .Edit("continuousCollisionDetection", &Rigidbody::_continuous)
      .Edit("freezeRotationX", &Rigidbody::_freezeX)
      .Edit("freezeRotationY", &Rigidbody::_freezeY)
      .Edit("freezeRotationZ", &Rigidbody::_freezeZ);
}

// The module is handed this object by reference, so it must be told before the memory goes away.
Rigidbody::~Rigidbody() {
  if (_module) _module->Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsModule::Of(Engine::Current()).Add(*this); }

void Rigidbody::OnDisable() {
  if (_module) _module->Remove(*this);
}

void Rigidbody::OnTransformParentChanged() {
  if (_module) {
    _module->SettingsChanged(*this);
    _module->ReattachBelow(*this);
  }
}

void Rigidbody::SettingsChanged() {
  if (_module) _module->SettingsChanged(*this);
}

// The floor keeps the mass above zero, since a force is divided by it: SetMass(0) stores 1e-7.
void Rigidbody::SetMass(float mass) {
  _mass = std::max(mass, 1e-7f);
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  _drag = std::max(drag, 0.0f);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = std::max(drag, 0.0f);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  if (_useGravity == use) return;
  _useGravity = use;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Setting the same value again must not reach the lines below, which would wipe the stored
  // velocities.
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  _velocity = Vector3(0);
  _angularVelocity = Vector3(0);
  SettingsChanged();
}

void Rigidbody::SetInterpolate(bool interpolate) { _interpolate = interpolate; }

void Rigidbody::SetContinuousCollisionDetection(bool continuous) {
  if (_continuous == continuous) return;
  _continuous = continuous;
  SettingsChanged();
}

// Takes the three axes together, so changing several of them notifies the module once.
void Rigidbody::SetFreezeRotation(bool x, bool y, bool z) {
  _freezeX = x;
  _freezeY = y;
  _freezeZ = z;
  SettingsChanged();
}

Vector3 Rigidbody::Velocity() const { return _module ? _module->Velocity(*this) : _velocity; }

// Without a module the value waits in the field, where Velocity() reads it back.
void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (_module) {
    _module->SetVelocity(*this, velocity);
  } else {
    _velocity = velocity;
  }
}

Vector3 Rigidbody::AngularVelocity() const { return _module ? _module->AngularVelocity(*this) : _angularVelocity; }

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (_module) {
    _module->SetAngularVelocity(*this, velocity);
  } else {
    _angularVelocity = velocity;
  }
}

// Without a module the force is dropped, not saved for later; the torque and explosion calls do
// the same.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (_module) _module->AddForce(*this, force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (_module) _module->AddTorque(*this, torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (_module) _module->AddForceAtPosition(*this, force, position, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (_module) _module->AddExplosionForce(*this, force, position, radius, upwardsModifier, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (_module) {
    _module->MovePosition(*this, position);
  } else {
    // With no module to carry out the move, the transform changes at once.
    GetTransform().SetPosition(position);
  }
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (_module) {
    _module->MoveRotation(*this, rotation);
  } else {
    GetTransform().SetRotation(rotation);
  }
}

// A body without a module counts as awake.
bool Rigidbody::IsSleeping() const { return _module && _module->IsSleeping(*this); }

void Rigidbody::WakeUp() {
  if (_module) _module->WakeUp(*this);
}

}  // namespace engine
