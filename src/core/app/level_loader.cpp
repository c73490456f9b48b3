/*
 * Runs scene loads and unloads as coroutines, with `_busy` as the gate that lets one through at a
 * time. A public call checks the gate, closes it and starts a routine, which steps the engine's
 * operation once per frame and reports progress. The routine opens the gate before it raises its
 * finish event, so a listener may ask for the next scene at once. Replacing a scene relies on
 * this: the loader listens to its own EventFinishUnloading and starts the load from there.
 */
#include "core/app/level_loader.h"

#include <fmt/format.h>

#include "common/log/a_debug.h"
#include "engine/async/waits.h"
#include "engine/base/math.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"

namespace Korvane {

namespace {
constexpr const char* kSender = "[LevelLoader]";

// The slot is emptied before the call, so a callback may arm a new one in the same slot without
// losing it. The explicit null is needed because a moved-from std::function has no guaranteed
// state.
void RunOnce(std::function<void()>& callback) {
  auto f = std::move(callback);
  callback = nullptr;
  if (f) f();
}

// Real time, so the logged durations do not depend on the game's time scale.
double NowMs() { return engine::Time::RealtimeSinceStartup() * 1000.0; }
}  // namespace

void LevelLoader::Describe(engine::Fields<LevelLoader>& f) {
  f.Edit("loadThreadPriority", &LevelLoader::loadThreadPriority)
      .Edit("delayAfterSceneLoading", &LevelLoader::delayAfterSceneLoading);
}

void LevelLoader::OnDisable() {
  // A disabled loader's routine has stopped: it is no longer busy, and a replacement that was
  // under way loads nothing after a later, unrelated unload.
  _busy = false;
  DropNextScene();
}

void LevelLoader::DropNextScene() {
  EventFinishUnloading.Remove(this, &LevelLoader::FinishUnloadingHandler);
  _nextScene.clear();
}

// True means that the caller must give up; it is asked before any state changes, so a refused
// request leaves the running one untouched.
bool LevelLoader::Refuse(const char* what, const std::string& aScene) {
  if (!_busy) return false;
  ADebug::Warning(std::string("Cannot ") + what + " `" + aScene + "` while another scene is loading or unloading",
                  kSender, this);
  return true;
}

LevelLoader& LevelLoader::LoadScene(const std::string& aSceneName) {
  if (Refuse("load", aSceneName)) return *this;
  // Set before the start because the routine itself clears it at the end; setting it afterwards
  // could undo that clear. A routine that does not start clears it here instead.
  _busy = true;
  if (!StartRoutine(LoadRoutine(aSceneName))) _busy = false;
  return *this;
}

LevelLoader& LevelLoader::UnloadScene(const std::string& aSceneName) {
  if (Refuse("unload", aSceneName)) return *this;
  _busy = true;
  if (!StartRoutine(UnloadRoutine(aSceneName))) _busy = false;
  return *this;
}

LevelLoader& LevelLoader::UnloadCurrentAndLoad(const std::string& aSceneName) {
  if (Refuse("replace the current scene with", aSceneName)) return *this;
  if (!_hasScene) return LoadScene(aSceneName);
  // The name and the handler must be in place before the unload starts, since its finish event is
  // what triggers the load.
  _nextScene = aSceneName;
  EventFinishUnloading.Add(this, &LevelLoader::FinishUnloadingHandler);
  UnloadScene(_currentScene);
  // An unload that could not start must not leave the load armed for a later one.
  if (!_busy) DropNextScene();
  return *this;
}

// Removes itself first, so that a later plain unload does not load anything. `_busy` is already
// false when the event is raised, so LoadScene is not refused.
void LevelLoader::FinishUnloadingHandler(const std::string&, float) {
  EventFinishUnloading.Remove(this, &LevelLoader::FinishUnloadingHandler);
  LoadScene(_nextScene);
}

LevelLoader& LevelLoader::OnBeginLoading(std::function<void()> c) {
  _beginLoadingCallback = std::move(c);
  return *this;
}
LevelLoader& LevelLoader::OnFinishLoading(std::function<void()> c) {
  _finishLoadingCallback = std::move(c);
  return *this;
}
LevelLoader& LevelLoader::OnBeginUnloading(std::function<void()> c) {
  _beginUnloadingCallback = std::move(c);
  return *this;
}
LevelLoader& LevelLoader::OnFinishUnloading(std::function<void()> c) {
  _finishUnloadingCallback = std::move(c);
  return *this;
}

void LevelLoader::ReportProgress(float p, engine::Event<const std::string&, float>& event, const std::string& scene) {
  // Unchanged progress is not reported: a load starts from 0, so frames still at 0 raise nothing.
  if (engine::Approximately(p, _progress)) return;
  _progress = p;
  event.Raise(scene, p);
}

engine::Task<> LevelLoader::LoadRoutine(std::string aScene) {
  ADebug::Verbose("Start loading `" + aScene + "` scene.", kSender);
  _stopwatchStart = NowMs();
  _progress = 0;
  RunOnce(_beginLoadingCallback);
  EventBeginLoading.Raise(aScene, 0);

  engine::AsyncOperation op = engine::Engine::Current().Scenes().LoadSceneAsync(aScene);
  op.SetPriority(loadThreadPriority);
  // Activation is held back until progress reaches 0.9: at 0.5 the loop just waits another frame,
  // at 0.9 it lets the scene activate. Without that release the operation could stay unfinished
  // and the loop would keep waiting.
  op.SetAllowSceneActivation(false);
  while (!op.IsDone()) {
    float p = op.Progress();
    ReportProgress(p, EventProcessLoading, aScene);
    if (p >= 0.9f) op.SetAllowSceneActivation(true);
    co_await engine::NextFrame();
  }
  if (op.Failed()) {
    // The engine has logged why; nothing was loaded, so nothing is finished, and the finish
    // callback must not answer a later load instead.
    _busy = false;
    _finishLoadingCallback = nullptr;
    co_return;
  }
  // The loader is still busy during this wait, and CurrentScene does not name the new scene yet.
  if (delayAfterSceneLoading > 0) co_await engine::Seconds(delayAfterSceneLoading);

  _progress = 1;
  // Raised directly, since ReportProgress would drop it now that `_progress` is already 1.
  EventProcessLoading.Raise(aScene, 1);
  _currentScene = aScene;
  _hasScene = true;
  scenesHistory.push_back(aScene);
  // The eleventh entry pushes out the oldest.
  if (scenesHistory.size() > 10) scenesHistory.erase(scenesHistory.begin());
  ADebug::Verbose(fmt::format("Scene `{}` loaded in {} ms.", aScene, NowMs() - _stopwatchStart), kSender);
  _busy = false;
  EventFinishLoading.Raise(_currentScene, _progress);
  RunOnce(_finishLoadingCallback);
}

engine::Task<> LevelLoader::UnloadRoutine(std::string aScene) {
  ADebug::Verbose("Start unloading `" + aScene + "` scene.", kSender);
  _stopwatchStart = NowMs();
  // Because the wait precedes the begin callback, a caller can still arm OnBeginUnloading after
  // UnloadScene has returned, as LevelManager does.
  co_await engine::Seconds(0.1);
  RunOnce(_beginUnloadingCallback);
  EventBeginUnloading.Raise(aScene, _progress);

  engine::AsyncOperation op = engine::Engine::Current().Scenes().UnloadSceneAsync(aScene);
  op.SetPriority(loadThreadPriority);
  op.SetAllowSceneActivation(false);
  while (!op.IsDone()) {
    float p = op.Progress();
    ReportProgress(p, EventProcessUnloading, aScene);
    if (p >= 0.9f) op.SetAllowSceneActivation(true);
    co_await engine::NextFrame();
  }
  _progress = 1;
  EventProcessUnloading.Raise(aScene, 1);
  // `_currentScene` keeps the old name, so HasScene must be asked before trusting it.
  _hasScene = false;
  ADebug::Verbose(fmt::format("Scene `{}` unloaded in {}ms.", aScene, NowMs() - _stopwatchStart), kSender);
  _busy = false;
  // The scene just unloaded, not the newest history entry, which may be missing.
  EventFinishUnloading.Raise(aScene, _progress);
  // In a replacement the handler has already asked for the next load by now, so the loader may be
  // busy again when this callback runs.
  RunOnce(_finishUnloadingCallback);
}

}  // namespace Korvane
