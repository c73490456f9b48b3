/*
 * Drives the battle's waves with coroutine tasks that start from the game manager's events.
 * StartSpawn resets the wave index and launches a wave step; the step starts one task per enemy,
 * and that task loads the aircraft, gives it a path and enters it in the hub's list. The death of
 * an enemy, or a spawn that failed, leads to the next step once the list is empty and no spawn is
 * pending. Two marks keep this in order: _runningStep admits one step at a time, and _generation,
 * raised by each revive, lets a task find out after a wait that it no longer counts.
 */
#include "gameplay/waves/battle_enemies.h"

#include <algorithm>

#include "common/util/async_task_ex.h"
#include "common/util/common_extensions.h"
#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/content/addressables.h"
#include "engine/path/bezier_path.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/optional_service.h"
#include "screens/hud/in_game_controller.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/transition/transition_controller.h"
#include "screens/tutorial/tutorial_controller.h"

namespace Vantor {

namespace {

constexpr const char* kWavesText = "Waves:";
constexpr float kStartTextSeconds = 3;
/// The shortest a warning text stays up, however short its cut scene.
constexpr float kShortestWarningSeconds = 2;
// Both slow motion times are unscaled seconds: half a second into it, a full second back to normal
// speed.
constexpr float kSlowMotionInSeconds = 0.5f;
constexpr float kSlowMotionOutSeconds = 1;
constexpr float kReviveRestartSeconds = 1;

}  // namespace

void BattleEnemies::Describe(engine::Fields<BattleEnemies>& f) {
  f.Edit("waveWarningMessages", &BattleEnemies::waveWarningMessages)
      .Inject(&BattleEnemies::_gameManager)
      .Inject(&BattleEnemies::_cameraController);
}

// Injection comes first because OnEnable needs _gameManager to subscribe. A level that is missing
// or not an air battle disables the component before any waves are copied, so _spawnWaves stays
// empty there.
void BattleEnemies::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _screenPointerManager = ResolveOptional<Korvane::UI::ScreenPointerManager>();
  _battleMaster = GetComponent<BattleMaster>();
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()) {
    _transitionController = menu->GetController<Korvane::TransitionController>();
    _inGameController = menu->GetController<InGameController>();
    _tutorialController = menu->GetController<Korvane::UI::TutorialController>();
  }
  engine::Ref<LevelData> level = _battleMaster ? _battleMaster->levelData() : engine::Ref<LevelData>();
  if (!level || !level->IsAirBattle()) {
    SetEnabled(false);
    return;
  }
  _spawnWaves = level->waves;
  _gameSettings = Settings::GetReference<GameSettings>();
  // Missing settings are reported but do not stop the battle: the other methods then fall back to
  // no win delay, a time scale of 1, no pointer activation and a spawn tween of zero length.
  if (!_gameSettings) engine::Log::Error("BattleEnemies on `" + Owner().Path() + "`: the settings list no GameSettings");
}

// The three subscriptions must match the three removals in OnDisable. Without a game manager no
// event reaches this component, so no wave starts by itself.
void BattleEnemies::OnEnable() {
  if (!_gameManager) return;
  _gameManager->EventStartLevel.Add(this, &BattleEnemies::StartSpawn);
  _gameManager->EventLoadLevel.Add(this, &BattleEnemies::StopSpawn);
  _gameManager->EventResumeLevel.Add(this, &BattleEnemies::ResumeSpawnAfterRevive);
}

void BattleEnemies::OnDisable() {
  if (!_gameManager) return;
  _gameManager->EventStartLevel.Remove(this, &BattleEnemies::StartSpawn);
  _gameManager->EventLoadLevel.Remove(this, &BattleEnemies::StopSpawn);
  _gameManager->EventResumeLevel.Remove(this, &BattleEnemies::ResumeSpawnAfterRevive);
}

void BattleEnemies::OnDestroy() {
  // The scene goes in the middle of a slow motion: the next one must not start slowed down.
  if (_slowMotion) {
    // Killed before the scale is set, since a tween still running would write its own value over
    // the 1.
    _timeScaleTween.Kill();
    engine::Time::SetTimeScale(1);
    _slowMotion = false;
  }
}

