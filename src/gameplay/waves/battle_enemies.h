#pragma once
// Runs an air battle: it sends the level's waves of enemy aircraft one after another, each enemy
// onto a free path of its side that then rides with the player's aircraft, keeps the battle hub's
// list of living enemies, marks the near ones on the HUD, counts the waves on the HUD, plays the
// slow motion and the warning text between waves, replays the current wave after a revive and wins
// the level after the last. It sits beside the battle hub on the level scene's hub object and
// switches itself off on bombing runs. The next wave starts once no enemy is left and none is on
// its way; a revive forgets every spawn still on its way.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/data/data_enums.h"
#include "gameplay/data/level_data.h"

namespace engine {
class BezierPath;
}

namespace Korvane {
class TransitionController;
namespace UI {
class ScreenPointerManager;
class TutorialController;
}
}  // namespace Korvane

namespace Vantor {

class BattleMaster;
class CameraController;
class CharacterData;
class CharacterMaster;
class GameManager;
class GameSettings;
class InGameController;

/// No path of a side is free for an enemy that wants one.
class EnemyPathMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BattleEnemies : public engine::Component {
 public:
  static void Describe(engine::Fields<BattleEnemies>& f);

  /// Shown at the top of the screen before a wave whose predecessor has a cut scene; one at random.
  std::vector<std::string> waveWarningMessages;

  void StartSpawn();
  /// A level load was asked for: spawns still on their way are dropped.
  void StopSpawn(bool showMenu);
  void ResumeSpawnAfterRevive();
  void OnEnemyDestroyed(engine::Ref<CharacterMaster> enemy);
  /// The step after the wave in play: slow motion and warning text when asked for, then the next
  /// wave's spawns, or the win after the last wave.
  void SpawnNextWave(bool needCutScene = true);
  /// One enemy, `spawnDelay` seconds of game time from now.
  void SpawnEnemy(engine::Ref<CharacterData> enemyData, EnemySideEnum side, float spawnDelay);
  /// The first path of the side that no living enemy flies; throws EnemyPathMissing when none is.
  engine::Ref<engine::BezierPath> GetFreePath(EnemySideEnum side);
  /// Drops the entries whose enemy is gone or destroyed.
  void RemoveDeadEnemies();
  /// Tweens the game's time scale to `value` over `duration` seconds of unscaled time.
  void ChangeTimeScale(float value, float duration);
  /// Activates the screen pointers of the enemies within reach of the player's aircraft.
  void CheckNearEnemies();

  /// The wave in play, from 0; -1 before the first.
  int32_t CurrentWave() const { return _currentWave; }
  /// Enemies whose spawn is under way (waiting for their delay or their instance).
  int32_t SpawnQueueCount() const { return _spawnQueueCount; }
  bool LevelUnloaded() const { return _levelUnloaded; }
  const std::vector<SpawnWave>& Waves() const { return _spawnWaves; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Task<> SpawnNextWaveAsync(bool needCutScene, uint64_t generation);
  engine::Task<> SpawnEnemyAsync(engine::Ref<CharacterData> enemyData, EnemySideEnum side, float spawnDelay,
                                 uint64_t generation);
  engine::Task<> ResumeSpawnAfterReviveAsync();
  /// After a spawn that placed nothing: with nothing alive and nothing on its way the wave is over.
  void NextWaveWhenCleared();
  void ShowTopText(const std::string& text, float seconds);

  /// Drops the screen pointers of an enemy that leaves the battle.
  void DeletePointers(CharacterMaster& enemy);

  engine::Ref<GameManager> _gameManager;
  /// None while the boot scene has no pointer manager: the battle runs unmarked.
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;
  engine::Ref<CameraController> _cameraController;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<GameSettings> _gameSettings;
  std::weak_ptr<Korvane::TransitionController> _transitionController;
  std::weak_ptr<InGameController> _inGameController;
  std::weak_ptr<Korvane::UI::TutorialController> _tutorialController;
  std::vector<SpawnWave> _spawnWaves;
  int32_t _currentWave = -1;
  bool _levelUnloaded = false;
  int32_t _spawnQueueCount = 0;
  /// Counts revives: spawns and wave steps started before the latest one are forgotten.
  uint64_t _generation = 0;
  /// The wave step that is between its start and its spawns (or the win); 0 for none.
  uint64_t _runningStep = 0;
  uint64_t _lastStep = 0;
  engine::Tween _timeScaleTween;
  /// The time scale is (or is on its way to) something other than 1 because of the slow motion.
  bool _slowMotion = false;
};

}  // namespace Vantor
