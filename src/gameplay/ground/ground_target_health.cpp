/*
 * Keeps the hit points on the master rather than here: the initialise event fills them from the
 * target's data, damage events lower them, and reaching zero calls back into the master to raise
 * the destroy event.
 */
#include "gameplay/ground/ground_target_health.h"

#include "engine/scene/transform.h"
#include "gameplay/data/ground_target_data.h"
#include "gameplay/ground/ground_target_master.h"

namespace Vantor {

void GroundTargetHealth::OnCreate() { _master = GetComponent<GroundTargetMaster>(); }

void GroundTargetHealth::OnEnable() {
  if (!_master) return;
  _master->EventInitialize.Add(this, &GroundTargetHealth::Initialize);
  _master->EventDamage.Add(this, &GroundTargetHealth::Damage);
}

void GroundTargetHealth::OnDisable() {
  if (!_master) return;
  _master->EventInitialize.Remove(this, &GroundTargetHealth::Initialize);
  _master->EventDamage.Remove(this, &GroundTargetHealth::Damage);
}

void GroundTargetHealth::Initialize() {
  _smokeActive = false;
  // Without data the target starts at 0, so a hit of 10 gives -10 and destroys it at once.
  int32_t full = _master->data ? _master->data->health : 0;
  _master->SetHealth(full);
  _master->SetMaxHealth(full);
}

void GroundTargetHealth::Damage(int32_t value) {
  _master->SetHealth(_master->health() - value);
  if (_master->health() > 0) return;
  // Overkill is cut off: 30 points less a hit of 50 reads as 0, not -20. This comes before the
  // destroyed check, so late hits on a wreck are held at 0 too.
  _master->SetHealth(0);
  if (_master->isDestroyed()) return;
  float radius = _master->data ? _master->data->explosionRadius : 20.0f;
  _master->CallEventDestroy(GetTransform().Position(), radius);
}

}  // namespace Vantor
