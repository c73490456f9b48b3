/*
 * Plain data for one ground target, filled from content, with the armed test derived from the
 * target's type.
 */
#pragma once
// A ground target of the bombing runs: armed or not, its health, weapon, reward, destruction
// feedback and explosion, and how it hides.

#include "common/persistence/saveable_scriptable.h"
#include "common/util/tween_settings.h"
#include "engine/base/ref.h"
#include "gameplay/data/data_enums.h"
#include "gameplay/data/enemy_weapon_data.h"
#include "gameplay/feedback/feedback.h"

namespace Vantor {

class GroundTargetData : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<GroundTargetData>& f) {
    f.Edit("groundTargetType", &GroundTargetData::groundTargetType)
        .Edit("health", &GroundTargetData::health)
        .Edit("weaponData", &GroundTargetData::weaponData)
        .Edit("isMedalOnDestroy", &GroundTargetData::isMedalOnDestroy)
        .Edit("rewardMoney", &GroundTargetData::rewardMoney)
        .Edit("destroyFeedback", &GroundTargetData::destroyFeedback)
        .Edit("explosionForce", &GroundTargetData::explosionForce)
        .Edit("explosionRadius", &GroundTargetData::explosionRadius)
        .Edit("hideTween", &GroundTargetData::hideTween);
  }

  GroundTargetType groundTargetType = GroundTargetType::Unarmed;
  // Goes by the type alone, not by weaponData: an Armed target with no weapon still answers true,
  // and an Unarmed one with a weapon answers false. CharacterData::HasWeapon tests the reference
  // instead.
  bool IsArmed() const { return groundTargetType == GroundTargetType::Armed; }
  int32_t health = 0;
  engine::Ref<EnemyWeaponData> weaponData;
  bool isMedalOnDestroy = false;
  int32_t rewardMoney = 0;
  Feedback destroyFeedback;
  // Unlike health and reward, which start at 0, the force and radius start at working values of
  // 300 and 20.
  float explosionForce = 300;
  float explosionRadius = 20;
  TweenSettings hideTween;
};

}  // namespace Vantor
