/*
 * Steers a pooled missile to a target chosen once, at launch. Fire subscribes to the player's
 * revive, starts the flight timer and picks a target and one intact part of it; FixedUpdate then
 * flies and turns the missile until it is close enough to deal its damage. A hit, a revive and the
 * timer all end the flight through the pool object, and _isFired tells the timer and the physics
 * step whether the missile is still flying.
 */
#include "gameplay/weapons/bullet_auto_aim.h"

#include <algorithm>
#include <limits>

#include "common/pool/i_pool_object.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/aircraft/i_can_damage.h"
#include "gameplay/aircraft/i_target.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

namespace {

bool HasIntactPart(const std::vector<engine::Ref<ICanDamage>>& parts) {
  return std::any_of(parts.begin(), parts.end(), [](const engine::Ref<ICanDamage>& p) { return p && !p->isDestroyed(); });
}

// Takes the first intact part in list order, not the nearest, and gives an empty reference when
// there is none.
engine::Ref<engine::Transform> FirstIntactPart(const ITarget& target) {
  for (const auto& part : target.damageTargets())
    if (part && !part->isDestroyed()) return part->transform();
  return {};
}

}  // namespace

void BulletAutoAim::Describe(engine::Fields<BulletAutoAim>& f) {
  f.Edit("flightTime", &BulletAutoAim::flightTime)
      .Inject(&BulletAutoAim::_battleMaster)
      .Inject(&BulletAutoAim::_feedbackController)
      .Inject(&BulletAutoAim::_gameManager);
}

void BulletAutoAim::OnCreate() {
  _trails = GetComponentsInChildren<engine::TrailRenderer>(true);
  _rigidbody = GetComponent<engine::Rigidbody>();
}

void BulletAutoAim::Fire(engine::Ref<WeaponData> weaponData, engine::Ref<IPoolObject> poolObject) {
  // Missiles wait in the boot scene's pool across levels: each launch takes the current level's hub.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  // Works on _listened rather than _gameManager, because the injection above may just have
  // replaced the manager that the last flight subscribed to.
  StopListening();
  if (_gameManager) {
    _gameManager->EventPlayerRevive.Add(this, &BulletAutoAim::SilentDestroy);
    _listened = _gameManager;
  }
  _weaponData = std::move(weaponData);
  _poolObject = std::move(poolObject);
  _speed = _weaponData ? _weaponData->bulletSpeed : 0.0f;
  _isFired = true;
  for (const auto& trail : _trails)
    if (trail) trail->Clear();
  if (_rigidbody) _rigidbody->SetIsKinematic(false);
  StopRoutine(_flight);
  _flight = {};
  // Started before the target search, so a missile that finds no target still returns to the pool.
  // A flightTime of 0 or less sets no such limit.
  if (flightTime > 0 && Owner().IsActiveInHierarchy()) _flight = StartRoutine(ReturnAfterFlight());

  // A missile back from an earlier flight forgets that flight's target.
  _targetTransform.Reset();
  _enemy = GetNearTarget();
  if (!_enemy) {
    engine::Log::Info("target is null");
    return;
  }
  _targetTransform = FirstIntactPart(*_enemy);
}

// Bombing levels go by the target's index and use distance only between equals: index 1 at 900
// beats index 2 at 100, while of two with index 1 at 900 and 400 the one at 400 wins. Other levels
// take the nearest enemy that has an intact part, with no range check.
engine::Ref<ITarget> BulletAutoAim::GetNearTarget() {
  if (!_battleMaster) return {};
  auto& grounds = _battleMaster->groundTargets;
  // Empty entries must go first, since the loop below dereferences each target unchecked.
  std::erase_if(grounds, [](const engine::Ref<ITarget>& t) { return !t; });
  engine::Vector3 from = GetTransform().Position();

  engine::Ref<LevelData> level = _battleMaster->levelData();
  if (level && level->IsBombing()) {
    engine::Ref<ITarget> best;
    int32_t bestIndex = std::numeric_limits<int32_t>::max();
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& target : grounds) {
      if (!IsObjectInRange(*target) || !HasIntactPart(target->damageTargets())) continue;
      engine::Ref<engine::Transform> t = target->transform();
      float distance = t ? engine::Distance(t->Position(), from) : std::numeric_limits<float>::max();
      if (target->index() < bestIndex || (target->index() == bestIndex && distance < bestDistance)) {
        best = target;
        bestIndex = target->index();
        bestDistance = distance;
      }
    }
    return best;
  }

  engine::Ref<ITarget> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const SpawnedEnemy& entry : _battleMaster->enemies) {
    if (!entry.enemy || !HasIntactPart(entry.enemy->bulletTargets)) continue;
    float distance = engine::Distance(entry.enemy->GetTransform().Position(), from);
    // Strictly nearer only, so that equal distances keep the list's order.
    if (distance < bestDistance) {
      best = engine::Ref<ITarget>(entry.enemy.Get());
      bestDistance = distance;
    }
  }
  return best;
}

