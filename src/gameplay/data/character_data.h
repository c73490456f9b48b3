#pragma once
// One aircraft type, the player's or an enemy's: health, damage, reward, drops, template, flight
// and manoeuvre tuning, feedback, its weapon and (for the player) its upgrades.

#include <vector>

#include "common/persistence/saveable_scriptable.h"
#include "engine/base/curve.h"
#include "engine/base/ref.h"
#include "engine/content/asset_reference.h"
#include "gameplay/data/bonus_data.h"
#include "gameplay/data/data_enums.h"
#include "gameplay/data/enemy_weapon_data.h"
#include "gameplay/data/upgrade_data.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/feedback/feedback.h"

namespace Vantor {

class CharacterData : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<CharacterData>& f) {
    f.Edit("isPlayer", &CharacterData::isPlayer)
        .Edit("health", &CharacterData::health)
        .Edit("damage", &CharacterData::damage)
        .Edit("rewardMoney", &CharacterData::rewardMoney)
        .Edit("bonuses", &CharacterData::bonuses)
        .Edit("percentToSmoke", &CharacterData::percentToSmoke)
        .Edit("reference", &CharacterData::reference)
        .Edit("speed", &CharacterData::speed)
        .Edit("attackSpeedRange", &CharacterData::attackSpeedRange)
        .Edit("stopDistanceRange", &CharacterData::stopDistanceRange)
        .Edit("waitBeforeAttackRange", &CharacterData::waitBeforeAttackRange)
        .Edit("rotationSpeed", &CharacterData::rotationSpeed)
        .Edit("stoppingSpeed", &CharacterData::stoppingSpeed)
        .Edit("destroyTorque", &CharacterData::destroyTorque)
        .Edit("explodeFeedback", &CharacterData::explodeFeedback)
        .Edit("partExplodeFeedback", &CharacterData::partExplodeFeedback)
        .Edit("destroyFeedback", &CharacterData::destroyFeedback)
        .Edit("shieldFeedback", &CharacterData::shieldFeedback)
        .Edit("maxRandomManeuverDistance", &CharacterData::maxRandomManeuverDistance)
        .Edit("delayBetweenManeuvers", &CharacterData::delayBetweenManeuvers)
        .Edit("maneuverRotationRange", &CharacterData::maneuverRotationRange)
        .Edit("maneuverCurve", &CharacterData::maneuverCurve)
        .Edit("maneuverSpeed", &CharacterData::maneuverSpeed)
        .Edit("weaponData", &CharacterData::weaponData)
        .Edit("upgrades", &CharacterData::upgrades);
  }

  bool isPlayer = false;
  int32_t health = 0;
  int32_t damage = 0;
  int32_t rewardMoney = 0;
  std::vector<engine::Ref<BonusData>> bonuses;
  int32_t percentToSmoke = 0;  ///< percent of health below which the aircraft smokes
  engine::AssetReference reference;
  float speed = 0;
  engine::Vector2 attackSpeedRange{0, 0};
  engine::Vector2 stopDistanceRange{0, 0};
  engine::Vector2 waitBeforeAttackRange{0, 0};
  float rotationSpeed = 1;
  float stoppingSpeed = 3;
  float destroyTorque = 0;
  Feedback explodeFeedback;
  Feedback partExplodeFeedback;
  Feedback destroyFeedback;
  Feedback shieldFeedback;
  float maxRandomManeuverDistance = 10;
  engine::Vector2 delayBetweenManeuvers{3, 10};  ///< seconds
  engine::Vector2 maneuverRotationRange{3, 10};
  engine::AnimationCurve maneuverCurve;
  float maneuverSpeed = 5;
  engine::Ref<EnemyWeaponData> weaponData;
  engine::Ref<UpgradeData> upgrades;

  bool HasWeapon() const { return static_cast<bool>(weaponData); }

  /// The player's gun for the level type: the catalogue entry at the row of upgrade 0 (the last
  /// entry when the row runs past the catalogue); none when the catalogue is empty.
  engine::Ref<WeaponData> GetActiveWeapon(LevelTypeEnum levelType) const;
};

}  // namespace Vantor
