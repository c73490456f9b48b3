/*
 * Turns a level name, a preset index or a random draw into a request to the LevelLoader on the
 * same object. A random draw yields an index, ResolveIndex turns an index into a scene name, and
 * the name overloads do the actual asking. Their result says whether a routine started, not
 * whether the level is ready. Completion comes later through the loader's one-shot callbacks,
 * armed here after each successful start, which raise EventFinishLoading and run the callback
 * given to OnLoaded.
 */
#include "core/app/level_manager.h"

#include "common/log/a_debug.h"
#include "core/app/level_loader.h"
#include "core/framework/utils/zarn_math.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"

namespace Korvane {

namespace {
constexpr const char* kSender = "[LevelManager]";

// Empties the slot before calling, so that a callback can register its successor through OnLoaded
// or OnUnloaded.
void RunOnce(std::function<void()>& callback) {
  auto f = std::move(callback);
  callback = nullptr;
  if (f) f();
}
}  // namespace

void LevelManager::Describe(engine::Fields<LevelManager>& f) {
  f.Edit("levelsPreset", &LevelManager::levelsPreset)
      .Edit("entityContainerName", &LevelManager::entityContainerName)
      .Edit("setLoadedSceneAsActive", &LevelManager::setLoadedSceneAsActive);
}

void LevelManager::OnCreate() {
  _loader = GetComponent<LevelLoader>();
  // Without a loader the component stays alive: the load and unload methods return false and the
  // queries give empty answers.
  if (!_loader) engine::Log::Error("[LevelManager] A LevelLoader is required on the same object `" + Owner().Path() + "`");
}

bool LevelManager::HasPreset() const {
  if (levelsPreset) return true;
  engine::Log::Error("[LevelManager] LevelsPreset is not setted!");
  return false;
}

void LevelManager::SetFinishLoading() {
  engine::Ref<LevelManager> self(this);
  _loader->OnFinishLoading([self] {
    if (!self) return;
    // The scene is made active before the event and the callback, so both already see it as the
    // active one. The event's listeners run before the callback.
    if (self->setLoadedSceneAsActive) {
      auto& scenes = engine::Engine::Current().Scenes();
      scenes.SetActiveScene(scenes.GetSceneByName(self->_loader->CurrentScene()));
    }
    self->EventFinishLoading.Raise();
    RunOnce(self->_loadedCallback);
  });
}

// The callback given to OnUnloaded runs when the loader begins unloading, while the scene is still
// there.
void LevelManager::SetBeginUnloading() {
  engine::Ref<LevelManager> self(this);
  _loader->OnBeginUnloading([self] {
    if (self) RunOnce(self->_unloadedCallback);
  });
}

// The loader's callbacks are armed only for a routine that started: one armed for nothing would
// answer a later, unrelated load or unload.

bool LevelManager::LoadLevel(const std::string& aLevelName) {
  if (!_loader) return false;
  if (_loader->IsBusy()) {
    _loader->LoadScene(aLevelName);  // logs the refusal
    return false;
  }
  _loader->LoadScene(aLevelName);
  // LoadScene returns the loader, not a result, so the busy flag is what tells whether a routine
  // started.
  if (!_loader->IsBusy()) return false;
  SetFinishLoading();
  return true;
}

bool LevelManager::UnloadCurrentAndLoad(const std::string& aLevelName) {
  if (!_loader) return false;
  if (_loader->IsBusy()) {
    _loader->UnloadCurrentAndLoad(aLevelName);  // logs the refusal
    return false;
  }
  // With no current scene the loader only loads: nothing unloads, so nothing begins unloading.
  const bool unloads = _loader->HasScene();
  _loader->UnloadCurrentAndLoad(aLevelName);
  if (!_loader->IsBusy()) return false;
  if (unloads) SetBeginUnloading();
  SetFinishLoading();
  return true;
}

bool LevelManager::UnloadLevel(const std::string& aLevelName) {
  // A busy loader is refused here without a warning, unlike in the load methods.
  if (!_loader || _loader->IsBusy()) return false;
  _loader->UnloadScene(aLevelName);
  if (!_loader->IsBusy()) return false;
  SetBeginUnloading();
  return true;
}

// `name` is written just on success. With three levels, 0 to 2 are accepted, while -1 and 3 log a
// warning; the negative test also guards the cast to size_t below.
bool LevelManager::ResolveIndex(int aLevelIndex, std::string& name) const {
  if (!HasPreset()) return false;
  if (aLevelIndex < 0 || aLevelIndex >= static_cast<int>(levelsPreset->levels.size())) {
    ADebug::Warning("Index of level out of bounds (" + std::to_string(aLevelIndex) + ").", kSender);
    return false;
  }
  name = levelsPreset->levels[static_cast<size_t>(aLevelIndex)].sceneName;
  return true;
}

bool LevelManager::LoadLevel(int aLevelIndex) {
  std::string name;
  // The short circuit keeps a bad index from reaching the loader with an empty name.
  return ResolveIndex(aLevelIndex, name) && LoadLevel(name);
}

bool LevelManager::UnloadCurrentAndLoad(int aLevelIndex) {
  std::string name;
  return ResolveIndex(aLevelIndex, name) && UnloadCurrentAndLoad(name);
}

void LevelManager::BuildRandomLevels() {
  // The list is built once, so later changes to the preset are not picked up. Without a preset the
  // flag stays false and the next draw tries again.
  if (_randomBuilt || !HasPreset()) return;
  _randomBuilt = true;
  for (size_t i = 0; i < levelsPreset->levels.size(); ++i)
    if (levelsPreset->levels[i].isAllowForRandomSelection) _randomLevels.push_back({static_cast<int32_t>(i), 1.0f});
}

// Draws by weight along a line from 0 to the total. With weights 1, 1, 1 and a draw of 1.5, the
// first item covers 0 to 1 and the second 1 to 2, so the second is taken. The weights become 1.05,
// 0, 1.05: it cannot come up in the next draw and then climbs back by 0.05 a draw.
int LevelManager::SelectRandomLevel() {
  BuildRandomLevels();
  // With no candidates the answer is index 0, which ResolveIndex still checks before anything is
  // loaded.
  if (_randomLevels.empty()) return 0;
  float total = 0;
  for (auto& item : _randomLevels) total += item.probability;
  float r = Zarnhold::Utils::ZarnRandom::Range(0.0f, total);
  // Items of weight 0 (the level just played) are never taken, even when the draw lands on their
  // edge; rounding leaves the last item with weight as the fallback.
  size_t chosen = _randomLevels.size();
  size_t lastPositive = _randomLevels.size();
  float c = 0;
  for (size_t i = 0; i < _randomLevels.size(); ++i) {
    float w = _randomLevels[i].probability;
    if (w <= 0) continue;
    lastPositive = i;
    if (c <= r && r <= c + w) {
      chosen = i;
      break;
    }
    c += w;
  }
  // If no item has weight, the first is taken. This is how a single candidate can repeat: its
  // weight is 0 after the first draw.
  if (chosen == _randomLevels.size()) chosen = lastPositive == _randomLevels.size() ? 0 : lastPositive;
  // The raise comes before the reset, otherwise the level just chosen would keep 0.05 and could
  // repeat at once.
  for (auto& item : _randomLevels) item.probability += 0.05f;
  _randomLevels[chosen].probability = 0;
  return _randomLevels[chosen].levelIndex;
}

bool LevelManager::LoadRandom() { return LoadLevel(SelectRandomLevel()); }
bool LevelManager::UnloadCurrentAndLoadRandom() { return UnloadCurrentAndLoad(SelectRandomLevel()); }

LevelManager& LevelManager::OnLoaded(std::function<void()> c) {
  _loadedCallback = std::move(c);
  return *this;
}
LevelManager& LevelManager::OnUnloaded(std::function<void()> c) {
  _unloadedCallback = std::move(c);
  return *this;
}

// The newest history entry, which stays the same after that scene is unloaded.
std::string LevelManager::LastScene() const {
  if (!_loader || _loader->scenesHistory.empty()) return "";
  return _loader->scenesHistory.back();
}

const std::vector<std::string>& LevelManager::ScenesHistory() const {
  // A static empty list gives the returned reference something lasting to point at without a
  // loader. Otherwise it is the loader's live history, so callers who need a snapshot must copy
  // it.
  static const std::vector<std::string> none;
  return _loader ? _loader->scenesHistory : none;
}

bool LevelManager::IsLevelLoaded() const { return _loader && _loader->HasScene(); }

// Asking without a preset also logs an error, through HasPreset.
int LevelManager::TotalLevels() const { return HasPreset() ? static_cast<int>(levelsPreset->levels.size()) : 0; }

}  // namespace Korvane