// Distance is measured from the missile, but the direction is the player's forward: a negative dot
// product means behind and is refused, while exactly abeam, at 0, passes. Without a player only
// the distance counts.
bool BulletAutoAim::IsObjectInRange(const ITarget& target) const {
  engine::Ref<engine::Transform> t = target.transform();
  if (!t || !_weaponData) return false;
  engine::Vector3 toTarget = t->Position() - GetTransform().Position();
  if (engine::Magnitude(toTarget) > _weaponData->attackDistance) return false;
  if (_battleMaster && _battleMaster->player) {
    engine::Vector3 forward = _battleMaster->player->GetTransform().Forward();
    if (glm::dot(toTarget, forward) < 0) return false;
  }
  return true;
}

void BulletAutoAim::FixedUpdate() {
  if (!_isFired || !_targetTransform || !_rigidbody) return;
  engine::Transform& self = GetTransform();
  // Velocity is set anew along the nose at each physics step, so turning the body is what bends
  // the flight path.
  _rigidbody->SetVelocity(self.Forward() * _speed);
  engine::Vector3 toTarget = _targetTransform->Position() - self.Position();
  // A vector of almost no length has no direction to look along.
  if (engine::Magnitude(toTarget) > 1e-5f) {
    engine::Quaternion aimed = engine::LookRotation(toTarget);
    float turn = _weaponData ? _weaponData->bulletRotationSpeed : 0.0f;
    // The turn limit applies per physics step and is not multiplied by the step's time, so a
    // different physics rate changes how tightly the missile turns.
    _rigidbody->MoveRotation(engine::RotateTowards(self.Rotation(), aimed, turn));
  }
  if (engine::Magnitude(toTarget) <= DESTROY_DISTANCE) {
    // Damage comes before the return to the pool, because it reports the missile's present
    // position.
    DamageTarget();
    DestroyBullet();
  }
}

void BulletAutoAim::DamageTarget() {
  if (!_targetTransform || !_weaponData) return;
  if (engine::Ref<ICanDamage> target = _targetTransform->Owner().GetComponent<ICanDamage>())
    target->Damage(_weaponData->damage, GetTransform().Position());
}

void BulletAutoAim::DestroyBullet() {
  if (_feedbackController && _weaponData)
    _feedbackController->PlayAllFeedbacks(_weaponData->bulletImpactFeedback, GetTransform().Position());
  // Lowered before the pool gets the missile back. The timer is left running: it finds the flag
  // down and does nothing, or the next Fire stops it.
  _isFired = false;
  StopListening();
  if (_poolObject) _poolObject->OnObjectReset();
}

// Ends the flight without impact effect or damage; used for a revive and for a timer that runs
// out.
void BulletAutoAim::SilentDestroy() {
  _isFired = false;
  StopListening();
  if (_poolObject) _poolObject->OnObjectReset();
}

engine::Task<> BulletAutoAim::ReturnAfterFlight() {
  co_await engine::Seconds(flightTime);
  _flight = {};
  if (_isFired) SilentDestroy();
}

void BulletAutoAim::OnDisable() {
  // However it went back to the pool, a missile out of flight hears no revive.
  _isFired = false;
  StopListening();
}

// Can be called repeatedly, as the reference is emptied after the removal.
void BulletAutoAim::StopListening() {
  if (_listened) _listened->EventPlayerRevive.Remove(this, &BulletAutoAim::SilentDestroy);
  _listened.Reset();
}

}  // namespace Vantor
