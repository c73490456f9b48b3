/*
 * Waits for a collision or trigger on a water layer and lets TryHide decide whether the piece may
 * sink. Its colliders and bodies are collected at creation, and the activation flag makes sinking
 * a one-time step. Both modes share the splash and the disabled colliders; after that either two
 * tweens move the detached model, or physics takes over the bodies. A touch while the target is
 * intact leaves no trace, so a later contact is needed to sink the piece.
 */
#include "gameplay/ground/hide_in_water.h"

#include "common/pool/async_pooler.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/ground/ground_target_master.h"

namespace Vantor {

void HideInWater::Describe(engine::Fields<HideInWater>& f) {
  f.Edit("hideMode", &HideInWater::hideMode)
      .Edit("model", &HideInWater::model)
      .Edit("waterLayerMask", &HideInWater::waterLayerMask)
      .Edit("hideTween", &HideInWater::hideTween)
      .Edit("hideRotationRange", &HideInWater::hideRotationRange)
      .Inject(&HideInWater::_asyncPooler);
}

void HideInWater::OnCreate() {
  _colliders = GetComponentsInChildren<engine::Collider>(true);
  _bodies = GetComponentsInChildren<engine::Rigidbody>(true);
  // The search starts at the parent, so a master on this very object is not taken as the piece's
  // target. With none found, the piece may sink at any time.
  if (engine::Transform* parent = GetTransform().Parent())
    _master = parent->Owner().GetComponentInParent<GroundTargetMaster>(true);
  Zarnhold::Inject::ZarnInject::InjectMono(this);
}

void HideInWater::OnCollisionEnter(const engine::Collision& collision) {
  // The mask has one bit per layer: the default 16 is 1 << 4, so only layer 4 counts as water.
  if (!IsWater(collision.GameObject().Layer())) return;
  TryHide(collision.contacts.empty() ? GetTransform().Position() : collision.contacts.front().point);
}

void HideInWater::OnTriggerEnter(engine::Collider& other) {
  // A trigger gives no contact point: the splash rises where the piece is.
  if (IsWater(other.Owner().Layer())) TryHide(GetTransform().Position());
}

bool HideInWater::TryHide(engine::Vector3 splashPoint) {
  if (_isActivated) return false;
  if (_master && !_master->isDestroyed()) return false;
  _isActivated = true;
  if (_asyncPooler) _asyncPooler->Spawn(kSplashName, splashPoint);
  // Done before the bodies are released, as a solid water surface would otherwise hold them up.
  for (auto& collider : _colliders)
    if (collider) collider->SetEnabled(false);

  if (hideMode == HideModeEnum::Tween) {
    // Without a model the piece still counts as sunk: the splash is out, the colliders are off and
    // the flag is set.
    if (!model) return true;
    // Once it has no parent, the model's local position is its world position, so the height it
    // moves to below is a world height.
    model->SetParent(nullptr, true);
    engine::Random& random = engine::Engine::Current().GetRandom();
    // x and z are drawn separately: a range of -30 to 30 might give (12, 0, -25).
    engine::Vector3 turn(random.Range(hideRotationRange.x, hideRotationRange.y), 0,
                         random.Range(hideRotationRange.x, hideRotationRange.y));
    engine::Tweens::LocalRotate(*model, turn, hideTween.duration, engine::RotateMode::LocalAxesAdd)
        .SetEase(hideTween.ease);
    // The completion holds the model and not this component, so the model is removed even if the
    // piece is gone by then.
    engine::Ref<engine::Transform> sinking = model;
    engine::Tweens::LocalMove(*model, engine::Axis::Y, hideTween.floatValue, hideTween.duration)
        .SetEase(hideTween.ease)
        .OnComplete([sinking] {
          if (sinking) engine::Destroy(&sinking->Owner());
        });
  } else {
    for (auto& body : _bodies) {
      if (!body) continue;
      // A kinematic body does not fall under gravity, so this is switched off first; zeroing both
      // speeds then drops the throw of the blast, and the body falls from rest.
      body->SetIsKinematic(false);
      body->SetVelocity(engine::Vector3(0));
      body->SetAngularVelocity(engine::Vector3(0));
    }
  }
  return true;
}

}  // namespace Vantor
