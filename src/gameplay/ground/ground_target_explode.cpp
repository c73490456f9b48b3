/*
 * Answers its target's destroy event with a sphere query around its own position and sets off each
 * live target found there after a random delay. The delayed task ends in that target's
 * CallEventDestroy, whose event reaches that target's own explosion part if it has one, and so the
 * chain travels. The destroyed flag on the master stops it from running back.
 */
#include "gameplay/ground/ground_target_explode.h"

#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/ground/ground_target_master.h"

namespace Vantor {

namespace {
constexpr float kMinDelay = 0.2f;  ///< seconds
constexpr float kMaxDelay = 0.5f;
}  // namespace

void GroundTargetExplode::Describe(engine::Fields<GroundTargetExplode>& f) {
  f.Edit("explodeRadius", &GroundTargetExplode::explodeRadius);
}

void GroundTargetExplode::OnCreate() { _master = GetComponentInParent<GroundTargetMaster>(true); }

void GroundTargetExplode::OnEnable() {
  if (_master) _master->EventDestroy.Add(this, &GroundTargetExplode::Explode);
}

void GroundTargetExplode::OnDisable() {
  if (_master) _master->EventDestroy.Remove(this, &GroundTargetExplode::Explode);
}

// Both event arguments go unused: the blast starts at this component's position and reaches
// explodeRadius, not the radius that the event carries.
void GroundTargetExplode::Explode(engine::Vector3, float) {
  engine::Vector3 center = GetTransform().Position();
  for (const engine::Ref<engine::Collider>& collider :
       engine::Physics::OverlapSphere(center, explodeRadius, kTargetLayerMask)) {
    if (!collider) continue;
    engine::Ref<GroundTargetMaster> target = collider->GetComponent<GroundTargetMaster>();
    // The exploding target may lie in its own sphere; the master sets its flag before raising the
    // event, so it is skipped here.
    if (!target || target->isDestroyed()) continue;
    float delay = engine::Engine::Current().GetRandom().Range(kMinDelay, kMaxDelay);
    engine::StartTask(*target, DestroyAfterDelay(target, delay, center, explodeRadius));
  }
}

engine::Task<> GroundTargetExplode::DestroyAfterDelay(engine::Ref<GroundTargetMaster> target, float delay,
                                                      engine::Vector3 explosionPoint, float radius) {
  co_await engine::Seconds(delay);
  // Checked again after the wait: two blasts can each have started a task for this target, say
  // with 0.25 s and 0.4 s, and the later one must find nothing to do.
  if (!target || target->isDestroyed()) co_return;
  target->CallEventDestroy(explosionPoint, radius);
}

}  // namespace Vantor
