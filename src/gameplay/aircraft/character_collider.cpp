/*
 * Turns trigger contacts of a whole aircraft into hub events. Contacts are ignored until the delay
 * that follows the hub's initialise event has run out. After that the other object's layer
 * decides: water or an obstacle leads to DestroySelf, and the player's aircraft touched by an
 * enemy leads to DamagePlayer. Both report through the CharacterMaster, whose listeners do the
 * exploding and falling.
 */
#include "gameplay/aircraft/character_collider.h"

#include "common/util/async_task_ex.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/aircraft_layers.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"

namespace Vantor {

void CharacterCollider::Describe(engine::Fields<CharacterCollider>& f) { f.Inject(&CharacterCollider::_battleMaster); }

void CharacterCollider::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _collider = GetComponent<engine::Collider>();
  _characterMaster = GetComponent<CharacterMaster>();
  if (_collider) _collider->SetEnabled(false);
}

void CharacterCollider::OnEnable() {
  if (_collider) _collider->SetEnabled(true);
  if (_characterMaster) _characterMaster->EventInitialize.Add(this, &CharacterCollider::Arm);
}

void CharacterCollider::OnDisable() {
  if (_characterMaster) _characterMaster->EventInitialize.Remove(this, &CharacterCollider::Arm);
}

void CharacterCollider::Arm() { engine::StartTask(*this, ArmAfterDelay()); }

engine::Task<> CharacterCollider::ArmAfterDelay() {
  co_await AsyncTaskEx::Delay(kArmDelay);
  _isActive = true;
}

void CharacterCollider::OnTriggerEnter(engine::Collider& other) {
  if (!_isActive || !_characterMaster) return;
  int layer = other.Owner().Layer();
  // These layers differ from the player's, so after a crash the next check returns and no ram can
  // follow from the same contact.
  if (layer == AircraftLayers::kWater || layer == AircraftLayers::kObstacle) DestroySelf();
  if (_characterMaster->isPlayer() || layer != AircraftLayers::kPlayer || !_battleMaster) return;
  const engine::Ref<CharacterMaster>& player = _battleMaster->player;
  // The layer alone is not enough: only the object that carries the player's CharacterMaster
  // counts, so other objects on that layer cause no ram.
  if (player && &other.Owner() == &player->Owner()) DamagePlayer(other);
}

void CharacterCollider::DestroySelf() {
  if (_collider) _collider->SetEnabled(false);
  // A living aircraft that crashes leaves the battle like any other destroyed one (no kill).
  if (!_characterMaster->isDestroyed()) _characterMaster->CallEventDestroy();
  // Raised after the destroy event for a reason: CharacterDestroy makes the rigidbody dynamic and
  // pushes it forwards, and the full explosion then makes it kinematic again. In the reverse order
  // the wreck would go on falling.
  _characterMaster->CallEventExplode(_characterMaster->torquePoint, true);
}

void CharacterCollider::DamagePlayer(engine::Collider& other) {
  // A wreck falling through the player's aircraft rammed it already, or never did.
  if (_characterMaster->isDestroyed()) return;
  engine::Log::Info("DamagePlayer: other = " + other.Owner().Name());
  engine::Ref<CharacterData> data = _characterMaster->data;
  _battleMaster->player->CallEventDamage(data ? data->damage : 0, {});
  // A partial explosion plays the effect but leaves the rigidbody alone, so the enemy can still
  // drop once the destroy event below releases it.
  _characterMaster->CallEventExplode(_characterMaster->torquePoint, false);
  engine::Transform& axes = _characterMaster->torquePoint ? *_characterMaster->torquePoint : _characterMaster->GetTransform();
  _characterMaster->CallEventAddTorque(axes.Up() * (data ? data->destroyTorque : 0.0f));
  _characterMaster->CallEventDestroy();
}

}  // namespace Vantor
