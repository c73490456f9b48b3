#pragma once
// One run of the game: the host it stands on, the clocks, the run's random source, the content,
// the scenes and every object in them, the scheduler of routines and tasks, the engine modules
// (physics, drawing, sound, tweens) and the per-run slots where the game keeps what would be static
// state. Making a new Engine starts a fresh game; nothing survives from the previous one but what
// the preference store holds.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/scene/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {

class Content;
class SceneManager;
class Scheduler;
class Input;

struct EngineOptions {
  std::filesystem::path contentDir;
  /// Where the preference store lives; empty for none.
  std::filesystem::path saveDir;
  uint64_t seed = 1;
};

/// A service of the engine that joins the frame at fixed points. Modules run in the order added.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  /// After input, before loads and callbacks.
  virtual void BeginFrame() {}
  /// Inside each fixed step, after FixedUpdate: simulation and contacts.
  virtual void FixedStep() {}
  /// After Update and the routines: tweens.
  virtual void AfterUpdate() {}
  /// After LateUpdate: the camera rig and its notice.
  virtual void AfterLateUpdate() {}
  /// Just before drawing, on every frame, drawn or not (the UI's last layout): what runs here may
  /// change the world, while Draw only reads it, so that a run is the same with a screen or without.
  virtual void BeforeDraw() {}
  virtual void Draw() {}
  /// After the end-of-frame waits, before deferred destruction.
  virtual void EndOfFrame() {}
  /// An object with this module's bit in its scheduledMask is being destroyed.
  virtual void ObjectDestroyed(Object& object) {}
  virtual void ApplicationPause(bool paused) {}
  /// Set by the engine: the bit of Object::scheduledMask that belongs to this module.
  uint32_t maskBit = 0;
};

class Engine {
 public:
  Engine(Host& host, EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine of the running game. One exists at a time.
  static Engine& Current();
  static Engine* CurrentOrNull();

  Host& GetHost() { return _host; }
  const EngineOptions& Options() const { return _options; }
  TimeState& GetTime() { return _time; }
  Random& GetRandom() { return _random; }
  Content& GetContent() { return *_content; }
  SceneManager& Scenes() { return *_scenes; }
  Scheduler& GetScheduler() { return *_scheduler; }
  Input& GetInput() { return *_input; }

  /// Runs one frame in the order: input; finished loads and callbacks; pending starts; fixed steps;
  /// Update; routines and tasks; tweens; LateUpdate; camera rig; the last layout; drawing;
  /// end-of-frame waits; deferred destruction.
  void Step();
  bool QuitRequested() const { return _quitRequested || _host.QuitRequested(); }
  void RequestQuit() { _quitRequested = true; }

  /// The application lost or regained the foreground: time and sound stop while paused.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return _time.applicationPaused; }
  void SetApplicationFocus(bool focused);
  /// Tells every component that the application is quitting.
  void NotifyQuit();

  /// A new empty object, active, at the root of the active scene (or under `parent`).
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Clones `original` (a template or a live object) with its components and their described
  /// fields, remapping references inside the copy. An active copy is created and enabled inside
  /// the call. Without a parent it goes to the root of the active scene.
  SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool keepWorld = false);
  SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                           Transform* parent = nullptr);
  /// Destroys an object (with its children and components) or one component at the end of the
  /// frame, or after `delay` seconds of game time.
  void Destroy(Object* target, float delay = 0);
  void DontDestroyOnLoad(SceneObject& object);

  /// The first object of the loaded scenes with a T that is active in the hierarchy (or any, with
  /// includeInactive), searching scenes in load order, depth first. Components whose OnCreate has
  /// not run yet count.
  template <class T>
  Ref<T> FindFirst(bool includeInactive = false);
  template <class T>
  std::vector<Ref<T>> FindAll(bool includeInactive = false);

  /// Runs `callback` at the callbacks step of the next frame (never inside this call).
  void Post(std::function<void()> callback);

  /// Per-run state of type T, made on first use and destroyed with the engine (last made, first gone).
  template <class T>
  T& Slot();

  template <class T, class... A>
  T& AddModule(A&&... args);
  template <class T>
  T* Module();

  /// Runs `f` as an engine callback: DeadReference and other exceptions are logged as errors
  /// naming `context`, and the frame goes on. Returns false when `f` failed.
  bool Guard(const Object* context, const char* what, const std::function<void()>& f);

  /// Calls `visit` for every object in the loaded scenes, depth first.
  void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive = true);

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  friend class Lifecycle;

  struct SlotBase {
    virtual ~SlotBase() = default;
  };
  template <class T>
  struct SlotHolder : SlotBase {
    T value;
  };

  struct DelayedDestroy {
    std::shared_ptr<LifeToken> life;
    double at;
  };

  void RunFixedSteps();
  void RunUpdates(int list);
  void RunPendingStarts();
  void RunCallbacks();
  void RunDestructions();
  void DestroyNow(Object* target);
  void DestroyObjectTree(SceneObject* object);
  void NotifyModulesDestroyed(Object& object);
  void Track(Component* c);
  void Untrack(Component* c);
  void QueueStart(Component* c);

  Host& _host;
  EngineOptions _options;
  TimeState _time;
  Random _random;
  std::unique_ptr<Content> _content;
  std::unique_ptr<SceneManager> _scenes;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<Input> _input;
  std::vector<std::unique_ptr<EngineModule>> _modules;
  std::map<std::type_index, EngineModule*> _moduleByType;
  std::map<std::type_index, std::unique_ptr<SlotBase>> _slots;
  std::vector<std::type_index> _slotOrder;

  // Components with Update, FixedUpdate and LateUpdate work, in the order they were enabled.
  std::vector<Component*> _tick[3];
  struct PendingStart {
    Component* component;
    std::shared_ptr<LifeToken> life;
  };
  std::vector<PendingStart> _pendingStart;
  std::vector<std::shared_ptr<LifeToken>> _destroyQueue;
  std::vector<DelayedDestroy> _delayedDestroys;
  std::vector<std::function<void()>> _posted;
  double _lastRealSeconds = 0;
  bool _quitRequested = false;
  bool _tearingDown = false;
  bool _focused = true;
};

