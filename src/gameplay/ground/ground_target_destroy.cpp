/*
 * Prepares how a ground target will break up when it is created, and plays it when the
 * GroundTargetMaster above it raises EventDestroy. OnCreate hides the particles and gathers the
 * rigid bodies that destroyType needs, and Destroy later works on that gathered list. Effects
 * common to the three styles come first, then one style breaks the target up. HideInWater ends by
 * removing the owning object, whereas the other two remove the thrown bodies' objects after a
 * delay.
 */
#include "gameplay/ground/ground_target_destroy.h"

#include "audio/sound_manager.h"
#include "core/app/game.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/ground_target_data.h"
#include "gameplay/feedback/feedback_controller.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/ground_target_master.h"

namespace Vantor {

namespace {

constexpr float kShatterLifetime = 3;  ///< seconds the loose pieces stay
constexpr float kPartLifetime = 6;     ///< seconds the blown-off parts stay
constexpr float kPartTorque = 50;

void SetParticleActive(const engine::Ref<engine::ParticleSystem>& particle, bool active) {
  if (particle) particle->Owner().SetActive(active);
}

/// A draw from 0 to 100, both included, against a percentage.
bool ByChance(int32_t percent) { return engine::Engine::Current().GetRandom().Range(0, 101) < percent; }

}  // namespace

void GroundTargetDestroy::Describe(engine::Fields<GroundTargetDestroy>& f) {
  f.Edit("destroyType", &GroundTargetDestroy::destroyType)
      .Edit("model", &GroundTargetDestroy::model)
      .Edit("shatters", &GroundTargetDestroy::shatters)
      .Edit("hideTween", &GroundTargetDestroy::hideTween)
      .Edit("hideRotationRangeX", &GroundTargetDestroy::hideRotationRangeX)
      .Edit("hideRotationRangeZ", &GroundTargetDestroy::hideRotationRangeZ)
      .Edit("mainExplosion", &GroundTargetDestroy::mainExplosion)
      .Edit("explosions", &GroundTargetDestroy::explosions)
      .Edit("smokes", &GroundTargetDestroy::smokes)
      .Edit("explosionChance", &GroundTargetDestroy::explosionChance)
      .Edit("smokeChance", &GroundTargetDestroy::smokeChance)
      .Inject(&GroundTargetDestroy::_feedbackController)
      .Inject(&GroundTargetDestroy::_soundManager)
      .Inject(&GroundTargetDestroy::_gameManager)
      .Inject(&GroundTargetDestroy::_battleMaster)
      .Inject(&GroundTargetDestroy::_game);
}

void GroundTargetDestroy::OnCreate() {
  _master = GetComponentInParent<GroundTargetMaster>(true);
  switch (destroyType) {
    case DestroyTypeEnum::Shatters:
      if (shatters) {
        _bodies = shatters->GetComponentsInChildren<engine::Rigidbody>(true);
        shatters->Owner().SetActive(false);
      } else {
        engine::Log::Error("GroundTargetDestroy on `" + Owner().Path() + "` shatters, but names no `shatters`");
      }
      // Whole model on, pieces off: Shatter later swaps the two.
      if (model) model->Owner().SetActive(true);
      break;
    case DestroyTypeEnum::SimpleExplode:
      if (model) _bodies = model->GetComponentsInChildren<engine::Rigidbody>(true);
      break;
    case DestroyTypeEnum::HideInWater:
      break;
    default:
      engine::Log::Error("GroundTargetDestroy on `" + Owner().Path() + "` has an unknown destroyType " +
                         std::to_string(static_cast<int32_t>(destroyType)));
      break;
  }
  // Switched off here so that Destroy can start them by switching their objects on.
  SetParticleActive(mainExplosion, false);
  for (auto& e : explosions) SetParticleActive(e, false);
  for (auto& s : smokes) SetParticleActive(s, false);
  // Last: a missing service leaves the looks prepared, and the engine names what is missing.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
}

void GroundTargetDestroy::OnEnable() {
  if (_master) _master->EventDestroy.Add(this, &GroundTargetDestroy::Destroy);
}

void GroundTargetDestroy::OnDisable() {
  if (_master) _master->EventDestroy.Remove(this, &GroundTargetDestroy::Destroy);
}

void GroundTargetDestroy::Destroy(engine::Vector3 explosionPoint, float radius) {
  // A target without data still breaks up: the medal, reward and feedback are left out and the
  // force falls back to 300.
  engine::Ref<GroundTargetData> data = _master ? _master->data : engine::Ref<GroundTargetData>();
  if (data && data->isMedalOnDestroy && _battleMaster) _battleMaster->CallEventEnemyDestroyed();

  // Covers the colliders on this object itself, not those of its children.
  for (auto& collider : Owner().GetComponents<engine::Collider>()) collider->SetEnabled(false);

  SetParticleActive(mainExplosion, true);
  // Each entry gets its own draw among 101 values. At 50 the draws 0 to 49 pass, which is 50 in
  // 101; at 0 none does.
  for (auto& e : explosions)
    if (ByChance(explosionChance)) SetParticleActive(e, true);
  for (auto& s : smokes)
    if (ByChance(smokeChance)) SetParticleActive(s, true);

  if (_master) _master->CallEventShowMark(false);
  if (data && _gameManager) _gameManager->CallEventMoneyChange(data->rewardMoney);
  if (data && _feedbackController) _feedbackController->PlayAllFeedbacks(data->destroyFeedback, GetTransform().Position());

  float force = data ? data->explosionForce : 300.0f;
  switch (destroyType) {
    case DestroyTypeEnum::Shatters:
      Shatter(explosionPoint, radius, force);
      break;
    case DestroyTypeEnum::HideInWater:
      HideInWater();
      break;
    case DestroyTypeEnum::SimpleExplode:
      SimpleExplode(explosionPoint, radius, force);
      break;
    default:
      engine::Log::Error("GroundTargetDestroy on `" + Owner().Path() + "` has an unknown destroyType " +
                         std::to_string(static_cast<int32_t>(destroyType)));
      break;
  }
}

void GroundTargetDestroy::Shatter(engine::Vector3 explosionPoint, float radius, float force) {
  if (model) model->Owner().SetActive(false);
  // Active before the loop, so that the force acts on pieces already in the scene.
  if (shatters) shatters->Owner().SetActive(true);
  for (auto& body : _bodies) {
    if (!body) continue;
    body->AddExplosionForce(force, explosionPoint, radius);
    engine::Destroy(&body->Owner(), kShatterLifetime);
  }
}

void GroundTargetDestroy::HideInWater() {
  // With nothing to sink there is no tween whose end could remove the target, so it goes at once.
  if (!model) {
    engine::Destroy(&Owner());
    return;
  }
  engine::Random& random = engine::Engine::Current().GetRandom();
  engine::Vector3 turn(random.Range(hideRotationRangeX.x, hideRotationRangeX.y), 0,
                       random.Range(hideRotationRangeZ.x, hideRotationRangeZ.y));
  // The turn is added to the model's present rotation, while the move below goes to an absolute
  // local height: with floatValue -3 the model ends at local y -3 wherever it began. Both share a
  // duration, so removing the target when the move ends does not cut the turn short.
  engine::Tweens::LocalRotate(*model, turn, hideTween.duration, engine::RotateMode::LocalAxesAdd)
      .SetEase(hideTween.ease);
  // This reference tests false once the component is gone, so a tween that outlives the target
  // does nothing.
  engine::Ref<GroundTargetDestroy> self(this);
  engine::Tweens::LocalMove(*model, engine::Axis::Y, hideTween.floatValue, hideTween.duration)
      .SetEase(hideTween.ease)
      .OnComplete([self] {
        if (self) engine::Destroy(&self->Owner());
      });
}

void GroundTargetDestroy::SimpleExplode(engine::Vector3 explosionPoint, float radius, float force) {
  engine::Random& random = engine::Engine::Current().GetRandom();
  float offsetX = random.Range(-1.0f, 1.0f);
  float offsetZ = random.Range(-1.0f, 1.0f);
  // One origin serves all the parts. It lies 2 below the hit and up to 1 off along x and z, so
  // parts above it are pushed upwards: a hit at (10, 5, 20) with offsets 0.5 and -0.25 gives
  // (10.5, 3, 19.75).
  engine::Vector3 origin(explosionPoint.x + offsetX, explosionPoint.y - 2, explosionPoint.z + offsetZ);
  for (auto& body : _bodies) {
    if (!body) continue;
    // A kinematic body ignores forces, so this has to come before the two calls below.
    body->SetIsKinematic(false);
    body->AddExplosionForce(force, origin, radius);
    // Turns each part about its own right axis, so parts that face different ways tumble in
    // different directions.
    body->AddTorque(body->GetTransform().Right() * kPartTorque, engine::ForceMode::Impulse);
    engine::Destroy(&body->Owner(), kPartLifetime);
  }
}

}  // namespace Vantor
