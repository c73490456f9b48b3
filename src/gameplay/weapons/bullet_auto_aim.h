#pragma once
// The launcher's homing missile: a pooled projectile that picks its target at launch (the nearest
// living enemy aircraft in an air battle; on a bombing run the in-range ground target that comes
// first in the run's order) and then, at every physics step, flies forward at its speed while it
// turns towards that target's first intact part, striking once it comes within 3 units. A revive
// while it flies returns it to the pool without effects; one that finds no target, or loses it,
// flies straight on and returns by itself after its flight time.

#include <cstdint>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_bullet.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Vantor {

class BattleMaster;
class FeedbackController;
class GameManager;
class ITarget;
class WeaponData;

class BulletAutoAim : public engine::Component, public IBullet {
 public:
  static void Describe(engine::Fields<BulletAutoAim>& f);

  static constexpr float DESTROY_DISTANCE = 3;

  /// Seconds of game time from a launch to the missile's return to the pool when it strikes
  /// nothing; 0 or less: no limit.
  float flightTime = 8;

  void Fire(engine::Ref<WeaponData> weaponData, engine::Ref<IPoolObject> poolObject) override;
  /// The target for a launch from here; none when there is none.
  engine::Ref<ITarget> GetNearTarget();
  /// Within the weapon's attack distance of the missile and not behind the player's aircraft.
  bool IsObjectInRange(const ITarget& target) const;
  /// Back to the pool without effects (the player was revived).
  void SilentDestroy();

  bool IsFired() const { return _isFired; }
  engine::Ref<ITarget> Enemy() const { return _enemy; }
  engine::Ref<engine::Transform> TargetTransform() const { return _targetTransform; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void DamageTarget();
  void DestroyBullet();
  void StopListening();
  engine::Task<> ReturnAfterFlight();

  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<GameManager> _gameManager;
  /// Whose revive event the missile listens to while it flies.
  engine::Ref<GameManager> _listened;
  std::vector<engine::Ref<engine::TrailRenderer>> _trails;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<WeaponData> _weaponData;
  engine::Ref<IPoolObject> _poolObject;
  engine::Ref<ITarget> _enemy;
  engine::Ref<engine::Transform> _targetTransform;
  bool _isFired = false;
  /// Units per second.
  float _speed = 0;
  engine::RoutineHandle _flight;
};

}  // namespace Vantor
