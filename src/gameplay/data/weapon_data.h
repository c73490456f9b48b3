/*
 * Bundles the tuning values of one weapon into a data object whose public fields other code reads
 * directly. Describe registers the fields for editing and marks none of them as saved, so this
 * class adds no saved state of its own. WeaponLibrary holds references to such objects in its
 * catalogues and picks one by comparing weaponId. The only logic is IsMissile, worked out from
 * weaponType on each call.
 */
#pragma once
// A player weapon: a gun or a missile launcher, with its model, turning limits, target layers,
// bullets, heat and cooling, and feedback.

#include <string>

#include "common/persistence/saveable_scriptable.h"
#include "engine/base/gradient.h"
#include "engine/content/asset_reference.h"
#include "gameplay/data/data_enums.h"
#include "gameplay/feedback/feedback.h"

namespace Vantor {

class WeaponData : public SaveableScriptable {
 public:
  // Binds each field to a string key equal to its member name. A new field needs its own entry
  // here, or it is not registered with the others.
  static void Describe(engine::Fields<WeaponData>& f) {
    f.Edit("weaponId", &WeaponData::weaponId)
        .Edit("weaponType", &WeaponData::weaponType)
        .Edit("model", &WeaponData::model)
        .Edit("modelOffset", &WeaponData::modelOffset)
        .Edit("turnSpeed", &WeaponData::turnSpeed)
        .Edit("horizontalLimits", &WeaponData::horizontalLimits)
        .Edit("verticalLimits", &WeaponData::verticalLimits)
        .Edit("shootLayerMask", &WeaponData::shootLayerMask)
        .Edit("bulletPoolName", &WeaponData::bulletPoolName)
        .Edit("damage", &WeaponData::damage)
        .Edit("attackDelay", &WeaponData::attackDelay)
        .Edit("attackDistance", &WeaponData::attackDistance)
        .Edit("bulletSpeed", &WeaponData::bulletSpeed)
        .Edit("reloadCooldown", &WeaponData::reloadCooldown)
        .Edit("bulletRotationSpeed", &WeaponData::bulletRotationSpeed)
        .Edit("bulletImpulse", &WeaponData::bulletImpulse)
        .Edit("shellPoolName", &WeaponData::shellPoolName)
        .Edit("shellForce", &WeaponData::shellForce)
        .Edit("shellRandomFactorRange", &WeaponData::shellRandomFactorRange)
        .Edit("shootInterval", &WeaponData::shootInterval)
        .Edit("barabanRotationPerShoot", &WeaponData::barabanRotationPerShoot)
        .Edit("heatGrowingSpeed", &WeaponData::heatGrowingSpeed)
        .Edit("heatGradient", &WeaponData::heatGradient)
        .Edit("coolingDuration", &WeaponData::coolingDuration)
        .Edit("coolingSpeed", &WeaponData::coolingSpeed)
        .Edit("shootFeedback", &WeaponData::shootFeedback)
        .Edit("bulletImpactFeedback", &WeaponData::bulletImpactFeedback)
        .Edit("bulletImpactWaterFeedback", &WeaponData::bulletImpactWaterFeedback)
        .Edit("shakeDirection", &WeaponData::shakeDirection)
        .Edit("shakeStrength", &WeaponData::shakeStrength)
        .Edit("shakeDuration", &WeaponData::shakeDuration);
  }

  // Key that WeaponLibrary::GetWeapon compares exactly, and the value kept in its saved list of
  // owned weapons. After a rename, an id already saved no longer matches this weapon.
  std::string weaponId;
  WeaponTypeEnum weaponType = WeaponTypeEnum::MachineGun;
  // Depends on the type alone: HomeMissile gives true and any other value gives false, so a
  // further missile type would have to be added here.
  bool IsMissile() const { return weaponType == WeaponTypeEnum::HomeMissile; }
  engine::AssetReference model;
  engine::Vector3 modelOffset{0};
  float turnSpeed = 0;
  engine::Vector2 horizontalLimits{0, 0};  ///< degrees
  engine::Vector2 verticalLimits{0, 0};    ///< degrees
  // One bit per layer: layers 3 and 5 together are 8 + 32 = 40. The default 0 selects no layer.
  int32_t shootLayerMask = 0;              ///< bits of the physics layers the gun aims at
  std::string bulletPoolName;
  int32_t damage = 0;
  float attackDelay = 0;
  float attackDistance = 0;
  float bulletSpeed = 0;
  float reloadCooldown = 0;
  float bulletRotationSpeed = 3;
  float bulletImpulse = 0;
  std::string shellPoolName;
  float shellForce = 0;
  engine::Vector2 shellRandomFactorRange{0, 0};
  float shootInterval = 0;
  float barabanRotationPerShoot = 0;
  float heatGrowingSpeed = 0;
  engine::Gradient heatGradient;
  float coolingDuration = 0;
  float coolingSpeed = 0;
  Feedback shootFeedback;
  Feedback bulletImpactFeedback;
  Feedback bulletImpactWaterFeedback;
  // The default is a unit vector along negative z.
  engine::Vector3 shakeDirection{0, 0, -1};
  float shakeStrength = 0.05f;
  float shakeDuration = 0.05f;
};

}  // namespace Vantor