// ---- free helpers over the current engine ----

/// Copies `original` with its components' described fields into a new object that is in no scene,
/// references inside the copy pointing at the copies. `created` receives the new components.
std::unique_ptr<SceneObject> CloneDetached(const SceneObject& original, CloneMap& map,
                                           std::vector<Component*>& created);

void Destroy(Object* target, float delay = 0);
template <class T>
void Destroy(const Ref<T>& target, float delay = 0) {
  if (target) Destroy(target.GetObject(), delay);
}
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool keepWorld = false);
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

// ---- templates ----

template <class T>
Ref<T> Engine::FindFirst(bool includeInactive) {
  Ref<T> found;
  ForEachObject(
      [&](SceneObject& o) {
        if (found) return;
        if (!includeInactive && !o.IsActiveInHierarchy()) return;
        if (auto r = o.GetComponent<T>()) found = r;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<Ref<T>> Engine::FindAll(bool includeInactive) {
  std::vector<Ref<T>> out;
  ForEachObject(
      [&](SceneObject& o) {
        if (!includeInactive && !o.IsActiveInHierarchy()) return;
        for (auto& r : o.GetComponents<T>()) out.push_back(r);
      },
      includeInactive);
  return out;
}

template <class T>
T& Engine::Slot() {
  auto it = _slots.find(typeid(T));
  if (it == _slots.end()) {
    auto holder = std::make_unique<SlotHolder<T>>();
    T& value = holder->value;
    _slots.emplace(typeid(T), std::move(holder));
    _slotOrder.push_back(typeid(T));
    return value;
  }
  return static_cast<SlotHolder<T>*>(it->second.get())->value;
}

template <class T, class... A>
T& Engine::AddModule(A&&... args) {
  auto module = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *module;
  module->maskBit = 1u << std::min<size_t>(_modules.size(), 31);
  _moduleByType[typeid(T)] = module.get();
  _modules.push_back(std::move(module));
  return ref;
}

template <class T>
T* Engine::Module() {
  auto it = _moduleByType.find(typeid(T));
  return it == _moduleByType.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine

namespace engine {
/// Registers the engine's own component and asset types (idempotent; the Engine calls it).
void RegisterEngineTypes();
}  // namespace engine
