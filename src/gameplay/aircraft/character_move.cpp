/*
 * Moves the aircraft's root along its path by distance, while manoeuvres tween only the model
 * inside it, so the two motions add up without disturbing each other. Update advances the distance
 * by the hub's speed, then lets an enemy manoeuvre and test whether it is near enough to the
 * player to stop. Stopping starts Brake, which runs across frames, lowers that same speed to zero
 * and ends by allowing an attack. Without a path, or for an enemy once the player is down,
 * StraightFlight takes over.
 */
#include "gameplay/aircraft/character_move.h"

#include "audio/sound_manager.h"
#include "common/util/async_task_ex.h"
#include "common/util/common_extensions.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/upgrade_data.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

void CharacterMove::Describe(engine::Fields<CharacterMove>& f) {
  f.Edit("endOfPathInstruction", &CharacterMove::endOfPathInstruction)
      .Inject(&CharacterMove::_battleMaster)
      .Inject(&CharacterMove::_gameManager)
      .Inject(&CharacterMove::_soundManager);
}

void CharacterMove::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
}

void CharacterMove::OnEnable() {
  if (_characterMaster) {
    _characterMaster->EventInitialize.Add(this, &CharacterMove::Initialize);
    _characterMaster->EventStartMove.Add(this, &CharacterMove::StartMove);
    _characterMaster->EventStopMove.Add(this, &CharacterMove::StopMove);
    _characterMaster->EventDestroy.Add(this, &CharacterMove::Destroy);
    _characterMaster->EventResetPosition.Add(this, &CharacterMove::ResetPlayerPosition);
  }
  if (_gameManager) _gameManager->EventLevelPrepared.Add(this, &CharacterMove::StartMove);
}

void CharacterMove::OnDisable() {
  if (_characterMaster) {
    _characterMaster->EventInitialize.Remove(this, &CharacterMove::Initialize);
    _characterMaster->EventStartMove.Remove(this, &CharacterMove::StartMove);
    _characterMaster->EventStopMove.Remove(this, &CharacterMove::StopMove);
    _characterMaster->EventDestroy.Remove(this, &CharacterMove::Destroy);
    _characterMaster->EventResetPosition.Remove(this, &CharacterMove::ResetPlayerPosition);
  }
  if (_gameManager) _gameManager->EventLevelPrepared.Remove(this, &CharacterMove::StartMove);
}

void CharacterMove::OnDestroy() {
  // The drone plays on the boot scene's sound manager: a revive or the next level replaces this
  // aircraft, and its loop must not outlive it.
  StopEngineSound();
}

// Enemies read the player's upgrades here too, since those also slow them. The aircraft falls back
// on itself when it is the player's and BattleMaster holds none. A missing table gives 0, which
// leaves the speeds computed from it unchanged.
float CharacterMove::PlayerUpgradeValue(int upgradeIndex, int valueIndex) const {
  engine::Ref<CharacterMaster> player = _battleMaster ? _battleMaster->player : engine::Ref<CharacterMaster>();
  if (!player && _characterMaster && _characterMaster->isPlayer()) player = _characterMaster;
  if (!player || !player->data || !player->data->upgrades) return 0;
  return player->data->upgrades->GetValue(upgradeIndex, valueIndex);
}

float CharacterMove::DrawAttackSpeed() const {
  float speed = CommonExtensions::GetRandom(_characterMaster->data->attackSpeedRange);
  // A drawn speed of 50 with an upgrade value of 0.2 gives 40.
  return speed - speed * PlayerUpgradeValue(1, 2);
}

void CharacterMove::Initialize() {
  if (!_characterMaster || !_characterMaster->data) return;
  const CharacterData& data = *_characterMaster->data;
  engine::Ref<LevelData> level = _battleMaster ? _battleMaster->levelData() : engine::Ref<LevelData>();
  if (level && level->IsBombing()) {
    // A bombing level sets one speed for whichever aircraft initializes in it, and upgrades do not
    // alter it.
    _characterMaster->speed = level->playerSpeed;
  } else {
    float speed = data.speed;
    // The upgrade works in opposite directions: at a base of 100 and values of 0.1, the player
    // flies at 110 and an enemy at 90.
    _characterMaster->speed =
        _characterMaster->isPlayer() ? speed + speed * PlayerUpgradeValue(1, 1) : speed - speed * PlayerUpgradeValue(1, 2);
  }
  _stopDistance = CommonExtensions::GetRandom(data.stopDistanceRange);
  _nextManeuverTime = engine::Time::GameTime() + CommonExtensions::GetRandom(data.delayBetweenManeuvers);
  // Places the aircraft at the distance already stored in the hub, so it does not wait for the
  // first Update to take its pose.
  PlaceOnPath(_characterMaster->distanceTravelled);
}

