#pragma once
// The game's global tuning: delays around the level end, enemy spawn scaling, pointer sizes, bonus
// drop pacing, shake distance, the bombing run's length and the slow motion after the last wave.

#include "engine/base/math.h"
#include "engine/content/data_asset.h"
#include "engine/tween/ease.h"

namespace Vantor {

class GameSettings : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<GameSettings>& f) {
    f.Edit("pointerActivateDistance", &GameSettings::pointerActivateDistance)
        .Edit("shootCameraSwitchDelay", &GameSettings::shootCameraSwitchDelay)
        .Edit("winViewDelay", &GameSettings::winViewDelay)
        .Edit("failViewDelay", &GameSettings::failViewDelay)
        .Edit("enemySpawnScaleDuration", &GameSettings::enemySpawnScaleDuration)
        .Edit("enemySpawnScaleEase", &GameSettings::enemySpawnScaleEase)
        .Edit("airPointerSize", &GameSettings::airPointerSize)
        .Edit("groundPointerSize", &GameSettings::groundPointerSize)
        .Edit("rewardDropMinLevel", &GameSettings::rewardDropMinLevel)
        .Edit("rewardDropInterval", &GameSettings::rewardDropInterval)
        .Edit("minShakeDistance", &GameSettings::minShakeDistance)
        .Edit("distanceToCompleteGroundLevel", &GameSettings::distanceToCompleteGroundLevel)
        .Edit("slowMotionTimeScale", &GameSettings::slowMotionTimeScale);
  }

  float pointerActivateDistance = 30;
  float shootCameraSwitchDelay = 0.5f;  ///< seconds
  float winViewDelay = 4;               ///< seconds
  float failViewDelay = 2;              ///< seconds
  engine::Vector2 enemySpawnScaleDuration{0, 0};  ///< min, max seconds
  engine::Ease enemySpawnScaleEase = engine::Ease::OutCirc;
  engine::Vector2 airPointerSize{0, 0};
  engine::Vector2 groundPointerSize{0, 0};
  int32_t rewardDropMinLevel = 0;
  int32_t rewardDropInterval = 0;
  float minShakeDistance = 100;
  float distanceToCompleteGroundLevel = 200;
  float slowMotionTimeScale = 0.3f;
};

}  // namespace Vantor
