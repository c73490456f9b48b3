/*
 * Carries the target's shared state and relays calls as events. The parts read health, data and
 * the destroyed flag from here; initialising and destroying store their state before they raise,
 * so that handlers see the new values.
 */
#include "gameplay/ground/ground_target_master.h"

#include "engine/scene/transform.h"
#include "gameplay/aircraft/i_can_damage.h"
#include "gameplay/data/ground_target_data.h"
#include "gameplay/ground/ground_target_damage.h"

namespace Vantor {

void GroundTargetMaster::Describe(engine::Fields<GroundTargetMaster>& f) {
  f.Edit("data", &GroundTargetMaster::data)
      .Edit("pointerTarget", &GroundTargetMaster::pointerTarget)
      .Edit("bulletTarget", &GroundTargetMaster::bulletTarget)
      .Edit("targetIndex", &GroundTargetMaster::targetIndex);
}

std::vector<engine::Ref<ICanDamage>> GroundTargetMaster::damageTargets() const {
  // The list has one entry even when bulletTarget is unset, so its length does not tell whether
  // there is something to damage.
  return {engine::Ref<ICanDamage>(bulletTarget.Get())};
}

engine::Ref<engine::Transform> GroundTargetMaster::transform() const {
  return engine::Ref<engine::Transform>(GetTransform());
}

void GroundTargetMaster::Start() {
  // A target that was given its data through CallEventInitialize before it starts raises the event
  // a second time here, so handlers must bear being run twice.
  if (data) EventInitialize.Raise();
}

void GroundTargetMaster::CallEventInitialize(engine::Ref<GroundTargetData> aData) {
  data = std::move(aData);
  EventInitialize.Raise();
}

void GroundTargetMaster::CallEventDestroy(engine::Vector3 explosionPoint, float radius) {
  if (_isDestroyed) return;
  // Set before the raise: the chain explosion reads the flag from its handler, and a nested call
  // from a handler returns at the check above.
  _isDestroyed = true;
  EventDestroy.Raise(explosionPoint, radius);
}

}  // namespace Vantor