void BattleEnemies::Update() {
  if (_gameManager && _gameManager->levelStarted()) CheckNearEnemies();
}

// The list and the index are reset before the first step, because the step reads _currentWave. Cut
// scenes are asked for here too, but at index -1 there is no finished wave to take one from, so
// the first wave comes without.
void BattleEnemies::StartSpawn() {
  if (auto hud = _inGameController.lock()) hud->ShowWavesCount(true);
  if (_screenPointerManager && _gameSettings) {
    // The two components are two separate square sizes, not a width and a height: (40, 60) gives
    // 40 by 40 and 60 by 60.
    engine::Vector2 size = _gameSettings->airPointerSize;
    _screenPointerManager->SetPointerSize(engine::Vector2(size.x, size.x), engine::Vector2(size.y, size.y));
  }
  if (_battleMaster) _battleMaster->enemies.clear();
  _currentWave = -1;
  SpawnNextWave(true);

  int roll = engine::Engine::Current().GetRandom().Range(0, 101);
  std::string text = roll < 50 ? "Destroy enemy planes" : "Shoot them all!";
  if (auto transition = _transitionController.lock()) {
    // Held weakly, because the callback runs later and must do nothing if the tutorial controller
    // is gone by then.
    std::weak_ptr<Korvane::UI::TutorialController> tutorial = _tutorialController;
    // The callback is set before Hide starts the transition, so the text appears only after the
    // screen is uncovered.
    transition
        ->OnHideComplete([tutorial, text] {
          if (auto t = tutorial.lock()) t->ShowTopText(text, kStartTextSeconds);
        })
        .Hide();
  }
  if (_gameManager) _gameManager->SetLevelStarted(true);
}

// Nothing in this class clears the flag again. A spawn looks at it after its delay and once more
// after loading, where it releases the new instance.
void BattleEnemies::StopSpawn(bool) { _levelUnloaded = true; }

void BattleEnemies::CheckNearEnemies() {
  if (!_battleMaster || !_battleMaster->player || !_gameSettings) return;
  engine::Vector3 player = _battleMaster->player->GetTransform().Position();
  for (const SpawnedEnemy& entry : _battleMaster->enemies) {
    if (!entry.enemy || !entry.enemy->pointerTarget) continue;
    if (_screenPointerManager &&
        engine::Distance(entry.enemy->GetTransform().Position(), player) < _gameSettings->pointerActivateDistance)
      _screenPointerManager->ActivatePointer(*entry.enemy->pointerTarget);
  }
}

void BattleEnemies::SpawnNextWave(bool needCutScene) {
  // One step at a time: a second one would skip a wave.
  if (_runningStep != 0) return;
  // The generation is passed by value at the launch, so the step can compare it with the member
  // after each cut scene wait and notice a revive.
  engine::StartTask(*this, SpawnNextWaveAsync(needCutScene, _generation));
}

