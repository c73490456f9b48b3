/*
 * Arms a pooled round for each shot and ends its flight by a hit or by a timer. Fire clears what
 * the previous flight left behind and starts the timer; both endings hand the round back through
 * _poolObject. A hit sets _targetReached, after which further contacts and the timer do nothing
 * until the next Fire.
 */
#include "gameplay/weapons/bullet.h"

#include "common/pool/i_pool_object.h"
#include "common/util/common_extensions.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"
#include "engine/physics/collision.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/i_can_damage.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/weapons/weapon.h"
#include "screens/hud/in_game_controller.h"

namespace Vantor {

void Bullet::Describe(engine::Fields<Bullet>& f) {
  f.Edit("flightTime", &Bullet::flightTime)
      .Inject(&Bullet::_battleMaster)
      .Inject(&Bullet::_feedbackController);
}

// Only the bonus is rounded, then added to the base: 20 with an upgrade of 0.25 gives 20 + 5 = 25.
int32_t Bullet::UpgradedDamage(int32_t damage, float upgradeValue) {
  return damage + engine::RoundToInt(static_cast<float>(damage) * upgradeValue);
}

void Bullet::OnCreate() {
  _trails = GetComponentsInChildren<engine::TrailRenderer>(true);
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()) _inGameController = menu->GetController<InGameController>();
}

void Bullet::Fire(engine::Ref<WeaponData> weaponData, engine::Ref<IPoolObject> poolObject) {
  // Rounds wait in the boot scene's pool across levels: each shot takes the current level's hub.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _weaponData = std::move(weaponData);
  _poolObject = std::move(poolObject);
  _targetReached = false;
  for (const auto& trail : _trails)
    if (trail) trail->Clear();
  // A timer left from the last flight would send the reused round back too early.
  StopRoutine(_flight);
  _flight = {};
  if (flightTime > 0 && Owner().IsActiveInHierarchy()) _flight = StartRoutine(ReturnAfterFlight());
}

engine::Task<> Bullet::ReturnAfterFlight() {
  co_await engine::Seconds(flightTime);
  _flight = {};
  if (!_targetReached && _poolObject) _poolObject->OnObjectReset();
}

void Bullet::OnCollisionEnter(const engine::Collision& collision) {
  if (!_poolObject || _targetReached) return;
  engine::SceneObject& other = collision.GameObject();
  if (!ObjectLayerExtensions::IsInLayerMask(other, kHitLayerMask)) return;
  // Set before anything else, so a round touching two colliders deals its damage once.
  _targetReached = true;

  // Read before the round returns to the pool, as the damage below still needs the point of
  // impact.
  engine::Vector3 position = GetTransform().Position();
  if (_feedbackController && _weaponData) {
    if (ObjectLayerExtensions::IsInLayerMask(other, kImpactLayerMask))
      _feedbackController->PlayAllFeedbacks(_weaponData->bulletImpactFeedback, position);
    else if (ObjectLayerExtensions::IsInLayerMask(other, kWaterLayerMask))
      _feedbackController->PlayAllFeedbacks(_weaponData->bulletImpactWaterFeedback, position);
  }
  StopRoutine(_flight);
  _flight = {};
  _poolObject->OnObjectReset();

  engine::Ref<ICanDamage> target = other.GetComponent<ICanDamage>();
  // Water or an obstacle without ICanDamage ends here, with the round already back in the pool.
  if (!target || !_weaponData) return;
  float upgrade = Weapon::PlayerUpgradeValue(_battleMaster, 0, 0);
  target->Damage(UpgradedDamage(_weaponData->damage, upgrade), position);
  if (auto hud = _inGameController.lock()) hud->ShowHitMarker(true);
}

}  // namespace Vantor
