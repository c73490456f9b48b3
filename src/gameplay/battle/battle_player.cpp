/*
 * Builds the player's aircraft for two game events, prepare and revive, which share MakePlayer.
 * Each event starts a task, because the instance arrives some frames later. MakePlayer stores the
 * new aircraft in BattleMaster and initialises it, and the calling task then tells the GameManager
 * to go on. If no aircraft could be made, the task ends without that call, so the level is neither
 * announced as prepared nor resumed.
 */
#include "gameplay/battle/battle_player.h"

#include "common/util/settings.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/content/addressables.h"
#include "engine/path/bezier_path.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

void BattlePlayer::Describe(engine::Fields<BattlePlayer>& f) { f.Inject(&BattlePlayer::_gameManager); }

void BattlePlayer::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _battleMaster = GetComponent<BattleMaster>();
}

void BattlePlayer::OnEnable() {
  // Without a game manager nothing is subscribed. The tasks use _gameManager unchecked, so a
  // direct call to SpawnPlayer or RevivePlayer needs it to be present.
  if (!_gameManager) return;
  _gameManager->EventPrepareLevel.Add(this, &BattlePlayer::SpawnPlayer);
  _gameManager->EventPlayerRevive.Add(this, &BattlePlayer::RevivePlayer);
}

void BattlePlayer::OnDisable() {
  if (!_gameManager) return;
  _gameManager->EventPrepareLevel.Remove(this, &BattlePlayer::SpawnPlayer);
  _gameManager->EventPlayerRevive.Remove(this, &BattlePlayer::RevivePlayer);
}

void BattlePlayer::SpawnPlayer() { engine::StartTask(*this, SpawnPlayerAsync()); }

void BattlePlayer::RevivePlayer() { engine::StartTask(*this, RevivePlayerAsync()); }

engine::Task<engine::Ref<CharacterMaster>> BattlePlayer::MakePlayer() {
  engine::Ref<CharacterData> data = Settings::GetReference<CharacterData>();
  if (!data) {
    engine::Log::Error("BattlePlayer: the settings list no CharacterData for the player");
    co_return engine::Ref<CharacterMaster>();
  }
  if (!data->reference.RuntimeKeyIsValid()) {
    engine::Log::Error("BattlePlayer: the player's CharacterData `" + data->Name() +
                       "` names no template in its `reference`");
    co_return engine::Ref<CharacterMaster>();
  }
  if (!_battleMaster) {
    engine::Log::Error("BattlePlayer on `" + Owner().Path() + "` has no BattleMaster beside it");
    co_return engine::Ref<CharacterMaster>();
  }
  engine::AsyncHandle handle =
      engine::Addressables::InstantiateAsync(data->reference, _battleMaster->playerContainer.Get());
  // Waits for the load to finish, whether or not it worked; a failure shows up below as an empty
  // result.
  co_await engine::WaitUntil([handle] { return handle.IsDone(); });
  auto made = handle.ResultAs<engine::SceneObject>();
  if (!made) co_return engine::Ref<CharacterMaster>();  // the asset system said why
  engine::Ref<CharacterMaster> master = made->GetComponent<CharacterMaster>();
  if (!master) {
    engine::Log::Error("BattlePlayer: the player's template `" + data->reference.AssetGUID() +
                       "` has no CharacterMaster on its root");
    // Hands the unusable instance back, so that it does not stay under the player container.
    engine::Addressables::ReleaseInstance(made.Get());
    co_return master;
  }
  // Stored before the initialise event, so that listeners to that event already find the new
  // aircraft in the hub.
  _battleMaster->player = master;
  master->CallEventInitialize(data, _battleMaster->playerPath);
  co_return master;
}

engine::Task<> BattlePlayer::SpawnPlayerAsync() {
  engine::Ref<CharacterMaster> player = co_await MakePlayer();
  if (!player) co_return;
  // Only announces the level; unlike the revive, it does not start the aircraft moving.
  _gameManager->CallEventLevelPrepared();
}

engine::Task<> BattlePlayer::RevivePlayerAsync() {
  if (!_battleMaster) co_return;
  engine::Ref<CharacterMaster> old = _battleMaster->player;
  float spawnDistance = 0;
  if (old) {
    // What was attached to the old aircraft's path container (camera targets, enemy paths)
    // outlives it.
    if (engine::Ref<engine::Transform> container = old->pathContainer)
      while (container->ChildCount() > 0) container->GetChild(0)->SetParent(nullptr, true);
    engine::Ref<LevelData> level = _battleMaster->levelData();
    // Read before the old aircraft is destroyed. A distance of 500 with a destroyDistance of 40
    // gives 460; without level data nothing is subtracted.
    spawnDistance = old->distanceTravelled - (level ? level->destroyDistance : 0.0f);
    engine::Destroy(&old->Owner());
    _battleMaster->player.Reset();
  }
  engine::Ref<CharacterMaster> player = co_await MakePlayer();
  if (!player) co_return;
  engine::Ref<LevelData> level = _battleMaster->levelData();
  // Set after MakePlayer, which has already initialised the aircraft on its path, and before the
  // start of movement. On other levels the distance left by the initialisation stands, and
  // spawnDistance is not used.
  if (level && level->IsBombing()) player->distanceTravelled = spawnDistance;
  player->CallEventStartMove();
  _gameManager->CallEventResumeLevel();
}

}  // namespace Vantor
