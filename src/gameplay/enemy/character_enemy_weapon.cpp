/*
 * Carries an enemy's attack from the frame update into coroutines. The character master's
 * initialize event supplies the weapon data; after that, Update looks up the target and starts an
 * attack loop once its checks pass. The loop keeps the rhythm and launches each shot as its own
 * task, so waiting for the pool does not hold up the next shot. `_isAttacking` joins the two
 * sides: it is set before the loop starts and keeps Update from starting a second one.
 */
#include "gameplay/enemy/character_enemy_weapon.h"

#include "audio/sound_manager.h"
#include "common/pool/async_pooler.h"
#include "common/util/async_task_ex.h"
#include "common/util/common_extensions.h"
#include "core/app/game.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/enemy_weapon_data.h"
#include "gameplay/enemy/enemy_bullet.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/optional_service.h"
#include "screens/pointers/screen_pointer_manager.h"

namespace Vantor {

void CharacterEnemyWeapon::Describe(engine::Fields<CharacterEnemyWeapon>& f) {
  f.Edit("muzzle", &CharacterEnemyWeapon::muzzle)
      .Edit("fireParticle", &CharacterEnemyWeapon::fireParticle)
      .Inject(&CharacterEnemyWeapon::_feedbackController)
      .Inject(&CharacterEnemyWeapon::_soundManager)
      .Inject(&CharacterEnemyWeapon::_gameManager)
      .Inject(&CharacterEnemyWeapon::_battleMaster)
      .Inject(&CharacterEnemyWeapon::_asyncPooler)
      .Inject(&CharacterEnemyWeapon::_game);
}

void CharacterEnemyWeapon::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _screenPointerManager = ResolveOptional<Korvane::UI::ScreenPointerManager>();
  // OnEnable subscribes through this reference, so it has to be set first; without it no
  // subscription is made.
  _characterMaster = GetComponent<CharacterMaster>();
}

void CharacterEnemyWeapon::OnEnable() {
  if (_characterMaster) _characterMaster->EventInitialize.Add(this, &CharacterEnemyWeapon::Initialize);
}

void CharacterEnemyWeapon::OnDisable() {
  if (_characterMaster) _characterMaster->EventInitialize.Remove(this, &CharacterEnemyWeapon::Initialize);
  _tween.Kill();
}

void CharacterEnemyWeapon::Initialize() {
  engine::Ref<CharacterData> data = _characterMaster ? _characterMaster->data : engine::Ref<CharacterData>();
  if (!data || !data->weaponData) {
    SetEnabled(false);
    return;
  }
  _weaponData = data->weaponData;
  Target();
}

engine::Ref<engine::Transform> CharacterEnemyWeapon::Target() {
  // Read live: a revive replaces the player's aircraft, and the new one is the target.
  _target = _battleMaster && _battleMaster->player ? engine::Ref<engine::Transform>(_battleMaster->player->GetTransform())
                                                   : engine::Ref<engine::Transform>();
  return _target;
}

// Measures to the target stored by the last Target() call, so refresh it first, as Update does.
// The limit itself is in range: 50 units away with an attackDistance of 50 passes.
bool CharacterEnemyWeapon::TargetInRange() const {
  return _target && _weaponData &&
         engine::Distance(GetTransform().Position(), _target->Position()) <= _weaponData->attackDistance;
}

// A missing character master counts as a reason to stop, while a missing game manager only drops
// the game-over test.
bool CharacterEnemyWeapon::MustStop() const {
  return !_characterMaster || _characterMaster->isDestroyed() || (_gameManager && _gameManager->gameOver());
}

void CharacterEnemyWeapon::Update() {
  // Weapon data is set only after Initialize has found a character master, which is why the next
  // line reads that master without a test.
  if (!_weaponData || _isAttacking || !Target()) return;
  // Range and `canAttack` are tested only to begin an attack. The running loop asks MustStop
  // alone, so a player who moves out of reach is still fired at.
  if (_characterMaster->canAttack && !MustStop() && TargetInRange()) StartAttack();
}

void CharacterEnemyWeapon::StartAttack() {
  if (!_weaponData) return;
  _isAttacking = true;
  _cooldownInterval = CommonExtensions::GetRandom(_weaponData->attackCooldownInterval);
  // The burst clock starts before the first delay, so that delay uses up part of the burst: a 3 s
  // burst with a 1 s attackDelay leaves about 2 s of shooting.
  _firstAttackTime = engine::Time::GameTime();
  engine::StartTask(*this, AttackAfterDelay(_weaponData->attackDelay));
}

