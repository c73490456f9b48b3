/*
 * Looks up its GroundTargetMaster once, at creation, and sends damage and the destroyed check
 * through that reference; without a master, an error is logged and later damage is dropped.
 */
#include "gameplay/ground/ground_target_damage.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/ground/ground_target_master.h"

namespace Vantor {

void GroundTargetDamage::OnCreate() {
  _master = GetComponentInParent<GroundTargetMaster>(true);
  if (!_master) engine::Log::Error("GroundTargetDamage on `" + Owner().Path() + "` has no GroundTargetMaster above it");
}

void GroundTargetDamage::Damage(int32_t value, engine::Vector3) {
  if (_master) _master->CallEventDamage(value);
}

engine::Ref<engine::Transform> GroundTargetDamage::transform() const {
  return engine::Ref<engine::Transform>(GetTransform());
}

// The null test comes first, so the master is asked only when there is one.
bool GroundTargetDamage::isDestroyed() const { return !_master || _master->isDestroyed(); }

}  // namespace Vantor