engine::Task<> BattleEnemies::SpawnNextWaveAsync(bool needCutScene, uint64_t generation) {
  if (_gameManager && _gameManager->gameOver()) co_return;
  // Numbers start at 1, which leaves 0 free to mean that no step is running.
  uint64_t step = ++_lastStep;
  _runningStep = step;
  struct StepEnd {
    BattleEnemies* self;
    uint64_t step;
    // A revive, or the step that this one started, may own the mark by now.
    ~StepEnd() {
      if (self->_runningStep == step) self->_runningStep = 0;
    }
  } stepEnd{this, step};

  int32_t k = _currentWave;
  float winViewDelay = _gameSettings ? _gameSettings->winViewDelay : 0.0f;
  // The cut scene belongs to the wave just finished, k, not to the one about to start.
  if (needCutScene && k >= 0 && k < static_cast<int32_t>(_spawnWaves.size())) {
    const SpawnWave wave = _spawnWaves[static_cast<size_t>(k)];
    if (wave.slowMotionDuration > 0) {
      ChangeTimeScale(_gameSettings ? _gameSettings->slowMotionTimeScale : 1.0f, kSlowMotionInSeconds);
      // Waits in unscaled time, otherwise the slowed clock would stretch the view by the same
      // factor.
      co_await engine::UnscaledSeconds(winViewDelay);
      if (generation != _generation) co_return;
      ChangeTimeScale(1, kSlowMotionOutSeconds);
    }
    if (wave.cutSceneDuration > 0) {
      std::string warning = CommonExtensions::GetRandom(waveWarningMessages);
      // The text may outlast the pause: a cut scene of 0.5 seconds shows it for 2 seconds, while
      // the step below still waits only 0.5. An empty text shows nothing and leaves the pause as
      // it is.
      if (!warning.empty())
        ShowTopText(warning, wave.cutSceneDuration <= 1 ? kShortestWarningSeconds : wave.cutSceneDuration);
      co_await AsyncTaskEx::Delay(wave.cutSceneDuration);
      if (generation != _generation) co_return;
    }
  }
  // Asked again because the game may have been lost during the waits above.
  if (_gameManager && _gameManager->gameOver()) co_return;

  // Raised only after the cut scene, so until then CurrentWave still names the finished wave. The
  // HUD counts from 1: at the first step k is -1, the index becomes 0 and the HUD shows 1.
  _currentWave = k + 1;
  int32_t waves = static_cast<int32_t>(_spawnWaves.size());
  if (auto hud = _inGameController.lock()) hud->SetWavesCount(kWavesText, k + 2, waves);
  if (_currentWave >= waves) {
    // The step keeps its mark during this wait, so another call to SpawnNextWave is turned away
    // and cannot announce the win twice.
    co_await AsyncTaskEx::Delay(winViewDelay);
    if (_gameManager) _gameManager->CallEventLevelComplete(true);
    co_return;
  }

  int spawned = 0;
  // Enemies of one item share its delay instead of queueing behind each other: a count of 3 with a
  // delay of 2 starts three tasks that each wait 2 seconds.
  for (const SpawnWaveItem& item : _spawnWaves[static_cast<size_t>(_currentWave)].items) {
    for (int32_t i = 0; i < item.count; ++i, ++spawned) SpawnEnemy(item.enemy, item.side, item.spawnDelay);
  }
  // Given up before the call below, which would otherwise be refused by the guard in
  // SpawnNextWave. If that call starts a new step, StepEnd sees a different number and leaves its
  // mark alone.
  _runningStep = 0;
  // A wave without enemies would never be cleared: the next one follows at once.
  if (spawned == 0) NextWaveWhenCleared();
}

void BattleEnemies::SpawnEnemy(engine::Ref<CharacterData> enemyData, EnemySideEnum side, float spawnDelay) {
  engine::StartTask(*this, SpawnEnemyAsync(std::move(enemyData), side, spawnDelay, _generation));
}

