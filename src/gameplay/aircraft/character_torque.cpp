/*
 * Listens to the aircraft's EventAddTorque while enabled and passes each request on to the
 * Rigidbody found on the same object; without a body, requests are dropped.
 */
#include "gameplay/aircraft/character_torque.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"

namespace Vantor {

void CharacterTorque::OnCreate() {
  _characterMaster = GetComponent<CharacterMaster>();
  _rigidbody = GetComponent<engine::Rigidbody>();
}

void CharacterTorque::OnEnable() {
  if (_characterMaster) _characterMaster->EventAddTorque.Add(this, &CharacterTorque::AddTorque);
}

void CharacterTorque::OnDisable() {
  if (_characterMaster) _characterMaster->EventAddTorque.Remove(this, &CharacterTorque::AddTorque);
}

void CharacterTorque::AddTorque(engine::Vector3 torque) {
  if (!_rigidbody) return;
  _rigidbody->AddTorque(torque * torqueForce * 0.5f, engine::ForceMode::Force);
  const engine::Transform& point =
      _characterMaster && _characterMaster->torquePoint ? *_characterMaster->torquePoint : GetTransform();
  // This roll does not depend on the request's size. With torqueForce 50, a request of (0, 2, 0)
  // gives (0, 50, 0) above plus 50 about the forward axis.
  _rigidbody->AddTorque(point.Forward() * torqueForce, engine::ForceMode::Force);
}

}  // namespace Vantor
