#pragma once
// Turns the spin that crashes and kills ask of an aircraft into torque on its rigid body: the
// asked-for axis at half strength plus a roll about the torque point's forward axis, both for one
// physics step. A body still flying (kinematic) does not turn.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace Vantor {

class CharacterMaster;

class CharacterTorque : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterTorque>& f) { f.Edit("torqueForce", &CharacterTorque::torqueForce); }

  float torqueForce = 50;

  void AddTorque(engine::Vector3 torque);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace Vantor
