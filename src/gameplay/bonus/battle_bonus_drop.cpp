/*
 * Turns the battle's drop event into a pickup in the scene. The component listens while it is
 * enabled, and each event starts its own coroutine, which counts the kill, puts it through the
 * checks and then loads the pickup asynchronously. Facing the player and Init wait for the load,
 * so several drops can be under way at once.
 */
#include "gameplay/bonus/battle_bonus_drop.h"

#include "common/persistence/save_box.h"
#include "common/util/settings.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/content/addressables.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/bonus/bonus.h"
#include "gameplay/data/bonus_data.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/game_settings.h"

namespace Vantor {

void BattleBonusDrop::OnCreate() {
  _battleMaster = GetComponent<BattleMaster>();
  if (!_battleMaster) engine::Log::Error("BattleBonusDrop on `" + Owner().Path() + "` has no BattleMaster beside it");
  _gameSettings = Settings::GetReference<GameSettings>();
}

void BattleBonusDrop::OnEnable() {
  if (_battleMaster) _battleMaster->EventDropBonus.Add(this, &BattleBonusDrop::DropBonus);
}

void BattleBonusDrop::OnDisable() {
  if (_battleMaster) _battleMaster->EventDropBonus.Remove(this, &BattleBonusDrop::DropBonus);
}

void BattleBonusDrop::DropBonus(engine::Ref<CharacterMaster> enemy) {
  engine::StartTask(*this, DropBonusAsync(std::move(enemy)));
}

engine::Task<> BattleBonusDrop::DropBonusAsync(engine::Ref<CharacterMaster> enemy) {
  // Counting comes before the checks, so a kill that drops nothing still moves the rhythm: with an
  // interval of 3, kills 3 and 6 qualify, and if enemy 3 carries no bonus, the next chance is kill
  // 6.
  ++_currentIndex;
  if (!_gameSettings) co_return;
  // An interval of 0 drops nothing; -1 and 1 drop at every kill.
  int32_t interval = _gameSettings->rewardDropInterval;
  // Zero is tested first because a remainder by zero is undefined.
  if (interval == 0 || _currentIndex % interval != 0) co_return;
  if (Korvane::SaveBoxLoader::Load().displayLevelIndex < _gameSettings->rewardDropMinLevel) co_return;
  if (!enemy || !enemy->data || enemy->data->bonuses.empty()) co_return;  // this enemy carries no bonus

  const auto& bonuses = enemy->data->bonuses;
  engine::Ref<BonusData> bonusData =
      bonuses[static_cast<size_t>(engine::Engine::Current().GetRandom().Range(0, static_cast<int>(bonuses.size())))];
  if (!bonusData) co_return;
  // This reference is used only before the wait: the enemy may be destroyed while the asset loads,
  // and the pickup still appears where the enemy was at the kill.
  const engine::Transform& from = enemy->model ? *enemy->model : enemy->GetTransform();
  engine::AsyncHandle handle =
      engine::Addressables::InstantiateAsync(bonusData->reference, from.Position(), from.Rotation());
  co_await engine::WaitUntil([handle] { return handle.IsDone(); });
  engine::Ref<engine::SceneObject> instance = handle.ResultAs<engine::SceneObject>();
  if (!instance) co_return;  // the asset system said why
  engine::Ref<Bonus> bonus = instance->GetComponent<Bonus>();
  if (!bonus) {
    engine::Log::Error("BattleBonusDrop: the pickup `" + bonusData->reference.AssetGUID() + "` has no Bonus on its root");
    engine::Addressables::ReleaseInstance(instance.Get());
    co_return;
  }
  // Looked up after the wait, when the player may have gone.
  if (_battleMaster && _battleMaster->player) instance->GetTransform().LookAt(_battleMaster->player->GetTransform());
  bonus->Init(bonusData);
}

}  // namespace Vantor
