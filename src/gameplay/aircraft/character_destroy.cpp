/*
 * Carries out the fall of an aircraft when its hub raises the destroy event. Destroy takes the
 * steps in one pass: layers, feedback, physics, level result or reward, sound, smoke and
 * propellers. The hub supplies the aircraft's data and speed, and the BattleMaster supplies the
 * player, whose position and speed shape the feedback and the push. Most collaborators are tested
 * before use, so a missing one drops its own step and the rest still run.
 */
#include "gameplay/aircraft/character_destroy.h"

#include "audio/sound_manager.h"
#include "common/util/settings.h"
#include "core/app/game.h"
#include "core/framework/zarn_inject.h"
#include "engine/debug/debug_console.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/aircraft_layers.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/effects/rotator.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

void CharacterDestroy::Describe(engine::Fields<CharacterDestroy>& f) {
  f.Inject(&CharacterDestroy::_feedbackController)
      .Inject(&CharacterDestroy::_soundManager)
      .Inject(&CharacterDestroy::_gameManager)
      .Inject(&CharacterDestroy::_battleMaster)
      .Inject(&CharacterDestroy::_game);
}

void CharacterDestroy::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  _rigidbody = GetComponent<engine::Rigidbody>();
  _rotators = GetComponentsInChildren<Rotator>();
  _gameSettings = Settings::GetReference<GameSettings>();
}

void CharacterDestroy::OnEnable() {
  if (_characterMaster) _characterMaster->EventDestroy.Add(this, &CharacterDestroy::Destroy);
}

void CharacterDestroy::OnDisable() {
  if (_characterMaster) _characterMaster->EventDestroy.Remove(this, &CharacterDestroy::Destroy);
}

void CharacterDestroy::Update() {
  if (!engine::DebugConsole::Enabled() || !_characterMaster || !_characterMaster->isPlayer()) return;
  // GetKey also reports a key that is held down, so the destroyed check keeps the event from being
  // raised again every frame.
  if (!_characterMaster->isDestroyed() && engine::Engine::Current().GetInput().GetKey(engine::Key::X))
    _characterMaster->CallEventDestroy();
}

void CharacterDestroy::Destroy() {
  if (!_characterMaster) return;
  // Collected now rather than at creation: a part's collider for after detaching may have been
  // switched on since, and it must leave the aim's layers too.
  for (auto& collider : GetComponentsInChildren<engine::Collider>(true))
    collider->Owner().SetLayer(AircraftLayers::kDefault);

  engine::Ref<CharacterData> data = _characterMaster->data;
  engine::Ref<CharacterMaster> player = _battleMaster ? _battleMaster->player : engine::Ref<CharacterMaster>();
  engine::Vector3 position = GetTransform().Position();
  if (data && _feedbackController) {
    // Without a BattleMaster each destruction counts as the first and shakes the camera. The flag
    // is only read here.
    bool firstKill = !_battleMaster || !_battleMaster->firstEnemyDestroyed;
    bool near = player && _gameSettings &&
                engine::Distance(position, player->GetTransform().Position()) < _gameSettings->minShakeDistance;
    _feedbackController->PlayFeedbacks(data->destroyFeedback,
                                       firstKill || near ? FeedbackTypes::All : FeedbackTypes::AllWithoutShake, position);
  }

  if (_rigidbody) {
    // Needed before the push below, as a kinematic rigidbody ignores added force.
    _rigidbody->SetIsKinematic(false);
    float s = _characterMaster->speed + (player ? player->speed : 0.0f);
    // The model's heading is preferred to the root's. Its vertical part is dropped below, so a
    // climbing or diving aircraft gets no push up or down.
    engine::Vector3 f = _characterMaster->model ? _characterMaster->model->Forward() : GetTransform().Forward();
    float z = s * f.z;
    // With a combined speed of 50 and a heading of (0.6, 0, 0.8) the push is (30, 0, 40). Turned
    // to (0.6, 0, -0.8), z would be -40 and becomes 10, while x stays 30.
    if (z < 0) z = kMinimumForwardPush;
    _rigidbody->AddForce(engine::Vector3(s * f.x, 0, z), engine::ForceMode::VelocityChange);
  }

  if (_gameManager) {
    if (_characterMaster->isPlayer()) {
      _gameManager->CallEventLevelComplete(false);
    } else if (data) {
      // Paid for a crash as well as for a kill, since isKilled is not looked at.
      _gameManager->CallEventMoneyChange(data->rewardMoney);
    }
  }
  if (_soundManager) _soundManager->PlayAudioClip("plane_falling", 1, false, 1);
  // Each listening CharacterBodyPart switches its own smoke on in answer.
  _characterMaster->CallEventActivateSmoke();
  SlowDownPropellers();
}

void CharacterDestroy::SlowDownPropellers() {
  for (auto& rotator : _rotators) {
    if (!rotator) continue;
    // A propeller that a broken part already stopped stays still; the others keep their own axis.
    float rate = engine::Magnitude(rotator->rotationSpeed);
    // Also guards the division below against a zero rate.
    if (rate <= 0) continue;
    // Dividing by the rate leaves a unit axis with its sign, so (0, 0, -900) becomes (0, 0, -450)
    // and (0, 300, 400) becomes (0, 270, 360).
    rotator->rotationSpeed = rotator->rotationSpeed / rate * kFallingPropellerSpeed;
  }
}

}  // namespace Vantor
