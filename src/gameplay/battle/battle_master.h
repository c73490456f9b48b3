#pragma once
// The hub of a level scene, the shared state of the battle: where the player and the enemies are
// placed, the player's flight path and the enemies' paths, the player's aircraft, the living
// enemies and ground targets, the current level's data, and the battle's events. It lives as long
// as its scene, which registers it for injection through its SceneInjector. `player` is replaced on
// every revive and reads as none while a revive waits for the new aircraft.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/data/data_enums.h"

namespace engine {
class BezierPath;
class Transform;
}  // namespace engine

namespace Vantor {

class CharacterMaster;
class ITarget;
class LevelData;

/// A path that enemies fly, and the side of the screen it comes in from.
struct EnemyPath {
  static void Describe(engine::Fields<EnemyPath>& f);
  engine::Ref<engine::BezierPath> path;
  EnemySideEnum enemySide = EnemySideEnum::Left;
};

/// A living enemy aircraft and the path it flies.
struct SpawnedEnemy {
  SpawnedEnemy(engine::Ref<CharacterMaster> aEnemy, engine::Ref<engine::BezierPath> aPath)
      : enemy(std::move(aEnemy)), path(std::move(aPath)) {}
  engine::Ref<CharacterMaster> enemy;
  engine::Ref<engine::BezierPath> path;
};

class BattleMaster : public engine::Component {
 public:
  static void Describe(engine::Fields<BattleMaster>& f);

  engine::Ref<engine::Transform> playerContainer;
  engine::Ref<engine::Transform> enemyContainer;
  engine::Ref<engine::BezierPath> playerPath;
  std::vector<EnemyPath> enemyPaths;

  engine::Ref<CharacterMaster> player;
  std::vector<SpawnedEnemy> enemies;
  std::vector<engine::Ref<ITarget>> groundTargets;
  /// Set at the first enemy or ground target destroyed in this scene.
  bool firstEnemyDestroyed = false;
  /// Set only by CallEventChangeTarget.
  engine::Ref<CharacterMaster> activeTarget;
  /// Set by a level-end portal at its creation.
  engine::Ref<engine::Transform> portalTransform;
  int32_t enemyCount = 0;
  /// What the portal's cameras look at.
  engine::Ref<engine::Transform> cameraTarget;

  engine::Event<engine::Ref<CharacterMaster>> EventActiveTargetChanged;
  engine::Event<engine::Ref<engine::Transform>> EventMoveCameraTarget;
  /// An enemy aircraft or a ground target was destroyed.
  engine::Event<> EventEnemyDestroyed;
  /// The destroyed enemy that may drop a bonus.
  engine::Event<engine::Ref<CharacterMaster>> EventDropBonus;

  /// The level being played, taken from the level library at the first use and kept for the
  /// scene's life; none when the settings list no level library.
  engine::Ref<LevelData> levelData();

  /// Sets firstEnemyDestroyed, then raises EventEnemyDestroyed.
  void CallEventEnemyDestroyed();
  void CallEventDropBonus(engine::Ref<CharacterMaster> enemy) { EventDropBonus.Raise(std::move(enemy)); }
  void CallEventChangeTarget(engine::Ref<CharacterMaster> target);
  void CallEventMoveCameraTarget(engine::Ref<engine::Transform> container) {
    EventMoveCameraTarget.Raise(std::move(container));
  }

 private:
  engine::Ref<LevelData> _levelData;
};

}  // namespace Vantor
