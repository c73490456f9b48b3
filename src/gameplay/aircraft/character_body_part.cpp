/*
 * Tracks the health of one aircraft part and carries out its breaking off. The hub's initialise
 * event fills the health, Damage drains it, and at zero the damage type picks between downing the
 * aircraft and breaking the part. Each of those paths ends in Detach, directly or through the
 * hub's destroy-part event, and Detach starts a task that finishes after the end of the frame.
 * Group parts also read each other's destroyed flags to find out which of them is the last.
 */
#include "gameplay/aircraft/character_body_part.h"

#include <algorithm>
#include <stdexcept>

#include "common/pool/async_pooler.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/debug/debug_console.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/effects/rotator.h"
#include "gameplay/feedback/feedback_controller.h"

namespace Vantor {

void CharacterBodyPart::Describe(engine::Fields<CharacterBodyPart>& f) {
  f.Edit("testDetach", &CharacterBodyPart::testDetach)
      .Edit("damageType", &CharacterBodyPart::damageType)
      .Edit("bodyPart", &CharacterBodyPart::bodyPart)
      .Edit("smokeParticles", &CharacterBodyPart::smokeParticles)
      .Edit("destroyParticles", &CharacterBodyPart::destroyParticles)
      .Edit("connectionPoint", &CharacterBodyPart::connectionPoint)
      .Edit("detachForce", &CharacterBodyPart::detachForce)
      .Edit("explodeRadius", &CharacterBodyPart::explodeRadius)
      .Edit("damageTorque", &CharacterBodyPart::damageTorque)
      .Edit("objectsToActivate", &CharacterBodyPart::objectsToActivate)
      .Edit("objectsToDeactivate", &CharacterBodyPart::objectsToDeactivate)
      .Edit("defaultCollider", &CharacterBodyPart::defaultCollider)
      .Edit("destroyCollider", &CharacterBodyPart::destroyCollider)
      .Edit("connectedBodyPart", &CharacterBodyPart::connectedBodyPart)
      .Inject(&CharacterBodyPart::_feedbackController)
      .Inject(&CharacterBodyPart::_asyncPooler);
}

void CharacterBodyPart::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponentInParent<CharacterMaster>(true);
  _rotator = GetComponentInChildren<Rotator>(true);
  _rigidbody = GetComponent<engine::Rigidbody>();
  ActivateSmoke(false);
  ActivateDestroyParticles(false);
  if (damageType == BodyPartDamageTypeEnum::Group) {
    _isDestroyed = false;
    // The search starts at the hub, so all the group parts of one aircraft form a single group.
    // For the other kinds the list stays empty.
    if (_characterMaster)
      for (auto& part : _characterMaster->GetComponentsInChildren<CharacterBodyPart>(true))
        if (part->damageType == BodyPartDamageTypeEnum::Group) _characterBodyParts.push_back(part);
  }
  // The two colliders are handled as a pair led by defaultCollider: without it, destroyCollider
  // keeps whatever state it was set up with, here and in DetachAsync.
  if (defaultCollider) {
    defaultCollider->SetEnabled(true);
    if (destroyCollider) destroyCollider->SetEnabled(false);
  }
}

void CharacterBodyPart::OnEnable() {
  if (!_characterMaster) return;
  _characterMaster->EventInitialize.Add(this, &CharacterBodyPart::OnInitialize);
  _characterMaster->EventDestroyPart.Add(this, &CharacterBodyPart::OnDestroyPart);
  _characterMaster->EventActivateSmoke.Add(this, &CharacterBodyPart::OnActivateSmoke);
}

void CharacterBodyPart::OnDisable() {
  if (!_characterMaster) return;
  _characterMaster->EventInitialize.Remove(this, &CharacterBodyPart::OnInitialize);
  _characterMaster->EventDestroyPart.Remove(this, &CharacterBodyPart::OnDestroyPart);
  _characterMaster->EventActivateSmoke.Remove(this, &CharacterBodyPart::OnActivateSmoke);
}

void CharacterBodyPart::Update() {
  if (!testDetach || !engine::DebugConsole::Enabled()) return;
  if (engine::Engine::Current().GetInput().GetKeyDown(engine::Key::A)) Detach();
}

