/*
 * Answers the hub's explode event with the explosion feedback and, for a full explosion, breaks up
 * the aircraft. Parts are not detached directly: the destroy-part event goes back through the hub,
 * and each CharacterBodyPart picks out its own. A partial explosion skips all of that and only
 * plays the feedback.
 */
#include "gameplay/aircraft/character_explode.h"

#include "core/app/game.h"
#include "core/framework/zarn_inject.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_body_part.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

void CharacterExplode::Describe(engine::Fields<CharacterExplode>& f) {
  f.Inject(&CharacterExplode::_feedbackController)
      .Inject(&CharacterExplode::_gameManager)
      .Inject(&CharacterExplode::_battleMaster)
      .Inject(&CharacterExplode::_game);
}

void CharacterExplode::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  _rigidbody = GetComponent<engine::Rigidbody>();
  _bodyParts = GetComponentsInChildren<CharacterBodyPart>(true);
}

void CharacterExplode::OnEnable() {
  if (_characterMaster) _characterMaster->EventExplode.Add(this, &CharacterExplode::Explode);
}

void CharacterExplode::OnDisable() {
  if (_characterMaster) _characterMaster->EventExplode.Remove(this, &CharacterExplode::Explode);
}

void CharacterExplode::Explode(engine::Ref<engine::Transform> position, bool fullExplode) {
  if (!_characterMaster) return;
  if (fullExplode) {
    engine::Random& random = engine::Engine::Current().GetRandom();
    for (auto& part : _bodyParts) {
      // Each part gets its own draw, so a full explosion may break off several parts or none.
      if (random.Value() >= kPartBreakChance || !part) continue;
      // A part that has already come off ignores this, as its Detach runs only once.
      _characterMaster->CallEventDestroyPart(engine::Ref<engine::SceneObject>(part->Owner()));
    }
    // Stops the wreck where it blew up.
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    // Only enemies are removed; the player's aircraft object stays in the scene.
    if (!_characterMaster->isPlayer()) engine::Destroy(&Owner(), kRemoveDelay);
  }
  engine::Ref<CharacterData> data = _characterMaster->data;
  if (!data || !_feedbackController) return;
  // CharacterCollider passes the hub's torque point on untested, so a null one falls back to the
  // aircraft's own transform.
  if (!position) position = engine::Ref<engine::Transform>(GetTransform());
  _feedbackController->PlayAllFeedbacks(data->explodeFeedback, position, engine::Vector3(0));
}

}  // namespace Vantor
