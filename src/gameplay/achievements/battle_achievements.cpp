/*
 * Counts kills by the time between them and passes each chain count that earns a medal to the
 * library and the HUD. Battle and level events drive it while it is enabled, and the library
 * supplies the time window. The HUD is looked up on use and may be missing; the count goes on
 * without it.
 */
#include "gameplay/achievements/battle_achievements.h"

#include "common/util/settings.h"
#include "core/app/menu_lookup.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/achievement_library.h"
#include "gameplay/flow/game_manager.h"
#include "screens/hud/in_game_controller.h"

namespace Vantor {

void BattleAchievements::Describe(engine::Fields<BattleAchievements>& f) {
  f.Inject(&BattleAchievements::_gameManager).Inject(&BattleAchievements::_battleMaster);
}

void BattleAchievements::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  // The result is dropped here: the call only tries the lookup early.
  Hud();
  _achievementLibrary = Settings::GetReference<AchievementLibrary>();
  if (!_achievementLibrary) engine::Log::Warning("BattleAchievements: the settings list no AchievementLibrary");
}

std::shared_ptr<InGameController> BattleAchievements::Hud() { return Korvane::FindInMenu(_inGameController); }

void BattleAchievements::OnEnable() {
  if (_battleMaster) _battleMaster->EventEnemyDestroyed.Add(this, &BattleAchievements::UpdateAchievements);
  if (_gameManager) _gameManager->EventPrepareLevel.Add(this, &BattleAchievements::ResetAchievements);
}

void BattleAchievements::OnDisable() {
  if (_battleMaster) _battleMaster->EventEnemyDestroyed.Remove(this, &BattleAchievements::UpdateAchievements);
  if (_gameManager) _gameManager->EventPrepareLevel.Remove(this, &BattleAchievements::ResetAchievements);
  if (auto hud = Hud()) hud->ClearMedals();
}

void BattleAchievements::UpdateAchievements() {
  if (_gameManager && _gameManager->gameOver()) return;
  float now = engine::Time::GameTime();
  // Without a library the chain still runs, on a window of 2.
  float window = _achievementLibrary ? _achievementLibrary->timeBetweenKills : 2.0f;
  // The gap is measured from the previous kill, not from the chain's start. With a window of 2,
  // kills at 10, 11 and 12.5 give counts 0, 1 and 2, and the last earns a medal.
  if (now - _lastKillTime > window) {
    _killsCount = 0;
    _lastKillTime = now;
    return;
  }
  _lastKillTime = now;
  ++_killsCount;
  if (_killsCount <= 1) return;
  if (_achievementLibrary) _achievementLibrary->AddAchievement(_killsCount);
  if (auto hud = Hud()) hud->AddMedal(_killsCount);
}

void BattleAchievements::ResetAchievements() {
  if (_achievementLibrary) _achievementLibrary->ResetLevelAchievements();
  _killsCount = 0;
  _lastKillTime = 0;
}

}  // namespace Vantor