void CharacterBodyPart::OnInitialize() {
  engine::Ref<CharacterData> data = _characterMaster ? _characterMaster->data : engine::Ref<CharacterData>();
  // Without data both values are 0. The smoke share is then never computed, which also avoids a
  // division by zero, and the first hit empties the part.
  _maxHealth = _health = data ? data->health : 0;
}

void CharacterBodyPart::OnDestroyPart(engine::Ref<engine::SceneObject> part) {
  // The hub raises this event to every listening part, so each compares the object with its own
  // and only the one addressed breaks off.
  if (part.Get() == &Owner()) Detach();
}

engine::Ref<engine::Transform> CharacterBodyPart::transform() const { return engine::Ref<engine::Transform>(GetTransform()); }

bool CharacterBodyPart::isDestroyed() const {
  if (damageType == BodyPartDamageTypeEnum::Group) return _isDestroyed;
  // A part without a hub counts as destroyed, so Damage ignores it.
  return !_characterMaster || _characterMaster->isDestroyed();
}

void CharacterBodyPart::Damage(int32_t value, engine::Vector3 position) {
  if (isDestroyed() || !_characterMaster) return;
  engine::Ref<CharacterData> data = _characterMaster->data;
  // Has to come before the subtraction, so that a shield's health never changes. It also means
  // that a part reaching zero below is either Normal or Group.
  if (damageType == BodyPartDamageTypeEnum::Invulnerable) {
    if (data && _feedbackController) _feedbackController->PlayAllFeedbacks(data->shieldFeedback, position);
    return;
  }
  // With 100 health and a smoke threshold of 50 percent, a hit down to 50 starts no smoke, as 0.5
  // is not below 0.5, while one down to 49 does. A hit that empties the part returns before the
  // smoke test.
  _health -= value;
  if (_health <= 0) {
    if (damageType == BodyPartDamageTypeEnum::Normal) {
      DestroyAirPlane();
    } else {
      DestroyPart();
    }
    return;
  }
  // In floating point: integer shares would round 49 of 100 down to nothing.
  if (!_smokeActive && data && _maxHealth > 0 &&
      static_cast<float>(_health) / static_cast<float>(_maxHealth) < static_cast<float>(data->percentToSmoke) / 100.0f)
    ActivateSmoke(true);
}

void CharacterBodyPart::DestroyAirPlane() {
  Detach();
  if (!_characterMaster) return;
  // Set before the destroy event is raised, so that whatever answers the event can already tell a
  // kill from a crash.
  _characterMaster->isKilled = true;
  _characterMaster->CallEventDestroy();
  _characterMaster->CallEventAddTorque(GetDirection());
}

void CharacterBodyPart::DestroyPart() {
  Detach();
  // Set before the group is checked, because this part is in its own list and the last one
  // standing would otherwise never count the group as finished.
  _isDestroyed = true;
  ActivateDestroyParticles(true);
  // This holds only for the moment: the task started by Detach switches the smoke on again after
  // its wait.
  ActivateSmoke(false);
  if (!_characterMaster) return;
  // A part that no longer exists counts as destroyed. In a group of three, the first two to break
  // stop at the check below, and the third goes on to bring the aircraft down.
  bool allDestroyed = std::all_of(_characterBodyParts.begin(), _characterBodyParts.end(),
                                  [](const engine::Ref<CharacterBodyPart>& p) { return !p || p->_isDestroyed; });
  if (!allDestroyed) return;
  // Goes through the hub, so the connected part breaks off by way of its own OnDestroyPart. Its
  // destroyed flag is not touched.
  if (connectedBodyPart) _characterMaster->CallEventDestroyPart(engine::Ref<engine::SceneObject>(connectedBodyPart->Owner()));
  _characterMaster->isKilled = true;
  _characterMaster->CallEventDestroy();
  _characterMaster->CallEventAddTorque(GetDirection());
}