void CharacterMove::PlaceOnPath(float distance) {
  if (!_characterMaster || !_characterMaster->pathCreator) return;
  const engine::BezierPath& path = *_characterMaster->pathCreator;
  GetTransform().SetPositionAndRotation(path.GetPointAtDistance(distance, endOfPathInstruction),
                                        path.GetRotationAtDistance(distance, endOfPathInstruction));
}

void CharacterMove::StartMove() {
  // Set ahead of the early return because enemies start here as well; only the sound belongs to
  // the player.
  _isMoving = true;
  if (!_characterMaster || !_characterMaster->isPlayer() || !_soundManager) return;
  // The level's preparation and a revive's start both start the aircraft: one drone at a time.
  StopEngineSound();
  _audioId = _soundManager->PlayAudioClipLoop("plane_engine", kEngineVolume, false);
}

void CharacterMove::StopMove() {
  _isMoving = false;
  StopEngineSound();
}

// A negative id means that no loop is held. Resetting it makes further calls harmless, which
// StartMove, StopMove and OnDestroy rely on, as they may follow one another.
void CharacterMove::StopEngineSound() {
  if (_audioId < 0) return;
  if (_soundManager) _soundManager->StopPlayingClip(_audioId, kEngineFadeOut);
  _audioId = -1;
}

void CharacterMove::ResetPlayerPosition() {
  if (!_characterMaster) return;
  _characterMaster->distanceTravelled = 0;
  PlaceOnPath(0);
}

// Ends a running manoeuvre so that the tween stops moving the model of a destroyed aircraft.
void CharacterMove::Destroy() {
  if (_characterMaster && _characterMaster->model) engine::Tweens::KillTarget(_characterMaster->model.Get());
}

void CharacterMove::Update() {
  if (!_isMoving || !_characterMaster || _characterMaster->isDestroyed() || !_characterMaster->data) return;
  float dt = engine::Time::DeltaTime();
  engine::Ref<CharacterMaster> player = _battleMaster ? _battleMaster->player : engine::Ref<CharacterMaster>();
  bool isPlayer = _characterMaster->isPlayer();
  // Between a revive's removal of the old aircraft and the arrival of the new one there is none:
  // the enemies fly on as they do once the player is down.
  bool playerDown = !isPlayer && (!player || player->isDestroyed());
  if (!_characterMaster->pathCreator || playerDown) {
    StraightFlight(dt);
    return;
  }

  const engine::BezierPath& path = *_characterMaster->pathCreator;
  _characterMaster->distanceTravelled += _characterMaster->speed * dt;
  float distance = _characterMaster->distanceTravelled;
  // From the start of braking the enemy turns to the player's heading instead of the path's,
  // though its position still comes from the path.
  engine::Quaternion aimed = _isStopped && player ? player->GetTransform().Rotation()
                                                  : path.GetRotationAtDistance(distance, endOfPathInstruction);
  // Only part of the remaining turn is made each frame: a rotationSpeed of 2 with a frame of 0.02
  // seconds covers 4 percent of it. The rotation therefore trails the path, while the position
  // follows exactly.
  _rotation = engine::Lerp(GetTransform().Rotation(), aimed, _characterMaster->data->rotationSpeed * dt);
  GetTransform().SetPositionAndRotation(path.GetPointAtDistance(distance, endOfPathInstruction), _rotation);

  if (isPlayer) return;
  TryManeuver();
  TryStop();
}

void CharacterMove::StraightFlight(float deltaTime) {
  engine::Transform& t = GetTransform();
  // A zero vector stands for no destination yet, so the attack speed is drawn on the first call
  // and not again every frame.
  if (_destination == engine::Vector3(0)) {
    float speed = DrawAttackSpeed();
    // An aircraft with no attack speed keeps the one it has rather than stopping in mid-air.
    if (speed > 0) _characterMaster->speed = speed;
    _destination = t.Position() + t.Forward() * kStraightFlightLeg;
  }
  engine::Vector3 next = engine::MoveTowards(t.Position(), _destination, _characterMaster->speed * deltaTime);
  // MoveTowards returns the destination itself once the step reaches it, so exact equality detects
  // the arrival. Adding another leg at once keeps the flight from ending.
  if (next == _destination) _destination += t.Forward() * kStraightFlightLeg;
  t.SetPosition(next);
}

