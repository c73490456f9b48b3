/*
 * Lays ground targets along the player's path and decides when the run is over. Game manager
 * events drive the opening: one fills the first stretch with hidden targets, the next waits for
 * them to arrive and reveals them. From then on LateUpdate clears what lies far behind, then
 * either places the next target or, with the groups used up, tests for the end. Placing is
 * asynchronous: the group counters move when a load begins, while the list of targets grows when
 * it finishes.
 */
#include "gameplay/ground/battle_ground_targets.h"

#include <fmt/format.h>

#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/render/camera.h"
#include "engine/base/log.h"
#include "engine/content/addressables.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/aircraft/i_target.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/data/level_data.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/optional_service.h"
#include "screens/pointers/screen_pointer_manager.h"
#include "screens/transition/transition_controller.h"
#include "screens/tutorial/tutorial_controller.h"

namespace Vantor {

namespace {
constexpr float kPopScale = 0.3f;
constexpr float kPopSeconds = 0.4f;

template <class T>
std::shared_ptr<T> MenuController() {
  auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  return menu ? menu->Get<T>() : nullptr;
}
}  // namespace

void BattleGroundTargets::Describe(engine::Fields<BattleGroundTargets>& f) {
  f.Edit("groundTargetsContainer", &BattleGroundTargets::groundTargetsContainer)
      .Inject(&BattleGroundTargets::_gameManager);
}

void BattleGroundTargets::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _camera = engine::Camera::Main();
  _screenPointerManager = ResolveOptional<Korvane::UI::ScreenPointerManager>();
  _battleMaster = GetComponent<BattleMaster>();
  _transitionController = MenuController<Korvane::TransitionController>();
  _gameSettings = Settings::GetReference<GameSettings>();
  engine::Ref<LevelData> level = _battleMaster ? _battleMaster->levelData() : engine::Ref<LevelData>();
  // A missing battle master or level switches the component off as well. DrawInterval, PathPoint
  // and the spawning code use both without a check, so they count on this.
  if (!level || !level->IsBombing()) SetEnabled(false);
}

void BattleGroundTargets::OnEnable() {
  if (!_gameManager) return;
  _gameManager->EventSpawnInitialObjects.Add(this, &BattleGroundTargets::SpawnInitialTargets);
  _gameManager->EventStartLevel.Add(this, &BattleGroundTargets::OnLevelStart);
}

void BattleGroundTargets::OnDisable() {
  if (!_gameManager) return;
  _gameManager->EventSpawnInitialObjects.Remove(this, &BattleGroundTargets::SpawnInitialTargets);
  _gameManager->EventStartLevel.Remove(this, &BattleGroundTargets::OnLevelStart);
}

engine::Ref<CharacterMaster> BattleGroundTargets::player() const {
  return _battleMaster ? _battleMaster->player : engine::Ref<CharacterMaster>();
}

float BattleGroundTargets::DrawInterval() const {
  engine::Vector2 range = _battleMaster->levelData()->spawnDistanceIntervalRange;
  return engine::Engine::Current().GetRandom().Range(range.x, range.y);
}

// Without a path the flight is a straight line along world Z, so distance 250 gives (0, 0, 250).
// With one, a distance past its end wraps round to the start.
engine::Vector3 BattleGroundTargets::PathPoint(float distance) const {
  if (!_battleMaster->playerPath) return engine::Vector3(0, 0, distance);
  return _battleMaster->playerPath->GetPointAtDistance(distance, engine::EndOfPathInstruction::Loop);
}

void BattleGroundTargets::SpawnInitialTargets() {
  engine::Ref<LevelData> level = _battleMaster->levelData();
  if (_screenPointerManager && _gameSettings) {
    engine::Vector2 size = _gameSettings->groundPointerSize;
    _screenPointerManager->SetPointerSize(engine::Vector2(size.x, size.x), engine::Vector2(size.y, size.y));
  }
  _lastSpawnDistance = 0;
  _spawnDistanceInterval = DrawInterval();
  _currentGroup = 0;
  _currentCount = 0;
  _initialTargetsCount = 0;
  _targetsSpawned = 0;
  // Each pass draws a fresh gap, which must be above zero for the loop to end. With startDistance
  // 100, spawnDistance 500 and draws of 150, 200 and 100, targets go to 250 and 450, and 550 ends
  // the loop. _spawnDistanceInterval still holds the first draw, 150, which LateUpdate uses for
  // its first gap.
  for (float d = level->startDistance + _spawnDistanceInterval; d < level->spawnDistance; d += DrawInterval()) {
    SpawnTargets(PathPoint(d), true);
    _lastSpawnDistance = d;
  }
}

