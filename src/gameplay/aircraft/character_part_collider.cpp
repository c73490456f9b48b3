/*
 * Sorts a part's contacts by the layer of what was hit and answers them with events on the
 * CharacterMaster found among its parents. OnCreate must run first, because it finds that master
 * and lists the aircraft's own parts, which the enemy check compares against. While the component
 * is enabled, EventInitialize leads to Arm, whose delayed task sets the flag that OnCollisionEnter
 * tests before anything else. Enemy contacts bring down both aircraft, while obstacle and water
 * contacts concern only this one.
 */
#include "gameplay/aircraft/character_part_collider.h"

#include <algorithm>

#include "common/pool/async_pooler.h"
#include "common/util/async_task_ex.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/aircraft/aircraft_layers.h"
#include "gameplay/aircraft/character_body_part.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/data/character_data.h"

namespace Vantor {

void CharacterPartCollider::Describe(engine::Fields<CharacterPartCollider>& f) {
  f.Inject(&CharacterPartCollider::_asyncPooler);
}

void CharacterPartCollider::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _collider = GetComponent<engine::Collider>();
  _characterMaster = GetComponentInParent<CharacterMaster>(true);
  if (_characterMaster)
    for (auto& part : _characterMaster->GetComponentsInChildren<CharacterBodyPart>(true))
      _bodyParts.emplace_back(part->Owner());
  // Kept off until OnEnable switches it on, so creation alone gives no contacts.
  if (_collider) _collider->SetEnabled(false);
}

void CharacterPartCollider::OnEnable() {
  if (_collider) _collider->SetEnabled(true);
  if (_characterMaster) _characterMaster->EventInitialize.Add(this, &CharacterPartCollider::Arm);
}

void CharacterPartCollider::OnDisable() {
  if (_characterMaster) _characterMaster->EventInitialize.Remove(this, &CharacterPartCollider::Arm);
}

void CharacterPartCollider::Arm() { engine::StartTask(*this, ArmAfterDelay()); }

engine::Task<> CharacterPartCollider::ArmAfterDelay() {
  co_await AsyncTaskEx::Delay(kArmDelay);
  _isActive = true;
}

// The player's aircraft skips the enemy branch, so touching an enemy does nothing here. An
// aircraft already destroyed is passed over at obstacles but not at water, so a falling wreck
// still explodes and splashes in the sea.
void CharacterPartCollider::OnCollisionEnter(const engine::Collision& collision) {
  if (!_isActive || !_characterMaster) return;
  const engine::SceneObject& other = collision.GameObject();
  if (!_characterMaster->isPlayer() && other.Layer() == AircraftLayers::kEnemy) TryDestroyAnotherEnemy(collision);
  if (other.Layer() == AircraftLayers::kObstacle && !_characterMaster->isDestroyed()) DestroySelf();
  if (other.Layer() == AircraftLayers::kWater) DestroySelfInWater();
}

bool CharacterPartCollider::IsAnotherEnemy(const engine::SceneObject& other) const {
  // Compares objects by identity, so a second aircraft built from the same template still counts
  // as another. With an empty list every object does.
  return std::none_of(_bodyParts.begin(), _bodyParts.end(),
                      [&](const engine::Ref<engine::SceneObject>& part) { return part.Get() == &other; });
}

void CharacterPartCollider::TryDestroyAnotherEnemy(const engine::Collision& collision) {
  engine::SceneObject& other = collision.GameObject();
  if (other.Layer() != AircraftLayers::kEnemy || !IsAnotherEnemy(other)) return;
  engine::Ref<CharacterBodyPart> otherPart = other.GetComponent<CharacterBodyPart>();
  if (!otherPart || otherPart->isDestroyed()) return;
  engine::Log::InfoF("TryDestroyAnotherEnemy: other = {}", other.Path());
  engine::Ref<engine::Transform> at;
  // The blast is placed at the other collider of the first contact. If that contact has no
  // collider, `at` stays empty and is passed on that way.
  if (const engine::Ref<engine::Collider>& first = collision.contacts.front().otherCollider)
    at = engine::Ref<engine::Transform>(first->GetTransform());
  _characterMaster->CallEventDestroyPart(engine::Ref<engine::SceneObject>(Owner()));
  _characterMaster->CallEventExplode(at, false);
  _characterMaster->CallEventDestroy();
  otherPart->DestroyCharacter(at);
}

void CharacterPartCollider::DestroyIfAlive() {
  if (!_characterMaster->isDestroyed()) _characterMaster->CallEventDestroy();
}

void CharacterPartCollider::DestroySelf() {
  // Switched off before the events go out, so that this part makes no further contacts while the
  // wreck falls.
  if (_collider) _collider->SetEnabled(false);
  DestroyIfAlive();
  _characterMaster->CallEventExplode(_characterMaster->torquePoint, true);
  engine::Ref<CharacterData> data = _characterMaster->data;
  // Without a torque point the aircraft's own transform gives the axis. An up axis of (0, 1, 0)
  // and a destroyTorque of 3 ask for (0, 3, 0); without data the event still goes out, with a zero
  // torque.
  engine::Transform& axes = _characterMaster->torquePoint ? *_characterMaster->torquePoint : _characterMaster->GetTransform();
  _characterMaster->CallEventAddTorque(axes.Up() * (data ? data->destroyTorque : 0.0f));
}

void CharacterPartCollider::DestroySelfInWater() {
  if (_collider) _collider->SetEnabled(false);
  DestroyIfAlive();
  _characterMaster->CallEventExplode(_characterMaster->torquePoint, true);
  if (_asyncPooler) {
    engine::Vector3 at = _collider ? _collider->GetTransform().Position() : GetTransform().Position();
    _asyncPooler->Spawn("water_explosion", at);
  }
  // The move is relative: a model at local y 1 ends at y -4 after two seconds.
  if (engine::Ref<engine::Transform> model = _characterMaster->model)
    engine::Tweens::LocalMove(*model, engine::Vector3(0, -5, 0), 2).SetRelative().SetBlendable();
}

}  // namespace Vantor
