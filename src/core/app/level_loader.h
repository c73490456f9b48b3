#pragma once
// Loads and unloads one level scene at a time beside the boot scene, as routines over frames, with
// begin, progress and finish events carrying the scene name and progress, one-shot callbacks, and a
// history of the last ten loaded scenes. A load or unload asked for while one runs is refused with
// a warning, so that a double tap can never load a scene twice.

#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane {

class LevelLoader : public engine::Component {
 public:
  static void Describe(engine::Fields<LevelLoader>& f);

  engine::Event<const std::string&, float> EventBeginLoading;
  engine::Event<const std::string&, float> EventProcessLoading;
  engine::Event<const std::string&, float> EventFinishLoading;
  engine::Event<const std::string&, float> EventBeginUnloading;
  engine::Event<const std::string&, float> EventProcessUnloading;
  engine::Event<const std::string&, float> EventFinishUnloading;

  /// The engine's background-loading priority while a scene loads or unloads (0, the lowest).
  int32_t loadThreadPriority = 0;
  /// Seconds of game time waited after the engine reports a scene loaded.
  float delayAfterSceneLoading = 0.25f;
  /// The last ten loaded scene names, oldest first.
  std::vector<std::string> scenesHistory;

  const std::string& CurrentScene() const { return _currentScene; }
  bool HasScene() const { return _hasScene; }
  bool IsBusy() const { return _busy; }

  LevelLoader& LoadScene(const std::string& aSceneName);
  LevelLoader& UnloadScene(const std::string& aSceneName);
  /// Unloads the current scene, then loads `aSceneName`; with no current scene it only loads.
  LevelLoader& UnloadCurrentAndLoad(const std::string& aSceneName);

  LevelLoader& OnBeginLoading(std::function<void()> aCallback);
  LevelLoader& OnFinishLoading(std::function<void()> aCallback);
  LevelLoader& OnBeginUnloading(std::function<void()> aCallback);
  LevelLoader& OnFinishUnloading(std::function<void()> aCallback);

 private:
  void OnDisable() override;
  engine::Task<> LoadRoutine(std::string aScene);
  engine::Task<> UnloadRoutine(std::string aScene);
  void FinishUnloadingHandler(const std::string& aScene, float aProgress);
  void DropNextScene();
  bool Refuse(const char* what, const std::string& aScene);
  void ReportProgress(float p, engine::Event<const std::string&, float>& event, const std::string& scene);

  std::string _currentScene;
  bool _hasScene = false;
  bool _busy = false;
  std::string _nextScene;
  float _progress = 0;
  double _stopwatchStart = 0;
  std::function<void()> _beginLoadingCallback, _finishLoadingCallback, _beginUnloadingCallback,
      _finishUnloadingCallback;
};

}  // namespace Korvane
