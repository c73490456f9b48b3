/*
 * Takes one pooled projectile from firing to its return. Fire resets the state of the previous
 * flight and arms it, Update moves it, and arrival, a hit or a lost target ends in Release.
 * `_isFired` guards these paths: it is cleared before the pool gets the object back, so a second
 * ending in the same flight does nothing.
 */
#include "gameplay/enemy/enemy_bullet.h"

#include "common/pool/i_pool_object.h"
#include "common/util/common_extensions.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/level_data.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/ground/optional_service.h"
#include "screens/pointers/screen_pointer_manager.h"

namespace Vantor {

void EnemyBullet::Describe(engine::Fields<EnemyBullet>& f) {
  f.Edit("targetOffset", &EnemyBullet::targetOffset)
      .Inject(&EnemyBullet::_battleMaster)
      .Inject(&EnemyBullet::_feedbackController);
}

engine::Ref<engine::Transform> EnemyBullet::transform() const { return engine::Ref<engine::Transform>(GetTransform()); }

// Enabling disarms it, so a reused object stays still until Fire is called.
void EnemyBullet::OnEnable() { _isFired = false; }

void EnemyBullet::Fire(float speed, int32_t damage, const Feedback& destroyFeedback, engine::Ref<IPoolObject> poolObject,
                       engine::Ref<engine::Transform> attacker, int32_t health, bool needDestroyTarget) {
  // Injection must come before the target lookup below, which reads the battle master.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _tutorialMaster = ResolveOptional<TutorialMaster>();
  _screenPointerManager = ResolveOptional<Korvane::UI::ScreenPointerManager>();
  _speed = speed;
  _damage = damage;
  _destroyFeedback = destroyFeedback;
  _poolObject = std::move(poolObject);
  _attacker = std::move(attacker);
  _needDestroyTarget = needDestroyTarget;
  _health = 0;
  // A reused object still holds its last target. Cleared here, a failed lookup makes Update
  // release the projectile instead of chasing the old one.
  _target.Reset();
  if (_battleMaster && _battleMaster->player) {
    engine::Ref<LevelData> level = _battleMaster->levelData();
    // The level type's number picks the player's attack point, with AirBattle standing in when
    // there is no level data. An index past the list leaves the target empty.
    size_t index = static_cast<size_t>(level ? level->levelType : LevelTypeEnum::AirBattle);
    const auto& targets = _battleMaster->player->attackTargets;
    if (index < targets.size()) _target = targets[index];
  }
  _isFired = true;
  // Drawn once per shot, so the aim keeps its distance from the moving target: an offset of 0.4 on
  // x aims at 100.4 when the target is at 100.
  _offset = engine::Vector3(CommonExtensions::GetRandom(targetOffset), CommonExtensions::GetRandom(targetOffset),
                            CommonExtensions::GetRandom(targetOffset));
}

void EnemyBullet::Update() {
  if (!_isFired) return;
  if (!_target) {
    // The aircraft it flew at is gone: hovering on would leave a shootable shell in mid-air.
    Release();
    return;
  }
  engine::Transform& t = GetTransform();
  engine::Vector3 aim = _target->Position() + _offset;
  // Its own position gives no direction to look in, so the turn is skipped there.
  if (aim != t.Position()) t.LookAt(aim);
  // MoveTowards does not overshoot: at speed 60 and a 0.02 s step it covers up to 1.2 units, but
  // with 0.5 left it lands on the aim point and the distance test passes.
  t.SetPosition(engine::MoveTowards(t.Position(), aim, _speed * engine::Time::DeltaTime()));
  if (engine::Distance(t.Position(), aim) <= DESTROY_DISTANCE) DamageTarget();
}

void EnemyBullet::DamageTarget() {
  if (!_isFired) return;
  if (_tutorialMaster) _tutorialMaster->CallEventTryStartTutorial(TutorialMaster::kBulletDamage);
  if (_battleMaster && _battleMaster->player) _battleMaster->player->CallEventDamage(_damage, _attacker);
  DestroyBullet();
}

void EnemyBullet::Damage(int32_t value, engine::Vector3 position) {
  // Fire leaves health at 0, so a hit of 5 gives -5 and ends the flight at once.
  _health -= value;
  if (_health <= 0) DestroyBullet();
}

void EnemyBullet::DestroyBullet() {
  // Two rounds in one step, or an arrival and a hit: the pool takes it back once.
  if (!_isFired) return;
  _isFired = false;
  if (_feedbackController) _feedbackController->PlayAllFeedbacks(_destroyFeedback, GetTransform().Position());
  Release();
}

void EnemyBullet::Release() {
  _isFired = false;
  // Done before the object is handed back, while the transform still stands for this flight's
  // missile.
  if (_needDestroyTarget && _screenPointerManager) _screenPointerManager->DeletePointer(GetTransform());
  _needDestroyTarget = false;
  if (_poolObject) {
    _poolObject->OnObjectReset();
  } else {
    Owner().SetActive(false);
  }
}

}  // namespace Vantor
