/*
 * Plain data for one enemy weapon, filled from content; aircraft and ground-target data refer to
 * it, so one asset may serve several of them.
 */
#pragma once
// The weapon of an enemy aircraft or turret: its bullets, damage, range, timing and feedback.

#include <string>

#include "common/persistence/saveable_scriptable.h"
#include "gameplay/data/data_enums.h"
#include "gameplay/feedback/feedback.h"

namespace Vantor {

class EnemyWeaponData : public SaveableScriptable {
 public:
  // Lists the fields by hand under their content names, so a new field needs an entry here as well
  // as a member.
  static void Describe(engine::Fields<EnemyWeaponData>& f) {
    f.Edit("bulletPoolName", &EnemyWeaponData::bulletPoolName)
        .Edit("weaponType", &EnemyWeaponData::weaponType)
        .Edit("damage", &EnemyWeaponData::damage)
        .Edit("attackDistance", &EnemyWeaponData::attackDistance)
        .Edit("attackDelay", &EnemyWeaponData::attackDelay)
        .Edit("attackInterval", &EnemyWeaponData::attackInterval)
        .Edit("attackCooldownInterval", &EnemyWeaponData::attackCooldownInterval)
        .Edit("attackCooldownDuration", &EnemyWeaponData::attackCooldownDuration)
        .Edit("bulletSpeed", &EnemyWeaponData::bulletSpeed)
        .Edit("bulletHealth", &EnemyWeaponData::bulletHealth)
        .Edit("launchFeedback", &EnemyWeaponData::launchFeedback)
        .Edit("bulletDestroyFeedback", &EnemyWeaponData::bulletDestroyFeedback);
  }

  // The pool is given by name, not by reference, so nothing here checks that it exists.
  std::string bulletPoolName;
  WeaponTypeEnum weaponType = WeaponTypeEnum::MachineGun;
  int32_t damage = 0;
  float attackDistance = 0;
  float attackDelay = 0;
  float attackInterval = 0;
  // Pairs, unlike the single attackInterval above; both stay at zero until content sets them.
  engine::Vector2 attackCooldownInterval{0, 0};
  engine::Vector2 attackCooldownDuration{0, 0};
  float bulletSpeed = 0;
  int32_t bulletHealth = 0;
  Feedback launchFeedback;
  Feedback bulletDestroyFeedback;
};

}  // namespace Vantor