engine::Task<> BattleEnemies::SpawnEnemyAsync(engine::Ref<CharacterData> enemyData, EnemySideEnum side,
                                              float spawnDelay, uint64_t generation) {
  // Counted before the delay, so that killing the first enemies of a wave does not end it while
  // others are still waiting. An exit in the same generation must take the count back; after a
  // revive it must not, because the revive has already set it to 0 and the count belongs to the
  // replayed wave.
  ++_spawnQueueCount;
  co_await AsyncTaskEx::Delay(spawnDelay);
  // A revive restarted the wave meanwhile: this spawn no longer counts.
  if (generation != _generation) co_return;
  engine::Ref<CharacterMaster> player = _battleMaster ? _battleMaster->player : engine::Ref<CharacterMaster>();
  if (_levelUnloaded || !player || player->isDestroyed()) {
    // The count is returned without looking for a next wave, since the level or the player is
    // gone.
    --_spawnQueueCount;
    co_return;
  }
  if (!enemyData || !enemyData->reference.RuntimeKeyIsValid()) {
    --_spawnQueueCount;
    engine::Log::Error("BattleEnemies on `" + Owner().Path() + "`: the enemy " +
                       (enemyData ? "`" + enemyData->Name() + "` names no template in its `reference`"
                                  : std::string("of a wave item is missing")));
    // Needed on each failed spawn: if this was the last one pending and nothing is alive, no
    // enemy's death would ever move the battle on.
    NextWaveWhenCleared();
    co_return;
  }

  // The hub needs no null check here, because the player tested above was read from it.
  engine::AsyncHandle handle =
      engine::Addressables::InstantiateAsync(enemyData->reference, _battleMaster->enemyContainer.Get());
  co_await engine::WaitUntil([handle] { return handle.IsDone(); });
  engine::Ref<engine::SceneObject> made = handle.ResultAs<engine::SceneObject>();
  // The load cannot be called back, so an instance that arrives after a revive is released at
  // once.
  if (generation != _generation) {
    if (made) engine::Addressables::ReleaseInstance(made.Get());
    co_return;
  }
  // Leaves the queue before the failure paths below, whose NextWaveWhenCleared needs a count of 0.
  // No wait lies between here and the entry in the enemies list.
  --_spawnQueueCount;
  if (made && _levelUnloaded) {
    engine::Addressables::ReleaseInstance(made.Get());
    co_return;
  }
  engine::Ref<CharacterMaster> enemy = made ? made->GetComponent<CharacterMaster>() : engine::Ref<CharacterMaster>();
  if (!enemy) {
    // A failed load has been reported by the asset system.
    if (made) {
      engine::Log::Error("BattleEnemies: the template `" + enemyData->reference.AssetGUID() + "` of `" +
                         enemyData->Name() + "` has no CharacterMaster on its root");
      engine::Addressables::ReleaseInstance(made.Get());
    }
    NextWaveWhenCleared();
    co_return;
  }
  engine::Ref<engine::BezierPath> path;
  try {
    path = GetFreePath(side);
  } catch (const EnemyPathMissing& e) {
    engine::Log::Error(std::string(e.what()) + " (BattleEnemies on `" + Owner().Path() + "`)");
    // The aircraft is already loaded when its path is sought, so it has to be released; the wave
    // goes on without it.
    engine::Addressables::ReleaseInstance(made.Get());
    NextWaveWhenCleared();
    co_return;
  }

  enemy->CallEventInitialize(enemyData, path);
  enemy->CallEventStartMove();
  enemy->EventDestroy.Add(this, [this, enemy] { OnEnemyDestroyed(enemy); });

  // Read again, as the earlier copy dates from before the load.
  player = _battleMaster->player;
  if (player && player->pathContainer) {
    engine::Transform& pathTransform = path->GetTransform();
    // The path is hung under the player and set to zero offset and rotation there, so it moves
    // along with the player's aircraft.
    pathTransform.SetParent(player->pathContainer.Get(), false);
    pathTransform.SetLocalPosition(engine::Vec3::zero);
    pathTransform.SetLocalRotation(engine::IdentityRotation());
  }
  // This entry is also what marks the path as taken, because GetFreePath searches the list for it.
  _battleMaster->enemies.emplace_back(enemy, path);

  engine::Transform& root = made->GetTransform();
  root.SetLocalScale(engine::Vector3(0.1f));
  if (_screenPointerManager)
    for (const auto& target : enemy->pointerTargets)
      if (target) _screenPointerManager->CreatePointer(*target);
  float duration = _gameSettings ? CommonExtensions::GetRandom(_gameSettings->enemySpawnScaleDuration) : 0.0f;
  engine::Tweens::Scale(root, engine::Vector3(1), duration)
      .SetRelative()
      .SetEase(_gameSettings ? _gameSettings->enemySpawnScaleEase : engine::Ease::OutCirc);
}

// Dead enemies are dropped first so that their paths count as free again. Paths are tried in the
// hub's order: with two on a side and both flown by living enemies, a third enemy gets the
// exception.
engine::Ref<engine::BezierPath> BattleEnemies::GetFreePath(EnemySideEnum side) {
  RemoveDeadEnemies();
  if (_battleMaster) {
    for (const EnemyPath& candidate : _battleMaster->enemyPaths) {
      if (candidate.enemySide != side || !candidate.path) continue;
      bool used = std::any_of(_battleMaster->enemies.begin(), _battleMaster->enemies.end(),
                              [&](const SpawnedEnemy& e) { return e.path == candidate.path; });
      if (!used) return candidate.path;
    }
  }
  throw EnemyPathMissing("Empty path for side " + engine::Enums::NameOf(side) + " not found");
}

