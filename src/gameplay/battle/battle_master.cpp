/*
 * Holds the battle's shared state for other components, which read its fields directly and listen
 * to its events. The methods here change state before they raise the matching event, so listeners
 * find the new values already in place.
 */
#include "gameplay/battle/battle_master.h"

#include "common/util/settings.h"
#include "engine/base/log.h"
#include "engine/path/bezier_path.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/data/level_library.h"

namespace Vantor {

void EnemyPath::Describe(engine::Fields<EnemyPath>& f) {
  f.Edit("path", &EnemyPath::path).Edit("enemySide", &EnemyPath::enemySide);
}

void BattleMaster::Describe(engine::Fields<BattleMaster>& f) {
  f.Edit("playerContainer", &BattleMaster::playerContainer)
      .Edit("enemyContainer", &BattleMaster::enemyContainer)
      .Edit("playerPath", &BattleMaster::playerPath)
      .Edit("enemyPaths", &BattleMaster::enemyPaths);
}

engine::Ref<LevelData> BattleMaster::levelData() {
  // Only a level that was found is kept. If the library is missing, the next call looks again and
  // logs the error again.
  if (!_levelData) {
    engine::Ref<LevelLibrary> library = Settings::GetReference<LevelLibrary>();
    if (!library) {
      engine::Log::Error("BattleMaster: the settings list no LevelLibrary, so the level is unknown");
      return {};
    }
    _levelData = library->GetCurrentLevelData();
  }
  return _levelData;
}

void BattleMaster::CallEventEnemyDestroyed() {
  firstEnemyDestroyed = true;
  EventEnemyDestroyed.Raise();
}

void BattleMaster::CallEventChangeTarget(engine::Ref<CharacterMaster> target) {
  activeTarget = target;
  // The field above took a copy, so the parameter can be moved into the event.
  EventActiveTargetChanged.Raise(std::move(target));
}

}  // namespace Vantor
