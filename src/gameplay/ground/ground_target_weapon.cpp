/*
 * Runs a turret in phases kept by a few flags. Update aims and measures the range until
 * StartAttack sets _isAttacking; from then on a tween drives the cycle, sending out the mark's
 * colour and turning the turret as it runs, and ChargeComplete decides whether to fire and
 * recharge, wait, or fall silent. Initialize must have run first, as Update does nothing without
 * weapon data. The screen pointer is made beside this by its own delayed task, and projectiles
 * come from a pool asynchronously, so a new charge does not wait for them.
 */
#include "gameplay/ground/ground_target_weapon.h"

#include "audio/sound_manager.h"
#include "common/pool/async_pooler.h"
#include "common/util/async_task_ex.h"
#include "core/app/game.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/enemy_weapon_data.h"
#include "gameplay/data/ground_target_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/enemy/enemy_bullet.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/ground_target_master.h"
#include "gameplay/ground/optional_service.h"
#include "screens/pointers/screen_pointer_manager.h"

namespace Vantor {

namespace {
// Stands in when the level has no data to give a distance.
constexpr float kDefaultPointerCreateDistance = 600;
}

void GroundTargetWeapon::Describe(engine::Fields<GroundTargetWeapon>& f) {
  f.Edit("muzzle", &GroundTargetWeapon::muzzle)
      .Edit("turret", &GroundTargetWeapon::turret)
      .Edit("turretVertical", &GroundTargetWeapon::turretVertical)
      .Edit("rotationOffset", &GroundTargetWeapon::rotationOffset)
      .Inject(&GroundTargetWeapon::_feedbackController)
      .Inject(&GroundTargetWeapon::_soundManager)
      .Inject(&GroundTargetWeapon::_gameManager)
      .Inject(&GroundTargetWeapon::_battleMaster)
      .Inject(&GroundTargetWeapon::_asyncPooler)
      .Inject(&GroundTargetWeapon::_game);
}

void GroundTargetWeapon::OnCreate() {
  _groundTargetMaster = GetComponentInParent<GroundTargetMaster>(true);
  // This is only logged: without a master OnEnable subscribes to nothing and IsTargetDestroyed
  // answers true, so the turret stays idle.
  if (!_groundTargetMaster)
    engine::Log::Error("GroundTargetWeapon on `" + Owner().Path() + "` has no GroundTargetMaster above it");
  _screenPointerManager = ResolveOptional<Korvane::UI::ScreenPointerManager>();
  Zarnhold::Inject::ZarnInject::InjectMono(this);
}

void GroundTargetWeapon::OnEnable() {
  if (!_groundTargetMaster) return;
  _groundTargetMaster->EventInitialize.Add(this, &GroundTargetWeapon::Initialize);
  _groundTargetMaster->EventDestroy.Add(this, &GroundTargetWeapon::RemovePointer);
}

void GroundTargetWeapon::OnDisable() {
  if (_groundTargetMaster) {
    _groundTargetMaster->EventInitialize.Remove(this, &GroundTargetWeapon::Initialize);
    _groundTargetMaster->EventDestroy.Remove(this, &GroundTargetWeapon::RemovePointer);
  }
  // The charge does not depend on Update, so it is killed here or a disabled turret would go on
  // charging and firing.
  _tween.Kill();
}

void GroundTargetWeapon::Initialize() {
  engine::Ref<GroundTargetData> data = _groundTargetMaster->data;
  // Empty when the target has no data or its data names no weapon; Update then leaves the turret
  // still.
  _weaponData = data ? data->weaponData : engine::Ref<EnemyWeaponData>();
  // Cleared so that Target() looks the player up anew instead of keeping an aircraft from an
  // earlier initialisation.
  _target = {};
  Target();
}

// Looks the player up only when the cached reference is empty, so a live target is kept. The
// result is empty while there is no player, and callers must test it.
engine::Ref<engine::Transform> GroundTargetWeapon::Target() {
  // A revive destroys the aircraft the turret was given: it then takes aim at the new one, or
  // every turret that was still idle would stay harmless for the rest of the run.
  if (!_target && _battleMaster && _battleMaster->player)
    _target = engine::Ref<engine::Transform>(_battleMaster->player->GetTransform());
  return _target;
}

// A missing master counts as destroyed, so code past this check can use _groundTargetMaster
// without another null test.
bool GroundTargetWeapon::IsTargetDestroyed() const { return !_groundTargetMaster || _groundTargetMaster->isDestroyed(); }

// Without a game manager the level does not count as over.
bool GroundTargetWeapon::IsLevelOver() const { return _gameManager && _gameManager->gameOver(); }

void GroundTargetWeapon::Update() {
  if (!_weaponData || _isAttacking || _isSilent || IsTargetDestroyed() || IsLevelOver()) return;
  engine::Ref<engine::Transform> target = Target();
  if (!target) return;
  RotateTurret();
  if (TargetInRange()) StartAttack();
  if (_pointerCreated) return;
  engine::Ref<LevelData> level = _battleMaster->levelData();
  float createDistance = level ? level->pointerCreateDistance : kDefaultPointerCreateDistance;
  // Measured in full 3D, unlike the attack range: an aircraft 500 away along the ground and 400 up
  // is about 640 away, still outside the default 600.
  if (engine::Distance(target->Position(), GetTransform().Position()) < createDistance) CreatePointers();
}

void GroundTargetWeapon::RotateTurret() {
  engine::Ref<engine::Transform> target = Target();
  if (!turret || !target) return;
  engine::Vector3 aim = target->Position();
  if (!turretVertical) {
    turret->LookAt(aim);
    // LookAt sets the whole rotation, so the offset has to follow it; in the reverse order it
    // would be lost. For the same reason it does not pile up from frame to frame.
    turret->Rotate(rotationOffset, engine::Space::Self);
    return;
  }
  // The aim point is brought to the base's own height, so the base does not tilt: with the base at
  // y 5 and the aircraft at (100, 80, 40) it looks at (100, 5, 40). The barrel turns second, since
  // turning the base would carry along a barrel parented to it.
  turret->LookAt(engine::Vector3(aim.x, turret->Position().y, aim.z));
  turretVertical->LookAt(aim);
}

bool GroundTargetWeapon::TargetInRange() const {
  // Reads the cached aircraft, as Target() is not const; Update refreshes it just before asking.
  engine::Ref<engine::Transform> target = _target;
  if (!target || !_weaponData) return false;
  engine::Vector3 here = GetTransform().Position();
  engine::Vector3 there = target->Position();
  // With the heights levelled, an aircraft 300 away along x and 400 up counts as 300 away.
  there.y = here.y;
  return engine::Distance(here, there) <= _weaponData->attackDistance;
}

void GroundTargetWeapon::StartAttack() {
  if (!_weaponData || !_groundTargetMaster) return;
  // From the next frame Update returns at its first check, and the charge tween takes over turning
  // the turret.
  _isAttacking = true;
  _groundTargetMaster->CallEventShowMark(true);
  AttackAfterDelay(_weaponData->attackDelay);
}

// Serves the first charge, which lasts attackDelay, and the later ones, which last attackInterval.
void GroundTargetWeapon::AttackAfterDelay(float delay) {
  engine::Ref<engine::Transform> pointer = _groundTargetMaster->pointerTarget;
  if (_screenPointerManager && pointer) {
    _screenPointerManager->ActivatePointer(*pointer);
    _screenPointerManager->UpdatePointerColor(*pointer, engine::Color::White());
  }
  // The tween starts from what its getter reads, so without this reset a recharge would run from 1
  // to 1 and the mark's colour would stand still.
  _charge = 0;
  // The callbacks test this reference on each call, so that a tween outlasting the component
  // touches nothing.
  engine::Ref<GroundTargetWeapon> self(this);
  // No ease is set: the charge runs on the default one.
  _tween = engine::Tweens::To([self] { return self ? self->_charge : 1.0f; },
                              [self](float v) {
                                if (self) self->_charge = v;
                              },
                              1.0f, delay)
               .SetTarget(this)
               .OnUpdate([self] {
                 if (!self) return;
                 if (self->_groundTargetMaster) self->_groundTargetMaster->CallEventChangeMarkColor(self->_charge);
                 self->RotateTurret();
               })
               .OnComplete([self] {
                 if (self) self->ChargeComplete();
               });
}

void GroundTargetWeapon::ChargeComplete() {
  // Destruction does not kill the tween by itself, so a charge can end on a wreck; it then stops
  // here without a shot and without a new charge.
  if (IsTargetDestroyed() || IsPendingDestroy() || Owner().IsPendingDestroy()) return;
  if (IsLevelOver()) {
    // A lost level that a revive resumes: the turret may take aim again once the player flies.
    _isAttacking = false;
    return;
  }
  if (!Target()) {
    // The player's new aircraft is on its way: charge again without firing at nothing.
    AttackAfterDelay(_weaponData->attackInterval);
    return;
  }
  // Tested only at the end of a charge: an aircraft that passes the turret midway sees the charge
  // run out, but no shot follows.
  if (!IsObjectBehind(GetTransform())) {
    Shoot();
    // Starts at once instead of waiting for the spawn, so attackInterval sets the pace of fire
    // however long the pool takes.
    AttackAfterDelay(_weaponData->attackInterval);
    return;
  }
  // Nothing in this class clears this flag, and no new charge is started, so the turret does not
  // resume.
  _isSilent = true;
  if (_screenPointerManager && _groundTargetMaster->pointerTarget)
    _screenPointerManager->DeletePointer(*_groundTargetMaster->pointerTarget);
  _groundTargetMaster->CallEventShowMark(false);
}

bool GroundTargetWeapon::IsObjectBehind(const engine::Transform& target) const {
  engine::Ref<CharacterMaster> player = _battleMaster ? _battleMaster->player : engine::Ref<CharacterMaster>();
  if (!player) return false;
  const engine::Transform& aircraft = player->GetTransform();
  // The sign of the dot product tells the side. With the aircraft at z 100 heading along +z and
  // the turret at z 80, (0, 0, -20) · (0, 0, 1) = -20, which is behind. A turret exactly abeam
  // gives 0 and still fires.
  return glm::dot(target.Position() - aircraft.Position(), aircraft.Forward()) < 0;
}

void GroundTargetWeapon::Shoot() { engine::StartTask(*this, ShootAsync()); }

engine::Task<> GroundTargetWeapon::ShootAsync() {
  // Held locally so that one shot uses one weapon throughout: Initialize may replace _weaponData
  // while the spawn is awaited.
  engine::Ref<EnemyWeaponData> weapon = _weaponData;
  if (!weapon) co_return;
  if (_feedbackController) _feedbackController->PlayAllFeedbacks(weapon->launchFeedback, GetTransform().Position());
  if (!_asyncPooler) co_return;
  engine::Vector3 at = muzzle ? muzzle->Position() : GetTransform().Position();
  engine::Ref<IPoolObject> poolObject = co_await _asyncPooler->SpawnAsync(weapon->bulletPoolName, at);
  if (!poolObject) co_return;  // the pool said why
  engine::Ref<engine::SceneObject> object = poolObject->SceneObject();
  engine::Ref<EnemyBullet> bullet = object ? object->GetComponent<EnemyBullet>() : engine::Ref<EnemyBullet>();
  if (!bullet) {
    engine::Log::Error("GroundTargetWeapon on `" + Owner().Path() + "`: the pool's `" + weapon->bulletPoolName +
                       "` has no EnemyBullet");
    // The spawned object will not be fired, so it is reset here instead of being left as it is.
    poolObject->OnObjectReset();
    co_return;
  }
  bullet->Fire(weapon->bulletSpeed, weapon->damage, weapon->bulletDestroyFeedback, poolObject,
               engine::Ref<engine::Transform>(GetTransform()), 0, false);
}

void GroundTargetWeapon::CreatePointers() { engine::StartTask(*this, CreatePointersAsync()); }

engine::Task<> GroundTargetWeapon::CreatePointersAsync() {
  // Set before the wait, so that Update does not start another task on each frame of the 0.7 s
  // delay.
  _pointerCreated = true;
  co_await AsyncTaskEx::Delay(kPointerDelay);
  // A pointer made after the target went would stay on the wreck: its removal has already run.
  if (IsTargetDestroyed() || IsLevelOver()) co_return;
  engine::Ref<engine::Transform> pointer = _groundTargetMaster->pointerTarget;
  if (!_screenPointerManager || !pointer) co_return;
  _screenPointerManager->CreatePointer(*pointer);
  _screenPointerManager->UpdatePointerColor(*pointer, engine::Color::White());
}

void GroundTargetWeapon::RemovePointer(engine::Vector3, float) {
  if (_screenPointerManager && _groundTargetMaster && _groundTargetMaster->pointerTarget)
    _screenPointerManager->DeletePointer(*_groundTargetMaster->pointerTarget);
}

}  // namespace Vantor