void BattleEnemies::RemoveDeadEnemies() {
  if (!_battleMaster) return;
  std::erase_if(_battleMaster->enemies, [](const SpawnedEnemy& e) { return !e.enemy || e.enemy->isDestroyed(); });
}

// The bonus and the kill event are for enemies that were killed, not for those destroyed in some
// other way. The entry leaves the list only if isDestroyed() is already true when the event fires;
// otherwise the list is not empty and the next wave does not start from here.
void BattleEnemies::OnEnemyDestroyed(engine::Ref<CharacterMaster> enemy) {
  if (!_battleMaster) return;
  if (enemy && enemy->isKilled) {
    _battleMaster->CallEventDropBonus(enemy);
    _battleMaster->CallEventEnemyDestroyed();
  }
  if (enemy) DeletePointers(*enemy);
  RemoveDeadEnemies();
  if (_battleMaster->enemies.empty() && _spawnQueueCount == 0) SpawnNextWave(true);
}

void BattleEnemies::DeletePointers(CharacterMaster& enemy) {
  if (!_screenPointerManager) return;
  if (enemy.pointerTarget) _screenPointerManager->DeletePointer(*enemy.pointerTarget);
  // Every entry of pointerTargets got a pointer at the spawn; leaving them would strand markers on
  // the screen edge for aircraft long gone.
  for (const auto& target : enemy.pointerTargets)
    if (target && target != enemy.pointerTarget) _screenPointerManager->DeletePointer(*target);
}

void BattleEnemies::NextWaveWhenCleared() {
  RemoveDeadEnemies();
  // An index below 0 means that no wave has begun, so an empty list says nothing yet.
  if (_battleMaster && _battleMaster->enemies.empty() && _spawnQueueCount == 0 && _currentWave >= 0)
    SpawnNextWave(true);
}

void BattleEnemies::ResumeSpawnAfterRevive() { engine::StartTask(*this, ResumeSpawnAfterReviveAsync()); }

engine::Task<> BattleEnemies::ResumeSpawnAfterReviveAsync() {
  RemoveDeadEnemies();
  if (_battleMaster) {
    // Removed outright: no destroy event, so no reward, no drop and no medal.
    for (const SpawnedEnemy& entry : _battleMaster->enemies) {
      if (!entry.enemy) continue;
      // Done by hand because OnEnemyDestroyed, which normally removes the pointers, does not run
      // for these enemies.
      DeletePointers(*entry.enemy);
      engine::Destroy(&entry.enemy->Owner());
    }
    _battleMaster->enemies.clear();
  }
  // Raised before the count and the mark are reset, so that older tasks leave at their next check
  // and do not touch the fresh values.
  ++_generation;
  _spawnQueueCount = 0;
  _runningStep = 0;
  uint64_t generation = _generation;
  co_await AsyncTaskEx::Delay(kReviveRestartSeconds);
  // A second revive within the pause ends this one, so the index is lowered once only. From wave 2
  // it goes to 1, and the step raises it to 2 again, without a cut scene.
  if (generation != _generation) co_return;
  _currentWave -= 1;
  SpawnNextWave(false);
}

// Runs in unscaled time, so the tween is not slowed by the scale it changes. The flag stays set on
// the way back to 1 and falls only when that tween completes, which lets OnDestroy restore the
// speed at any point in between.
void BattleEnemies::ChangeTimeScale(float value, float duration) {
  _slowMotion = true;
  _timeScaleTween = engine::Tweens::To([] { return engine::Time::RequestedTimeScale(); },
                                       [](float scale) { engine::Time::SetTimeScale(scale); }, value, duration)
                        .SetEase(engine::Ease::InSine)
                        .SetUnscaled()
                        .SetTarget(this);
  if (value == 1) _timeScaleTween.OnComplete([this] { _slowMotion = false; });
}

void BattleEnemies::ShowTopText(const std::string& text, float seconds) {
  if (auto tutorial = _tutorialController.lock()) tutorial->ShowTopText(text, seconds);
}

}  // namespace Vantor