void BattleGroundTargets::OnLevelStart() { engine::StartTask(*this, LevelStartAsync()); }

// Holds the aircraft until every load begun so far has ended, so that play does not open on a
// half-filled stretch. LateUpdate adds no loads meanwhile, as it returns until levelStarted is
// true.
engine::Task<> BattleGroundTargets::LevelStartAsync() {
  if (engine::Ref<CharacterMaster> aircraft = player()) aircraft->CallEventStopMove();
  while (_targetsSpawned < _initialTargetsCount) co_await engine::NextFrame();
  for (auto& target : _spawnedTargets)
    if (target) target->SetActive(true);
  if (engine::Ref<CharacterMaster> aircraft = player()) {
    aircraft->CallEventResetPosition();
    aircraft->CallEventStartMove();
  }
  if (auto transition = _transitionController.lock()) {
    transition
        ->OnHideComplete([] {
          if (auto tutorial = MenuController<Korvane::UI::TutorialController>())
            tutorial->ShowTopText(kStartText, kStartTextSeconds);
        })
        .Hide();
  }
  if (_gameManager) _gameManager->SetLevelStarted(true);
}

void BattleGroundTargets::LateUpdate() {
  if (!_gameManager || !_gameManager->levelStarted() || !player()) return;
  // Goes first because it also drops empty references, and CheckLevelComplete reads the last entry
  // without testing it.
  DestroyFarTargets();
  if (_isAllTargetsSpawned) {
    CheckLevelComplete();
    return;
  }
  engine::Ref<LevelData> level = _battleMaster->levelData();
  // With spawnDistance 500, the last spawn at 450 and a gap of 150, the next target is due once
  // the aircraft has travelled more than 100. At most one is tried per frame, and the distance
  // moves on even if the attempt places nothing.
  if (player()->distanceTravelled + level->spawnDistance > _lastSpawnDistance + _spawnDistanceInterval) {
    _lastSpawnDistance += _spawnDistanceInterval;
    SpawnTargets(PathPoint(_lastSpawnDistance));
    _spawnDistanceInterval = DrawInterval();
  }
}

bool BattleGroundTargets::IsObjectBehind(const engine::Transform& target) const {
  engine::Ref<CharacterMaster> aircraft = player();
  if (!aircraft) return false;
  const engine::Transform& t = aircraft->GetTransform();
  return glm::dot(target.Position() - t.Position(), t.Forward()) < 0;
}

void BattleGroundTargets::DestroyFarTargets() {
  engine::Ref<LevelData> level = _battleMaster->levelData();
  engine::Vector3 from = player()->GetTransform().Position();
  for (auto& target : _spawnedTargets) {
    if (!target || target->IsPendingDestroy() || !IsObjectBehind(target->GetTransform())) continue;
    engine::Vector3 at = target->GetTransform().Position();
    // Levels the heights so that altitude does not count: a target 300 away on the flat and 400
    // below is 300 away here, not 500, and stays if destroyDistance is 400.
    at.y = from.y;
    if (engine::Distance(at, from) > level->destroyDistance) engine::Destroy(target.Get());
  }
  std::erase_if(_spawnedTargets, [](const engine::Ref<engine::SceneObject>& t) { return !t; });
}

