/*
 * Owns the scenes and runs the queue of asynchronous loads and unloads. Requests only append a
 * Pending entry; Advance, called as an engine step, works on the front entry, and Finish reports
 * the result through the shared state that the caller's handle also holds. LoadScene takes the
 * direct route and does the same work inside the call. Both routes create a scene, fill it with
 * clones of its content prototype through Populate, and raise EventSceneLoaded after its
 * components have had their creation batch.
 */
#include "engine/scene/scene_manager.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"

namespace engine {

// Handle 0 belongs to this scene; _nextHandle starts at 1 for the others. It stays outside
// _scenes, so loops over that list never unload it.
SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _dontDestroy(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
  _dontDestroy->_loaded = true;
}

SceneManager::~SceneManager() {
  // Objects go without callbacks at teardown: nothing of the game runs after the run ends.
  for (auto& s : _scenes) s->_roots.clear();
  _dontDestroy->_roots.clear();
}

Scene* SceneManager::CreateScene(const std::string& name) {
  _scenes.push_back(std::make_unique<Scene>(name, _nextHandle++));
  Scene* scene = _scenes.back().get();
  scene->_loaded = true;
  // The first scene becomes active without raising EventActiveSceneChanged.
  if (!_active) _active = scene;
  return scene;
}

bool SceneManager::Populate(Scene& scene) {
  const ScenePrototype* proto = _engine.GetContent().FindScene(scene.Name());
  if (!proto) return false;
  // One map across all roots, so that references between root objects land on the copies.
  CloneMap map;
  std::vector<Component*> all;
  std::vector<std::unique_ptr<SceneObject>> roots;
  for (auto& r : proto->roots) {
    CloneMap local;
    std::vector<Component*> made;
    roots.push_back(CloneDetached(*r, local, made));
    map.insert(local.begin(), local.end());
    all.insert(all.end(), made.begin(), made.end());
  }
  // References are remapped only after every root is cloned: if root A refers to root B, B's copy
  // does not exist yet while A is being cloned.
  for (Component* c : all) {
    const TypeInfo* type = Types::Find(typeid(*c));
    RemapReferences(*type, type->fromObject(c), map);
  }
  std::vector<SceneObject*> placed;
  for (auto& r : roots) {
    std::vector<SceneObject*> subtree;
    Lifecycle::Collect(*r, subtree);
    // The scene must be set before ActivateRoots, which treats a root without a scene as inactive
    // and would skip it.
    for (SceneObject* o : subtree) o->_scene = &scene;
    placed.push_back(r.get());
    scene._roots.push_back(std::move(r));
  }
  // One batch over all roots, so a component of low creation order in the last root still comes
  // before a higher one in the first.
  Lifecycle::ActivateRoots(placed);
  return true;
}

Scene* SceneManager::CreateEmptyScene(const std::string& name) { return CreateScene(name); }

Scene* SceneManager::LoadScene(const std::string& name) {
  // Checked before CreateScene, so a missing name leaves no empty scene behind.
  if (!_engine.GetContent().FindScene(name)) {
    Log::Error("Scene `" + name + "` couldn't be loaded: content has no scenes/" + name + ".yaml");
    return nullptr;
  }
  Scene* scene = CreateScene(name);
  Populate(*scene);
  EventSceneLoaded.Raise(*scene, LoadSceneMode::Additive);
  return scene;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto state = std::make_shared<AsyncOperationState>();
  // The current frame is stored so that Advance leaves the entry alone until a later one, which
  // gives the caller time to attach a completion handler.
  _pending.push_back(Pending{Pending::Load, name, mode, state, 0, _engine.GetTime().frameCount});
  return AsyncOperation(state);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
  auto state = std::make_shared<AsyncOperationState>();
  _pending.push_back(Pending{Pending::Unload, name, LoadSceneMode::Additive, state, 0, _engine.GetTime().frameCount});
  return AsyncOperation(state);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene* scene) {
  return UnloadSceneAsync(scene ? scene->Name() : std::string());
}

void SceneManager::Finish(Pending& p) {
  // Set before the event so that handlers already see the operation as done. A failed one keeps
  // the progress it had reached.
  p.state->isDone = true;
  if (!p.state->failed) p.state->progress = 1;
  p.state->completed.Raise();
}

void SceneManager::Advance() {
  // Operations run one after another, each moving at most one stage a frame.
  while (!_pending.empty()) {
    Pending& p = _pending.front();
    // Each stage stamps the frame again. A load asked for in frame 10 reaches 0.9 in frame 11 at
    // the earliest and its scene appears in frame 12; the next entry may then begin in that same
    // frame 12.
    if (p.requestedFrame >= _engine.GetTime().frameCount) return;
    bool done = false;
    if (p.kind == Pending::Load) {
      if (p.stage == 0) {
        if (!_engine.GetContent().FindScene(p.name)) {
          p.state->failed = true;
          p.state->error = "content has no scenes/" + p.name + ".yaml";
          Log::Error("Scene `" + p.name + "` couldn't be loaded: " + p.state->error);
          done = true;
        } else {
          p.state->progress = 0.9f;
          p.stage = 1;
          p.requestedFrame = _engine.GetTime().frameCount;
        }
      } else if (p.state->allowSceneActivation) {
        // Old roots are destroyed before the new scene is created, so its own objects are not
        // among them. DontDestroyOnLoad objects survive because their scene is not in _scenes.
        if (p.mode == LoadSceneMode::Single) {
          for (auto& s : _scenes)
            for (SceneObject* r : s->RootObjects()) _engine.Destroy(r);
        }
        Scene* scene = CreateScene(p.name);
        Populate(*scene);
        EventSceneLoaded.Raise(*scene, p.mode);
        done = true;
      } else {
        // A held load stays at the front, so every operation queued behind it, unloads included,
        // waits too.
        return;  // held at 0.9
      }
    } else {
      Scene* scene = GetSceneByName(p.name);
      if (!scene || (scene->_unloading && p.stage == 0)) {
        p.state->failed = true;
        p.state->error = "no loaded scene is called `" + p.name + "`";
        Log::Warning("Scene unload failed: " + p.state->error);
        done = true;
      } else if (p.stage == 0) {
        // The first stage only asks for the roots' destruction; the scene itself is dropped a
        // frame later at the earliest.
        scene->_unloading = true;
        for (SceneObject* r : scene->RootObjects()) _engine.Destroy(r);
        p.state->progress = 0.5f;
        p.stage = 1;
        p.requestedFrame = _engine.GetTime().frameCount;
      } else {
        // Copied because the erase below frees the scene, while EventSceneUnloaded still needs its
        // name.
        std::string name = scene->Name();
        Scene* previous = _active;
        for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
          if (it->get() == scene) {
            (*it)->_loaded = false;
            // Anything still left (objects made during the unload) goes with the scene.
            (*it)->_roots.clear();
            _scenes.erase(it);
            break;
          }
        }
        // The oldest remaining scene takes over, or none. Listeners get null as the previous scene
        // because the old one no longer exists.
        if (previous == scene) {
          _active = _scenes.empty() ? nullptr : _scenes.front().get();
          EventActiveSceneChanged.Raise(nullptr, _active);
        }
        EventSceneUnloaded.Raise(name);
        done = true;
      }
    }
    if (!done) return;
    // Taken out of the queue before Finish, so a completion handler that queues another operation
    // can't move the entry being finished.
    Pending finished = std::move(_pending.front());
    _pending.erase(_pending.begin());
    Finish(finished);
  }
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->_loaded || scene == _dontDestroy.get()) return false;
  // Choosing the scene that is already active succeeds without an event.
  if (scene == _active) return true;
  Scene* previous = _active;
  _active = scene;
  EventActiveSceneChanged.Raise(previous, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  // When several loaded scenes share a name, the one loaded first is returned.
  for (auto& s : _scenes)
    if (s->Name() == name && s->_loaded) return s.get();
  return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : _scenes)
    if (s->_loaded) out.push_back(s.get());
  return out;
}

int SceneManager::SceneCount() const { return static_cast<int>(LoadedScenes().size()); }

std::vector<Scene*> SceneManager::AllScenes() const {
  std::vector<Scene*> out = LoadedScenes();
  out.push_back(_dontDestroy.get());
  return out;
}

}  // namespace engine