engine::Task<> CharacterEnemyWeapon::AttackAfterDelay(float delay) {
  // One loop rather than a chain of calls, so that a long fight does not pile up frames.
  while (!MustStop()) {
    co_await AsyncTaskEx::Delay(delay);
    // The aircraft may have gone down or the level ended during the wait, so this is asked again
    // before a shot leaves.
    if (MustStop()) break;
    Shoot();
    // Tested after a shot, so a burst ends with the first shot past its length. With the clock at
    // 10, a length of 2.5 and shots at 11, 12 and 13, the pause follows the shot at 13, since 13 >
    // 12.5.
    if (engine::Time::GameTime() > _firstAttackTime + _cooldownInterval) {
      co_await AsyncTaskEx::Delay(CommonExtensions::GetRandom(_weaponData->attackCooldownDuration));
      // The next burst is timed from the end of the pause, and its first shot still waits one
      // attackInterval.
      _firstAttackTime = engine::Time::GameTime();
      _cooldownInterval = CommonExtensions::GetRandom(_weaponData->attackCooldownInterval);
    }
    delay = _weaponData->attackInterval;
  }
  // A lost level that a revive resumes: the weapon may start again once the player flies.
  if (_characterMaster && !_characterMaster->isDestroyed()) _isAttacking = false;
}

void CharacterEnemyWeapon::Shoot() { engine::StartTask(*this, ShootAsync()); }

engine::Task<> CharacterEnemyWeapon::ShootAsync() {
  if (!_weaponData) co_return;
  // A local reference, so the whole shot uses one weapon's values even if Initialize replaces the
  // member during the pool's wait.
  engine::Ref<EnemyWeaponData> weapon = _weaponData;
  // Feedback and muzzle particles come before the spawn request, so they play even when the pool
  // delivers nothing.
  if (_feedbackController) _feedbackController->PlayAllFeedbacks(weapon->launchFeedback, GetTransform().Position());
  if (fireParticle) fireParticle->Play();
  if (!_asyncPooler) co_return;
  engine::Vector3 at = muzzle ? muzzle->Position() : GetTransform().Position();
  engine::Ref<IPoolObject> poolObject = co_await _asyncPooler->SpawnAsync(weapon->bulletPoolName, at);
  if (!poolObject) co_return;  // the pool said why
  engine::Ref<engine::SceneObject> object = poolObject->SceneObject();
  engine::Ref<EnemyBullet> bullet = object ? object->GetComponent<EnemyBullet>() : engine::Ref<EnemyBullet>();
  if (!bullet) {
    engine::Log::Error("CharacterEnemyWeapon on `" + Owner().Path() + "`: the pool's `" + weapon->bulletPoolName +
                       "` has no EnemyBullet");
    // The object has already left the pool, so it must be handed back before giving up on the
    // shot.
    poolObject->OnObjectReset();
    co_return;
  }
  bool isMissile = weapon->weaponType == WeaponTypeEnum::HomeMissile;
  // The projectile receives its pool object so that it can return itself at the end of its flight.
  bullet->Fire(weapon->bulletSpeed, weapon->damage, weapon->bulletDestroyFeedback, poolObject,
               engine::Ref<engine::Transform>(GetTransform()), 0, isMissile);
  // Paired with DeletePointer in EnemyBullet::Release, which runs only because `isMissile` was
  // passed to Fire; the two conditions must stay in step.
  if (isMissile && _screenPointerManager) _screenPointerManager->CreatePointer(object->GetTransform());
}

void CharacterEnemyWeapon::CreatePointers() { engine::StartTask(*this, CreatePointersAsync()); }

engine::Task<> CharacterEnemyWeapon::CreatePointersAsync() {
  // Set on request, not on success: it reads true during the delay, and also when no pointer can
  // be made afterwards.
  _pointerCreated = true;
  co_await AsyncTaskEx::Delay(kPointerDelay);
  if (!_screenPointerManager || !_characterMaster || !_characterMaster->pointerTarget) co_return;
  _screenPointerManager->CreatePointer(*_characterMaster->pointerTarget);
  _screenPointerManager->UpdatePointerColor(*_characterMaster->pointerTarget, engine::Color(1, 1, 1, 1));
}

}  // namespace Vantor