void CharacterMove::TryManeuver() {
  if (_characterMaster->isDestroyed() || engine::Time::GameTime() <= _nextManeuverTime) return;
  if (!_characterMaster->isAttacking) {
    // The target is an offset from the model's local origin, not from its present place, so
    // successive manoeuvres cannot carry it further than maxRandomManeuverDistance from the root.
    engine::Vector3 target = engine::Engine::Current().GetRandom().InsideUnitSphere() *
                             _characterMaster->data->maxRandomManeuverDistance;
    // One is still running: the next frame tries again.
    if (!StartManeuver(target)) return;
  }
  // During an attack the time is moved on without a manoeuvre, so the next chance comes only after
  // a fresh delay.
  _nextManeuverTime = engine::Time::GameTime() + CommonExtensions::GetRandom(_characterMaster->data->delayBetweenManeuvers);
}

bool CharacterMove::StartManeuver(engine::Vector3 newPosition) {
  if (_doingManeuver) return false;
  engine::Ref<engine::Transform> model = _characterMaster ? _characterMaster->model : engine::Ref<engine::Transform>();
  if (!model) return false;
  const CharacterData& data = *_characterMaster->data;
  _doingManeuver = true;
  engine::Tweens::KillTarget(model.Get());
  // A speed of zero or less would break the division below, so 1 unit per second replaces it.
  float speed = data.maneuverSpeed > 0 ? data.maneuverSpeed : 1.0f;
  float duration = engine::Distance(model->LocalPosition(), newPosition) / speed;
  engine::Ref<CharacterMove> self(this);
  // The flag is released when the tween is killed, so cutting a manoeuvre short also allows a new
  // one. The reference is tested because the callback may run after this component is gone.
  engine::Tween move = engine::Tweens::LocalMove(*model, newPosition, duration).OnKill([self] {
    if (self) self->_doingManeuver = false;
  });
  // The roll grows with the duration: 10 units at speed 5 take 2 seconds, and a drawn rate of 15
  // gives 30 degrees. Each of the two Yoyo loops takes half the time, so the model banks for 1
  // second and levels out in the next, just as the move ends.
  float roll = duration * CommonExtensions::GetRandom(data.maneuverRotationRange);
  // A target at a greater or equal x reverses the drawn roll, so the model banks to opposite sides
  // for opposite moves.
  if (!(newPosition.x < model->LocalPosition().x)) roll = -roll;
  engine::Tween bank = engine::Tweens::LocalRotate(*model, engine::Vector3(0, 0, roll), duration * 0.5f)
                           .SetLoops(2, engine::LoopType::Yoyo);
  if (!data.maneuverCurve.Keys().empty()) {
    move.SetEase(data.maneuverCurve);
    bank.SetEase(data.maneuverCurve);
  }
  return true;
}

void CharacterMove::TryStop() {
  // The first flag keeps a second Brake from starting beside a running one, and the second keeps
  // an enemy already on its attack run from stopping again.
  if (_isStopped || _characterMaster->isAttacking) return;
  engine::Ref<CharacterMaster> player = _battleMaster ? _battleMaster->player : engine::Ref<CharacterMaster>();
  if (!player) return;
  if (engine::Distance(GetTransform().Position(), player->GetTransform().Position()) > _stopDistance) return;
  _isStopped = true;
  engine::StartTask(*this, Brake());
}

// Slows the enemy, then splits by armament. From a speed of 60 with a stoppingSpeed of 30 the halt
// takes about two seconds, during which Update still carries the aircraft forward. The destroyed
// flag is tested again after each wait, because the aircraft may go down meanwhile.
engine::Task<> CharacterMove::Brake() {
  while (_characterMaster->speed > 0) {
    if (_characterMaster->isDestroyed()) co_return;
    // Clamped at zero: a halted aircraft must not creep backwards along its path.
    _characterMaster->speed = std::max(0.0f, _characterMaster->speed - engine::Time::DeltaTime() * _characterMaster->data->stoppingSpeed);
    co_await engine::EndOfFrame();
  }
  if (_characterMaster->isDestroyed()) co_return;
  const CharacterData& data = *_characterMaster->data;
  if (data.HasWeapon()) {
    // An armed enemy leaves _isStopped set, so it holds its place and keeps matching the player's
    // heading while it may fire.
    _characterMaster->canAttack = true;
    co_return;
  }
  co_await AsyncTaskEx::Delay(CommonExtensions::GetRandom(data.waitBeforeAttackRange));
  if (_characterMaster->isDestroyed()) co_return;
  _characterMaster->speed = DrawAttackSpeed();
  // An unarmed enemy takes its heading from the path again. Setting isAttacking straight after,
  // with no wait between, means TryStop never sees both flags clear and cannot halt it once more.
  _isStopped = false;
  _characterMaster->isAttacking = true;
}

}  // namespace Vantor
