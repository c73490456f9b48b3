#pragma once
// One level: its kind, its scenes (one is drawn per attempt and kept until the level is won), the
// waves of an air battle or the ground-target groups of a bombing run, and its pacing.

#include <string>
#include <vector>

#include "common/persistence/saveable_scriptable.h"
#include "engine/base/ref.h"
#include "engine/content/asset_reference.h"
#include "gameplay/data/data_enums.h"

namespace Vantor {

class CharacterData;

struct SpawnWaveItem {
  static void Describe(engine::Fields<SpawnWaveItem>& f);
  EnemySideEnum side = EnemySideEnum::Left;
  engine::Ref<CharacterData> enemy;
  int32_t count = 0;
  float spawnDelay = 0;  ///< seconds
};

struct SpawnWave {
  static void Describe(engine::Fields<SpawnWave>& f) {
    f.Edit("items", &SpawnWave::items)
        .Edit("cutSceneDuration", &SpawnWave::cutSceneDuration)
        .Edit("slowMotionDuration", &SpawnWave::slowMotionDuration);
  }
  std::vector<SpawnWaveItem> items;
  float cutSceneDuration = 0;
  float slowMotionDuration = 3;
};

struct GroundTargetItem {
  static void Describe(engine::Fields<GroundTargetItem>& f) {
    f.Edit("spawnCount", &GroundTargetItem::spawnCount)
        .Edit("references", &GroundTargetItem::references)
        .Edit("rotationRange", &GroundTargetItem::rotationRange);
  }
  int32_t spawnCount = 0;
  std::vector<engine::AssetReference> references;
  engine::Vector2 rotationRange{-30, 30};  ///< degrees
};

class LevelData : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<LevelData>& f) {
    f.Edit("isAllowForRandomSelection", &LevelData::isAllowForRandomSelection)
        .Edit("scenes", &LevelData::scenes)
        .Edit("levelType", &LevelData::levelType)
        .Edit("waves", &LevelData::waves)
        .Edit("groundTargets", &LevelData::groundTargets)
        .Edit("playerSpeed", &LevelData::playerSpeed)
        .Edit("spawnDistanceIntervalRange", &LevelData::spawnDistanceIntervalRange)
        .Edit("startDistance", &LevelData::startDistance)
        .Edit("spawnDistance", &LevelData::spawnDistance)
        .Edit("destroyDistance", &LevelData::destroyDistance)
        .Edit("pointerCreateDistance", &LevelData::pointerCreateDistance)
        .Saved(SaveableFieldAttribute("lastLevelIndex"), &LevelData::_lastLevelIndex, "_lastLevelIndex");
  }

  bool isAllowForRandomSelection = false;
  std::vector<std::string> scenes;
  LevelTypeEnum levelType = LevelTypeEnum::AirBattle;
  bool IsAirBattle() const { return levelType == LevelTypeEnum::AirBattle; }
  bool IsBombing() const { return levelType == LevelTypeEnum::Bombing; }
  std::vector<SpawnWave> waves;
  std::vector<GroundTargetItem> groundTargets;
  float playerSpeed = 0;
  engine::Vector2 spawnDistanceIntervalRange{100, 120};
  float startDistance = 50;
  float spawnDistance = 100;
  float destroyDistance = 600;
  float pointerCreateDistance = 600;

  /// The scene to load: the one drawn for this level, drawn now when there is none (or when the
  /// remembered one no longer exists); empty (with an error) when the level has no scenes.
  std::string GetRandomScene();
  void ResetScene();
  int LastLevelIndex() const { return _lastLevelIndex; }

 protected:
  void OnCreated() override;

 private:
  int32_t _lastLevelIndex = -1;
};

}  // namespace Vantor