void CharacterBodyPart::DestroyCharacter(engine::Ref<engine::Transform> point) {
  if (!_characterMaster) return;
  _characterMaster->CallEventExplode(point, false);
  _characterMaster->CallEventAddTorque(GetDirection() * damageTorque);
  _characterMaster->CallEventDestroy();
  // Comes back to this part through OnDestroyPart, which ends in the same Detach as a kill.
  _characterMaster->CallEventDestroyPart(engine::Ref<engine::SceneObject>(Owner()));
}

void CharacterBodyPart::Detach(float) {
  // A kill followed by the full explosion's random breaks would otherwise blow the part off twice.
  if (_detached) return;
  // Set before the task starts, since the task spans a frame end and a second request could arrive
  // during the wait. Nothing in this class clears it again.
  _detached = true;
  engine::StartTask(*this, DetachAsync());
}

// Works in two halves around the wait. Colliders, swapped objects and the kinematic switch come
// first; smoke, the new parent, effects and forces follow once the frame has ended.
engine::Task<> CharacterBodyPart::DetachAsync() {
  if (defaultCollider) {
    defaultCollider->SetEnabled(false);
    if (destroyCollider) destroyCollider->SetEnabled(true);
  }
  for (auto& o : objectsToActivate)
    if (o) o->SetActive(true);
  for (auto& o : objectsToDeactivate)
    if (o) o->SetActive(false);
  // The forces after the wait need this, because a kinematic rigidbody does not respond to them.
  // The body is left out and moves with the aircraft.
  if (bodyPart != BodyPartEnum::Body && _rigidbody) _rigidbody->SetIsKinematic(false);

  co_await engine::EndOfFrame();

  ActivateSmoke(true);
  // The part stays with its aircraft's root: a body part that keeps no physics of its own falls
  // with it, and debris goes when the aircraft does.
  if (_characterMaster) GetTransform().SetParent(&_characterMaster->GetTransform(), true);
  engine::Ref<CharacterData> data = _characterMaster ? _characterMaster->data : engine::Ref<CharacterData>();
  if (data && _feedbackController) {
    // A normal part bursts at its joint with the aircraft, any other kind at its own position.
    engine::Vector3 at = damageType == BodyPartDamageTypeEnum::Normal ? ConnectionPosition() : GetTransform().Position();
    _feedbackController->PlayAllFeedbacks(data->partExplodeFeedback, at);
  }
  // The blast is centred on the joint, so the part is pushed away from where it was attached.
  if (_rigidbody) _rigidbody->AddExplosionForce(detachForce, ConnectionPosition(), explodeRadius);
  // A zero speed also survives a later SlowDownPropellers in CharacterDestroy, which skips
  // rotators that stand still.
  if (_rotator) _rotator->rotationSpeed = engine::Vector3(0);
  engine::Vector3 up = connectionPoint ? connectionPoint->Up() : GetTransform().Up();
  if (_rigidbody) _rigidbody->AddTorque(up * damageTorque, engine::ForceMode::Impulse);
}

engine::Vector3 CharacterBodyPart::ConnectionPosition() const {
  return connectionPoint ? connectionPoint->Position() : GetTransform().Position();
}

engine::Vector3 CharacterBodyPart::GetDirection() const {
  const engine::Transform& axes = connectionPoint ? *connectionPoint : GetTransform();
  // There is no default case, so a new enum member needs its own axis here or it ends in the throw
  // below.
  switch (bodyPart) {
    case BodyPartEnum::Body:
      return axes.Up();
    case BodyPartEnum::Tail:
    case BodyPartEnum::Propeller:
      return axes.Right();
    case BodyPartEnum::LeftWing:
    case BodyPartEnum::RightWing:
      return axes.Forward();
  }
  throw std::invalid_argument("bodyPart: " + std::to_string(static_cast<int32_t>(bodyPart)) +
                              " is not a BodyPartEnum member");
}

void CharacterBodyPart::ActivateSmoke(bool active) {
  for (auto& o : smokeParticles)
    if (o) o->SetActive(active);
  // Recorded even when the particle list is empty, so Damage does not try to start the smoke again
  // on each further hit.
  _smokeActive = active;
}

void CharacterBodyPart::ActivateDestroyParticles(bool active) {
  for (auto& o : destroyParticles)
    if (o) o->SetActive(active);
}

}  // namespace Vantor
