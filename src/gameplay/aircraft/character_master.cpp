/*
 * Implements the calls that do more than raise an event. Where a call changes state, it does so
 * before raising, so a listener that reads the hub from its handler finds the new values.
 */
#include "gameplay/aircraft/character_master.h"

#include "engine/path/bezier_path.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/i_can_damage.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/weapon_data.h"

namespace Vantor {

void WeaponSlot::Describe(engine::Fields<WeaponSlot>& f) {
  f.Edit("weaponRotatorH", &WeaponSlot::weaponRotatorH)
      .Edit("weaponRotatorV", &WeaponSlot::weaponRotatorV)
      .Edit("weaponContainers", &WeaponSlot::weaponContainers);
}

void CharacterMaster::Describe(engine::Fields<CharacterMaster>& f) {
  f.Edit("weaponSlots", &CharacterMaster::weaponSlots)
      .Edit("smokeParticles", &CharacterMaster::smokeParticles)
      .Edit("model", &CharacterMaster::model)
      .Edit("pointerTarget", &CharacterMaster::pointerTarget)
      .Edit("pathContainer", &CharacterMaster::pathContainer)
      .Edit("torquePoint", &CharacterMaster::torquePoint)
      .Edit("shakePoint", &CharacterMaster::shakePoint)
      .Edit("attackTargets", &CharacterMaster::attackTargets)
      .Edit("bulletTargets", &CharacterMaster::bulletTargets)
      .Edit("pointerTargets", &CharacterMaster::pointerTargets);
}

// An aircraft that has not been given its data yet counts as not the player's.
bool CharacterMaster::isPlayer() const { return data && data->isPlayer; }

engine::Ref<engine::Transform> CharacterMaster::transform() const {
  return engine::Ref<engine::Transform>(GetTransform());
}

void CharacterMaster::CallEventInitialize(engine::Ref<CharacterData> characterData,
                                          engine::Ref<engine::BezierPath> aPathCreator) {
  data = std::move(characterData);
  pathCreator = std::move(aPathCreator);
  EventInitialize.Raise();
}

// The order lets the EventDamage listeners subtract the points first, so those of
// EventHealthChanged read the reduced health.
void CharacterMaster::CallEventDamage(int32_t value, engine::Ref<engine::Transform> attacker) {
  EventDamage.Raise(value, std::move(attacker));
  EventHealthChanged.Raise();
}

// The calls partial, partial, full, partial raise three events: the third sets the flag and the
// fourth is dropped.
void CharacterMaster::CallEventExplode(engine::Ref<engine::Transform> position, bool fullExplode) {
  if (isExploded) return;
  isExploded = fullExplode;
  EventExplode.Raise(std::move(position), fullExplode);
}

void CharacterMaster::CallEventDestroy() {
  if (_isDestroyed) return;
  // Setting the flag first also stops a listener that calls back into this method from raising the
  // event a second time.
  _isDestroyed = true;
  EventDestroy.Raise();
}

void CharacterMaster::CallEventChangeWeapon(engine::Ref<WeaponData> aWeaponData, bool needRotate) {
  // Copied here because the next line moves the argument away.
  weaponData = aWeaponData;
  EventChangeWeapon.Raise(std::move(aWeaponData), needRotate);
}

}  // namespace Vantor
