#pragma once
// Scenes by name: loaded additively and asynchronously from content (progress holds at 0.9 until
// activation is allowed), unloaded asynchronously with their objects, and an active scene that new
// objects go to. Completions arrive on a later frame, never inside the call that asked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/scene.h"

namespace engine {

class Engine;

enum class LoadSceneMode { Single, Additive };

struct AsyncOperationState {
  float progress = 0;
  bool isDone = false;
  /// While false a load waits at progress 0.9.
  bool allowSceneActivation = true;
  int priority = 0;
  bool failed = false;
  std::string error;
  Event<> completed;
};

/// A handle to a running load or unload; copies share the state.
class AsyncOperation {
 public:
  AsyncOperation() = default;
  explicit AsyncOperation(std::shared_ptr<AsyncOperationState> s) : _state(std::move(s)) {}
  explicit operator bool() const { return static_cast<bool>(_state); }
  float Progress() const { return _state ? _state->progress : 0; }
  bool IsDone() const { return _state && _state->isDone; }
  bool Failed() const { return _state && _state->failed; }
  bool AllowSceneActivation() const { return _state && _state->allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) {
    if (_state) _state->allowSceneActivation = allow;
  }
  void SetPriority(int p) {
    if (_state) _state->priority = p;
  }
  /// Runs once the operation is done (on the frame it completes).
  void OnCompleted(std::function<void()> f) {
    if (_state) _state->completed.Add(std::move(f));
  }
  const std::shared_ptr<AsyncOperationState>& State() const { return _state; }

 private:
  std::shared_ptr<AsyncOperationState> _state;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  /// Starts loading the scene `content/scenes/<name>.yaml`. A name that content lacks fails on a
  /// later frame with an error (and the operation is done, failed).
  AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  /// A new empty loaded scene (active when it is the first).
  Scene* CreateEmptyScene(const std::string& name);
  /// Loads a scene at once, inside the call (the boot scene and tests).
  Scene* LoadScene(const std::string& name);
  AsyncOperation UnloadSceneAsync(const std::string& name);
  AsyncOperation UnloadSceneAsync(Scene* scene);

  Scene* GetActiveScene() const { return _active; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  /// Loaded scenes in load order (the DontDestroyOnLoad scene is not among them).
  std::vector<Scene*> LoadedScenes() const;
  int SceneCount() const;
  Scene& DontDestroyOnLoadScene() { return *_dontDestroy; }
  /// Every scene that holds objects, DontDestroyOnLoad last.
  std::vector<Scene*> AllScenes() const;

  Event<Scene&, LoadSceneMode> EventSceneLoaded;
  Event<const std::string&> EventSceneUnloaded;
  Event<Scene*, Scene*> EventActiveSceneChanged;

  /// Engine step: moves the running operations on.
  void Advance();

 private:
  struct Pending {
    enum Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperationState> state;
    int stage = 0;
    int64_t requestedFrame = 0;
  };

  Scene* CreateScene(const std::string& name);
  bool Populate(Scene& scene);
  void Finish(Pending& p);

  Engine& _engine;
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unique_ptr<Scene> _dontDestroy;
  Scene* _active = nullptr;
  std::vector<Pending> _pending;
  int _nextHandle = 1;
};

}  // namespace engine
