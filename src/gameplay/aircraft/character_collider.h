#pragma once
// The trigger around a whole aircraft, on its root. An enemy whose trigger reaches the player's
// aircraft rams it: the player takes the enemy's damage and the enemy goes down (not as a kill).
// Any aircraft whose trigger reaches the sea or an obstacle blows up in full. Like the part
// colliders it stays deaf until a second after each initialisation.

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Vantor {

class BattleMaster;
class CharacterMaster;

class CharacterCollider : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterCollider>& f);

  /// Seconds of game time after an initialisation before contacts count.
  static constexpr float kArmDelay = 1.0f;

  bool IsActive() const { return _isActive; }

  /// The sea or an obstacle: a full explosion.
  void DestroySelf();
  /// Rams the player's aircraft; once, and only while this aircraft is still flying.
  void DamagePlayer(engine::Collider& other);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Arm();
  engine::Task<> ArmAfterDelay();

  engine::Ref<engine::Collider> _collider;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<BattleMaster> _battleMaster;
  bool _isActive = false;
};

}  // namespace Vantor
