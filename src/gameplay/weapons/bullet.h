#pragma once
// The machine gun's round: a pooled projectile that the gun arms and pushes once, and that the
// physics then flies with its tracer. On its first contact with something hittable it plays the
// impact of what it met (sparks on a target, a splash on the sea, nothing on an obstacle), goes
// back to the pool and then damages what it hit, with the player's damage upgrade. A round that
// meets nothing goes back to the pool by itself after its flight time.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_bullet.h"

namespace engine {
class TrailRenderer;
}

namespace Vantor {

class BattleMaster;
class FeedbackController;
class InGameController;
class WeaponData;

class Bullet : public engine::Component, public IBullet {
 public:
  static void Describe(engine::Fields<Bullet>& f);

  /// What a round reacts to: Water, Enemy, Obstacle and EnemyTarget.
  static constexpr int32_t kHitLayerMask = 10768;
  /// Where it strikes sparks: Enemy and EnemyTarget.
  static constexpr int32_t kImpactLayerMask = 8704;
  static constexpr int32_t kWaterLayerMask = 16;

  /// Seconds of game time from a shot to the round's return to the pool when it meets nothing;
  /// 0 or less: no limit.
  float flightTime = 3;

  void Fire(engine::Ref<WeaponData> weaponData, engine::Ref<IPoolObject> poolObject) override;

  /// The gun's damage with the player's damage upgrade `upgradeValue`, rounded half to even.
  static int32_t UpgradedDamage(int32_t damage, float upgradeValue);

  bool TargetReached() const { return _targetReached; }

 protected:
  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Task<> ReturnAfterFlight();

  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<FeedbackController> _feedbackController;
  std::vector<engine::Ref<engine::TrailRenderer>> _trails;
  std::weak_ptr<InGameController> _inGameController;
  engine::Ref<WeaponData> _weaponData;
  engine::Ref<IPoolObject> _poolObject;
  bool _targetReached = false;
  engine::RoutineHandle _flight;
};

}  // namespace Vantor