void BattleGroundTargets::CheckLevelComplete() {
  engine::Ref<CharacterMaster> aircraft = player();
  if (!aircraft || !_gameManager) return;
  float completeDistance = _gameSettings ? _gameSettings->distanceToCompleteGroundLevel : 200.0f;
  bool reached;
  if (_spawnedTargets.empty()) {
    // Every target is gone: the run ends where the last one stood along the path.
    reached = aircraft->distanceTravelled + completeDistance >= _lastSpawnDistance;
  } else {
    // The last entry is the target that arrived latest. This distance includes the height
    // difference, unlike the flat one in DestroyFarTargets.
    reached = engine::Distance(_spawnedTargets.back()->GetTransform().Position(), aircraft->GetTransform().Position()) <=
              completeDistance;
  }
  if (reached) _gameManager->CallEventLevelComplete(!aircraft->isDestroyed());
}

void BattleGroundTargets::SpawnTargets(engine::Vector3 position, bool spawnDeactivated) {
  engine::StartTask(*this, SpawnTargetsAsync(position, spawnDeactivated));
}

engine::Task<> BattleGroundTargets::SpawnTargetsAsync(engine::Vector3 position, bool spawnDeactivated) {
  engine::Ref<LevelData> level = _battleMaster->levelData();
  if (_currentGroup >= static_cast<int32_t>(level->groundTargets.size())) {
    // Reached by the first attempt after the last group is full. With groups of 2 and 1, and
    // ground under each point, calls one to three place targets and the fourth sets this flag.
    _isAllTargetsSpawned = true;
    co_return;
  }
  const GroundTargetItem& group = level->groundTargets[static_cast<size_t>(_currentGroup)];
  if (group.references.empty()) {
    engine::Log::Error(fmt::format("LevelData `{}`: ground target group {} has no references, so it is skipped",
                                   level->Name(), _currentGroup));
    ++_currentGroup;
    _currentCount = 0;
    co_return;
  }
  engine::Random& random = engine::Engine::Current().GetRandom();
  engine::AssetReference reference =
      group.references[static_cast<size_t>(random.Range(0, static_cast<int>(group.references.size())))];

  engine::RaycastHit hit;
  // A miss leaves the counters alone, so the group still owes this target and the next point tries
  // again, with a new draw from the same references.
  if (!engine::Physics::Raycast(position, engine::Vec3::down, kGroundRayDistance, kGroundLayerMask, hit)) co_return;
  engine::Quaternion rotation = engine::Euler(0, random.Range(group.rotationRange.x, group.rotationRange.y), 0);

  // Moved on before the wait below, so that a call made while this target loads takes the next
  // place. The count rises before the test, so a spawnCount of 0 still places one target.
  if (++_currentCount >= group.spawnCount) {
    ++_currentGroup;
    _currentCount = 0;
  }
  // Paired with the rise of _targetsSpawned after the wait; attempts that returned above add to
  // neither, so LevelStartAsync does not wait for them.
  ++_initialTargetsCount;

  engine::AsyncHandle handle =
      engine::Addressables::InstantiateAsync(reference, hit.point, rotation, groundTargetsContainer.Get());
  co_await engine::WaitUntil([handle] { return handle.IsDone(); });
  // A failed load counts as arrived, or the start of play would wait for it for ever.
  ++_targetsSpawned;
  engine::Ref<engine::SceneObject> instance = handle.ResultAs<engine::SceneObject>();
  if (!instance) co_return;  // the asset system said why

  instance->SetActive(!spawnDeactivated);
  if (!spawnDeactivated) {
    engine::Transform& t = instance->GetTransform();
    // Read before the scale is squashed, as it is the value the tween has to grow back to.
    float height = t.LocalScale().y;
    engine::Vector3 scale = t.LocalScale();
    scale.y = kPopScale;
    t.SetLocalScale(scale);
    engine::Tweens::Scale(t, engine::Axis::Y, height, kPopSeconds).SetEase(engine::Ease::InSine);
  }
  instance->SetName(instance->Name() + fmt::format("{}_{}", _currentGroup, _currentCount));
  _spawnedTargets.push_back(instance);
  std::vector<engine::Ref<ITarget>> targets;
  instance->GetComponentsInChildren<ITarget>(targets, true);
  for (auto& target : targets) _battleMaster->groundTargets.push_back(target);
}

}  // namespace Vantor
