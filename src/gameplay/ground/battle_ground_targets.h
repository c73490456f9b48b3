#pragma once
// The ground targets of a bombing run, placed one at a time along the player's flight path at
// random intervals, each dropped onto the ground or the water below its point, group after group
// of the level's data. The first ones are placed hidden while the main menu is up and revealed when
// play starts; targets left far behind are removed; once the last group is used and the player
// comes near the last target, the level ends. On the level scene's hub beside BattleMaster; it
// switches itself off at once on air battles.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace Korvane {
class TransitionController;
}

namespace Korvane::UI {
class ScreenPointerManager;
}

namespace Vantor {

class BattleMaster;
class CharacterMaster;
class GameManager;
class GameSettings;

class BattleGroundTargets : public engine::Component {
 public:
  static void Describe(engine::Fields<BattleGroundTargets>& f);

  /// Water and Obstacle: what a target can stand on.
  static constexpr int32_t kGroundLayerMask = 2064;
  /// How far below its path point a target may find ground.
  static constexpr float kGroundRayDistance = 1000;
  static constexpr const char* kStartText = "Clear enemy air defense!";
  static constexpr float kStartTextSeconds = 3;

  engine::Ref<engine::Transform> groundTargetsContainer;

  void SpawnInitialTargets();
  void OnLevelStart();
  /// Places one target of the current group below `position` (it arrives on a later frame).
  void SpawnTargets(engine::Vector3 position, bool spawnDeactivated = false);
  void DestroyFarTargets();
  void CheckLevelComplete();
  bool IsObjectBehind(const engine::Transform& target) const;
  engine::Ref<CharacterMaster> player() const;

  const std::vector<engine::Ref<engine::SceneObject>>& SpawnedTargets() const { return _spawnedTargets; }
  float LastSpawnDistance() const { return _lastSpawnDistance; }
  float SpawnDistanceInterval() const { return _spawnDistanceInterval; }
  bool IsAllTargetsSpawned() const { return _isAllTargetsSpawned; }
  int32_t InitialTargetsCount() const { return _initialTargetsCount; }
  int32_t TargetsSpawned() const { return _targetsSpawned; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Task<> LevelStartAsync();
  engine::Task<> SpawnTargetsAsync(engine::Vector3 position, bool spawnDeactivated);
  float DrawInterval() const;
  engine::Vector3 PathPoint(float distance) const;

  engine::Ref<GameManager> _gameManager;
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;
  std::weak_ptr<Korvane::TransitionController> _transitionController;
  engine::Ref<GameSettings> _gameSettings;
  engine::Ref<BattleMaster> _battleMaster;
  /// The main camera at creation (nothing here reads it yet).
  engine::Ref<engine::Camera> _camera;
  float _lastSpawnDistance = 0;
  float _spawnDistanceInterval = 0;
  std::vector<engine::Ref<engine::SceneObject>> _spawnedTargets;
  int32_t _currentGroup = 0;
  int32_t _currentCount = 0;
  int32_t _initialTargetsCount = 0;
  int32_t _targetsSpawned = 0;
  bool _isAllTargetsSpawned = false;
};

}  // namespace Vantor
