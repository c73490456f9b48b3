/*
 * Runs the game one frame at a time and carries scene objects from creation or cloning to
 * destruction. Step measures time, then drives modules, starts, updates and routines in a fixed
 * order, with destruction near the end. Callbacks may create, disable or destroy things while
 * lists are being walked, so the code swaps queues out before running them, leaves null holes in
 * the update lists and checks life tokens before touching queued objects. Destroy only marks and
 * queues; RunDestructions does the freeing.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/prefs.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

// A module may join while the list is walked (one made on first use by a callback), so the walk
// goes by index: the list may grow under it, and the newcomer is visited on the same pass.
template <class F>
void ForEachModule(const std::vector<std::unique_ptr<EngineModule>>& modules, F&& f) {
  // The vector may reallocate when a module joins, but each module is held by pointer, so the
  // reference given to f stays valid.
  for (size_t i = 0; i < modules.size(); ++i) f(*modules[i]);
}

void CloneTree(const SceneObject& src, SceneObject& dst, CloneMap& map, std::vector<Component*>& created);
}  // namespace

Engine::Engine(Host& host, EngineOptions options) : _host(host), _options(std::move(options)), _random(_options.seed) {
  if (g_current) throw std::logic_error("a second Engine was made while one still runs");
  RegisterEngineTypes();
  // Set before the services are built, so that their constructors can already reach this engine
  // through Current.
  g_current = this;
  _scheduler = std::make_unique<Scheduler>(*this);
  _input = std::make_unique<Input>();
  _scenes = std::make_unique<SceneManager>(*this);
  _content = std::make_unique<Content>(*this, _options.contentDir);
  _lastRealSeconds = _host.RealSeconds();
}

// Routines are cleared before the scenes they act on, and scenes go before modules and slots.
// g_current is reset last, so destructors that run during all of this can still call Current.
Engine::~Engine() {
  _tearingDown = true;
  _scheduler->Clear();
  _scenes.reset();
  _content.reset();
  _modules.clear();
  _moduleByType.clear();
  // The map is sorted by type, so _slotOrder supplies the order of creation. A slot that used an
  // earlier one while being made can still use it while being destroyed.
  for (auto it = _slotOrder.rbegin(); it != _slotOrder.rend(); ++it) _slots.erase(*it);
  _scheduler.reset();
  g_current = nullptr;
}

void RegisterSoundTypes();  // engine/sound/sound_module.h
void RegisterTweenTypes();  // engine/tween/tweens.h
void RegisterInputTypes();  // engine/input/input.h
void RegisterRenderTypes();  // engine/render/render_types.cpp
void RegisterPhysicsTypes();  // engine/physics/physics_module.h
void RegisterPathTypes();    // engine/path/path_types.cpp: paths and the water
void RegisterUiTypes();      // engine/ui/ui_types.cpp
void RegisterCameraTypes();  // engine/camera/camera_types.cpp: the camera rig
void RegisterContentTypes();  // engine/content/content_types.cpp: text assets
void RegisterWidgetTypes();   // engine/widgets/widget_types.cpp: the widget UI

void RegisterEngineTypes() {
  Types::Register<Transform>();
  RegisterContentTypes();
  RegisterSoundTypes();
  RegisterTweenTypes();
  RegisterInputTypes();
  RegisterRenderTypes();
  RegisterPhysicsTypes();
  RegisterCameraTypes();
  RegisterPathTypes();
  RegisterUiTypes();
  RegisterWidgetTypes();
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no Engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

// The context's name is built only after a failure, so the context must still be alive when f
// throws. The second handler catches thrown values that do not derive from std::exception.
bool Engine::Guard(const Object* context, const char* what, const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    std::string where = context ? context->DebugName() : std::string("the engine");
    Log::Error(std::string(what) + " of " + where + " failed: " + e.what());
  } catch (...) {
    std::string where = context ? context->DebugName() : std::string("the engine");
    Log::Error(std::string(what) + " of " + where + " failed");
  }
  return false;
}

// ---- the frame ----

void Engine::Step() {
  _host.BeginFrame(*this);
  _input->BeginFrame();

  double real = _host.RealSeconds();
  // A host clock that steps backwards counts as no time passed, so delta times never become
  // negative here.
  double raw = std::max(0.0, real - _lastRealSeconds);
  _lastRealSeconds = real;
  // A long stall is shortened rather than caught up. With a maximum of 0.1, a 3 second hitch
  // advances the game clocks by 0.1 before scaling, while realtime still shows the full 3 seconds.
  float unscaled = static_cast<float>(std::min<double>(raw, _time.maximumDeltaTime));
  // _lastRealSeconds keeps moving during a pause, so the first frame after it does not receive the
  // whole pause as its delta.
  if (_time.applicationPaused) unscaled = 0;
  _time.realtime = real;
  _time.unscaledDeltaTime = unscaled;
  _time.deltaTime = unscaled * _time.EffectiveScale();
  _time.unscaledTime += unscaled;
  _time.gameTime += _time.deltaTime;
  ++_time.frameCount;

  ForEachModule(_modules, [&](EngineModule& m) { Guard(nullptr, "a module's frame start", [&] { m.BeginFrame(); }); });
  RunCallbacks();
  _scenes->Advance();
  // Starts run after callbacks and scene loading and before the fixed steps, so components that
  // arrived there are started before their first FixedUpdate or Update.
  RunPendingStarts();
  RunFixedSteps();
  RunUpdates(0);
  _scheduler->RunFramePass();
  ForEachModule(_modules, [&](EngineModule& m) { Guard(nullptr, "a module's update", [&] { m.AfterUpdate(); }); });
  RunUpdates(2);
  ForEachModule(_modules,
                [&](EngineModule& m) { Guard(nullptr, "a module's late update", [&] { m.AfterLateUpdate(); }); });
  ForEachModule(_modules, [&](EngineModule& m) { Guard(nullptr, "the layout before drawing", [&] { m.BeforeDraw(); }); });
  ForEachModule(_modules, [&](EngineModule& m) { Guard(nullptr, "drawing", [&] { m.Draw(); }); });
  _scheduler->RunEndOfFrame();
  ForEachModule(_modules, [&](EngineModule& m) { Guard(nullptr, "a module's frame end", [&] { m.EndOfFrame(); }); });
  RunDestructions();
  _host.EndFrame(*this);
}

void Engine::RunFixedSteps() {
  _time.fixedAccumulator += _time.deltaTime;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the sum just short of a full step.
  // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over.
  while (_time.fixedAccumulator >= _time.fixedDeltaTime - 1e-7 && steps < 8) {
    _time.fixedAccumulator -= _time.fixedDeltaTime;
    _time.inFixedStep = true;
    RunUpdates(1);
    ForEachModule(_modules, [&](EngineModule& m) { Guard(nullptr, "a physics step", [&] { m.FixedStep(); }); });
    _time.inFixedStep = false;
    ++steps;
  }
  // At the cap of eight steps the remaining time is dropped, so a slow frame cannot pile up more
  // physics work for the next one. With a step of 0.02, a delta of 0.2 simulates 0.16 and forgets
  // 0.04.
  if (steps == 8) _time.fixedAccumulator = 0;
}

void Engine::RunUpdates(int list) {
  auto& tick = _tick[list];
  const uint8_t bit = static_cast<uint8_t>(1u << list);
  // The length is fixed before the walk. A component enabled by a callback is appended behind it
  // and waits for the next pass over this list.
  size_t n = tick.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = tick[i];
    // A null entry is a hole left by Untrack. A component enabled after this frame's starts is
    // listed but not started, so it is passed over until Start has run.
    if (!c || !c->_started) continue;
    switch (list) {
      case 0: Guard(c, "Update", [c] { c->Update(); }); break;
      case 1: Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); }); break;
      default: Guard(c, "LateUpdate", [c] { c->LateUpdate(); }); break;
    }
    // The bit is set when the empty base method ran. The slot is compared again because the
    // callback may have disabled its own component, in which case Untrack has already cleared the
    // entry.
    if ((c->_skipCallbacks & bit) && tick[i] == c) {
      tick[i] = nullptr;
      c->_slots[list] = -1;
    }
  }
  // Close the gaps left by components that left the list.
  size_t w = 0;
  // This also covers entries appended during the walk, and it keeps their order. [A, null, C]
  // becomes [A, C], and C's stored slot changes from 2 to 1 so that Untrack can still find it
  // directly.
  for (size_t r = 0; r < tick.size(); ++r) {
    if (!tick[r]) continue;
    tick[w] = tick[r];
    tick[w]->_slots[list] = static_cast<int32_t>(w);
    ++w;
  }
  tick.resize(w);
}

// Callbacks already found empty stay off their lists when the component is enabled again. A slot
// of zero or more means it is already listed, so a repeated call adds nothing.
void Engine::Track(Component* c) {
  for (int i = 0; i < 3; ++i) {
    if ((c->_skipCallbacks & (1u << i)) || c->_slots[i] >= 0) continue;
    c->_slots[i] = static_cast<int32_t>(_tick[i].size());
    _tick[i].push_back(c);
  }
}

void Engine::Untrack(Component* c) {
  for (int i = 0; i < 3; ++i) {
    if (c->_slots[i] < 0) continue;
    auto slot = static_cast<size_t>(c->_slots[i]);
    // The entry is nulled rather than erased because RunUpdates may be walking this list; erasing
    // would shift later components under its index and make it skip one.
    if (slot < _tick[i].size() && _tick[i][slot] == c) _tick[i][slot] = nullptr;
    c->_slots[i] = -1;
  }
}

void Engine::QueueStart(Component* c) {
  // The flag keeps a component that is switched off and on before its start from being queued
  // twice.
  if (c->_startQueued) return;
  c->_startQueued = true;
  // With its life: a component destroyed before its start comes is freed by then.
  _pendingStart.push_back({c, c->Life()});
}

void Engine::RunPendingStarts() {
  // Repeats until the queue is empty, so a component created or enabled inside a Start gets its
  // own Start in the same frame. Swapping the batch out keeps those additions from disturbing the
  // walk.
  while (!_pendingStart.empty()) {
    std::vector<PendingStart> batch;
    batch.swap(_pendingStart);
    for (const PendingStart& pending : batch) {
      // The token must be checked before the component pointer is used, because that pointer may
      // refer to freed memory.
      if (!pending.life->object) continue;
      Component* c = pending.component;
      // Cleared even when the component turns out to be inactive, so that QueueStart can accept it
      // again later.
      c->_startQueued = false;
      if (c->_started || !c->IsActiveAndEnabled()) continue;
      // Set before the call, so Start is not tried again if it throws, and the component still
      // receives its updates.
      c->_started = true;
      Guard(c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::Post(std::function<void()> callback) { _posted.push_back(std::move(callback)); }

void Engine::RunCallbacks() {
  std::vector<std::function<void()>> now;
  // A callback that posts another one adds it to the emptied queue, so it runs next frame instead
  // of extending this loop.
  now.swap(_posted);
  for (auto& f : now) Guard(nullptr, "a callback", f);
}

// ---- application notices ----

void Engine::SetApplicationPaused(bool paused) {
  if (_time.applicationPaused == paused) return;
  _time.applicationPaused = paused;
  // A phone may end a paused application without notice: what was written so far goes to disk.
  if (paused) Prefs::FlushIfOpen();
  // Components hear of the change before the modules do, and those whose OnCreate has not run are
  // left out.
  ForEachObject([&](SceneObject& o) {
    for (auto& c : o.RawComponents())
      if (c->_created) Guard(c.get(), "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  });
  ForEachModule(_modules, [&](EngineModule& m) { m.ApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
  if (_focused == focused) return;
  _focused = focused;
  ForEachObject([&](SceneObject& o) {
    for (auto& c : o.RawComponents())
      if (c->_created) Guard(c.get(), "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
  });
}

void Engine::NotifyQuit() {
  ForEachObject([&](SceneObject& o) {
    for (auto& c : o.RawComponents())
      if (c->_created) Guard(c.get(), "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  });
}

// ---- objects ----

void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) {
  // An explicit stack replaces recursion, so deep hierarchies do not use up the call stack. It
  // holds plain pointers, so a visitor must not free objects still waiting on it; Destroy is fine
  // because it defers the freeing.
  std::vector<SceneObject*> stack;
  for (Scene* scene : _scenes->AllScenes()) {
    auto& roots = scene->_roots;
    // Roots are walked by index because a visitor may add root objects, and those are then visited
    // too.
    for (size_t i = 0; i < roots.size(); ++i) {
      stack.clear();
      stack.push_back(roots[i].get());
      while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Skipping an object skips everything below it, since its children are pushed only after
        // its own visit.
        if (o->IsPendingDestroy()) continue;
        if (!includeInactive && !o->IsActiveInHierarchy()) continue;
        visit(*o);
        auto& children = o->_children;
        // Pushed in reverse so that the first child is popped first. For children A and B, A and
        // all its descendants are visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
      }
    }
  }
}

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<SceneObject>(std::move(name));
  SceneObject& o = *owned;
  if (parent) {
    SceneObject& p = parent->Owner();
    o._parent = &p;
    o._scene = p._scene;
    p._children.push_back(std::move(owned));
  } else {
    Scene* scene = _scenes->GetActiveScene();
    o._scene = scene;
    scene->_roots.push_back(std::move(owned));
  }
  // Refresh comes after the object is linked to its parent and scene, so callbacks it triggers
  // find the object already in place.
  Lifecycle::Refresh(o);
  return o;
}

namespace {

// Copies one object and then its children, recording each original and its copy in map. Fields
// copied here still point at the originals; CloneDetached redirects them once the whole tree
// exists.
void CloneTree(const SceneObject& src, SceneObject& dst, CloneMap& map, std::vector<Component*>& created) {
  map[&src] = &dst;
  dst.SetName(src.Name());
  dst.SetLayer(src.Layer());
  dst.SetTag(src.Tag());
  for (auto& c : src.RawComponents()) {
    const TypeInfo* type = Types::Find(typeid(*c));
    // The new object already has its own transform, so the local values are written into it
    // instead of attaching a second one. It is still mapped, because other components may refer to
    // it.
    if (dynamic_cast<const Transform*>(c.get())) {
      Transform& t = dst.GetTransform();
      t.SetLocalPosition(c->GetTransform().LocalPosition());
      t.SetLocalRotation(c->GetTransform().LocalRotation());
      t.SetLocalScale(c->GetTransform().LocalScale());
      map[c.get()] = &t;
      continue;
    }
    // The rest of the object is still copied. The skipped component gets no map entry, so
    // references to it have no copy to be redirected to.
    if (!type || !type->create) {
      Log::Error("Cannot copy a " + DynamicTypeName(*c) + " of `" + src.Path() +
                 "`: its type is not registered with a default constructor");
      continue;
    }
    std::unique_ptr<Object> made = type->create();
    auto* copy = static_cast<Component*>(made.release());
    CopyFields(*type, type->fromObject(copy), type->fromObject(const_cast<Component*>(c.get())));
    // The raw setter is used because the copy has no owner yet and must not run enable callbacks
    // during cloning.
    copy->SetEnabledRaw(c->IsEnabled());
    map[c.get()] = copy;
    created.push_back(copy);
    dst.AttachComponentRaw(std::unique_ptr<Component>(copy));
  }
  for (auto& child : src.RawChildren()) {
    // A child already marked for destruction is left out, along with its subtree, although it is
    // still in the list until the frame ends.
    if (child->IsPendingDestroy()) continue;
    auto copy = std::make_unique<SceneObject>(child->Name());
    copy->SetActiveRaw(child->IsActiveSelf());
    SceneObject& ref = *copy;
    // Attaching moves only the owning pointer, so ref still names the same object for the
    // recursive call.
    dst.AttachChildRaw(std::move(copy));
    CloneTree(*child, ref, map, created);
  }
}

}  // namespace

std::unique_ptr<SceneObject> CloneDetached(const SceneObject& original, CloneMap& map, std::vector<Component*>& created) {
  auto root = std::make_unique<SceneObject>(original.Name());
  root->SetActiveRaw(original.IsActiveSelf());
  CloneTree(original, *root, map, created);
  // Done after the full copy because a component may refer to an object cloned later, such as a
  // root script pointing at its last child. Every component in created has a registered type, so
  // the lookup succeeds.
  for (Component* c : created) {
    const TypeInfo* type = Types::Find(typeid(*c));
    RemapReferences(*type, type->fromObject(c), map);
  }
  return root;
}

SceneObject& Engine::Instantiate(const SceneObject& original, Transform* parent, bool keepWorld) {
  CloneMap map;
  std::vector<Component*> created;
  auto owned = CloneDetached(original, map, created);
  owned->SetName(original.Name() + "(Clone)");
  SceneObject& root = *owned;
  Scene* scene = parent ? parent->Owner()._scene : _scenes->GetActiveScene();
  std::vector<SceneObject*> subtree;
  Lifecycle::Collect(root, subtree);
  // The detached copy belongs to no scene, so the whole subtree is given one before Refresh can
  // run callbacks.
  for (SceneObject* o : subtree) o->_scene = scene;
  if (parent) {
    root._parent = &parent->Owner();
    parent->Owner()._children.push_back(std::move(owned));
  } else {
    scene->_roots.push_back(std::move(owned));
  }
  if (keepWorld && parent) {
    // The template's placement was a world placement: keep it under the new parent.
    Transform& t = root.GetTransform();
    // Both values are read before either is written, then applied as world values. A template at
    // (0, 2, 0) under an unrotated, unscaled parent at (10, 0, 0) stays at world (0, 2, 0) instead
    // of landing at (10, 2, 0).
    Vector3 p = t.LocalPosition();
    Quaternion q = t.LocalRotation();
    t.SetPosition(p);
    t.SetRotation(q);
  }
  Lifecycle::Refresh(root);
  return root;
}

SceneObject& Engine::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
  CloneMap map;
  std::vector<Component*> created;
  auto owned = CloneDetached(original, map, created);
  owned->SetName(original.Name() + "(Clone)");
  SceneObject& root = *owned;
  Scene* scene = parent ? parent->Owner()._scene : _scenes->GetActiveScene();
  std::vector<SceneObject*> subtree;
  Lifecycle::Collect(root, subtree);
  for (SceneObject* o : subtree) o->_scene = scene;
  if (parent) {
    root._parent = &parent->Owner();
    parent->Owner()._children.push_back(std::move(owned));
  } else {
    scene->_roots.push_back(std::move(owned));
  }
  // Placement follows parenting because the pose is meant in world space, and precedes Refresh so
  // that OnCreate and OnEnable see the final position.
  root.GetTransform().SetPositionAndRotation(position, rotation);
  Lifecycle::Refresh(root);
  return root;
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
  if (object._parent) {
    Log::Warning("DontDestroyOnLoad only works for root objects; `" + object.Path() + "` has a parent");
    return;
  }
  Scene* from = object._scene;
  Scene& to = _scenes->DontDestroyOnLoadScene();
  if (from == &to || !from) return;
  auto& list = from->_roots;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &object) {
      // Ownership is taken out before the erase, which would otherwise delete the object. Only the
      // scene pointers change; Refresh is not called here.
      auto owned = std::move(*it);
      list.erase(it);
      std::vector<SceneObject*> subtree;
      Lifecycle::Collect(object, subtree);
      for (SceneObject* o : subtree) o->_scene = &to;
      to._roots.push_back(std::move(owned));
      return;
    }
  }
}

// ---- destruction ----

void Engine::Destroy(Object* target, float delay) {
  // Repeated requests in one frame collapse into the first, so an object is queued once.
  if (!target || target->IsPendingDestroy()) return;
  if (dynamic_cast<Transform*>(target)) {
    Log::Warning("A transform cannot be destroyed on its own; destroy its object `" +
                 static_cast<Transform*>(target)->Owner().Path() + "` instead");
    return;
  }
  if (auto* so = dynamic_cast<SceneObject*>(target); so && so->IsTemplate()) {
    Log::Warning("Content templates are never destroyed; `" + so->Path() + "` stays");
    return;
  }
  // A delayed target is not marked as pending, so it stays fully usable and can still be destroyed
  // sooner. The deadline is in game time: a delay of 2 asked at 10 falls due at 12, and a pause
  // holds it back.
  if (delay > 0) {
    _delayedDestroys.push_back({target->Life(), _time.gameTime + delay});
    return;
  }
  // The whole subtree is marked at once so that lookups can skip it for the rest of the frame.
  // Only the top object is queued, because destroying it takes the rest along.
  target->Life()->pendingDestroy = true;
  if (auto* so = dynamic_cast<SceneObject*>(target)) {
    std::vector<SceneObject*> subtree;
    Lifecycle::Collect(*so, subtree);
    for (SceneObject* o : subtree) {
      o->Life()->pendingDestroy = true;
      for (auto& c : o->_components) c->Life()->pendingDestroy = true;
    }
  }
  _destroyQueue.push_back(target->Life());
}

void Engine::RunDestructions() {
  if (!_delayedDestroys.empty()) {
    std::vector<DelayedDestroy> keep;
    std::vector<std::shared_ptr<LifeToken>> due;
    for (auto& d : _delayedDestroys) {
      // Entries whose object has died in the meantime are dropped here.
      if (!d.life->object) continue;
      if (_time.gameTime >= d.at) {
        due.push_back(d.life);
      } else {
        keep.push_back(std::move(d));
      }
    }
    _delayedDestroys.swap(keep);
    // Destroy puts each due object on _destroyQueue, so the loop below frees it in this same
    // frame.
    for (auto& life : due)
      if (life->object) Destroy(life->object, 0);
  }
  int rounds = 0;
  // OnDestroy may destroy further objects, which are handled in the next round. After 64 rounds
  // the remainder waits in the queue for the next frame, so a chain that keeps creating and
  // destroying cannot hang this one.
  while (!_destroyQueue.empty() && rounds++ < 64) {
    std::vector<std::shared_ptr<LifeToken>> now;
    now.swap(_destroyQueue);
    for (auto& life : now)
      if (life->object) DestroyNow(life->object);
  }
}

void Engine::NotifyModulesDestroyed(Object& object) {
  // The mask spares objects that never scheduled anything the walk over all modules. Modules from
  // the thirty-second on share bit 31, so ObjectDestroyed must tolerate an object its module does
  // not know.
  if (object.scheduledMask & kSchedulerMask) _scheduler->CancelAllOf(object);
  if (object.scheduledMask & ~kSchedulerMask) {
    ForEachModule(_modules, [&](EngineModule& m) {
      if (object.scheduledMask & m.maskBit) m.ObjectDestroyed(object);
    });
  }
}

void Engine::DestroyNow(Object* target) {
  if (auto* so = dynamic_cast<SceneObject*>(target)) {
    DestroyObjectTree(so);
    return;
  }
  auto* c = dynamic_cast<Component*>(target);
  if (!c) {
    Log::Warning("Only scene objects and components can be destroyed; " + target->DebugName() + " stays");
    // The mark is taken back because the object lives on and would otherwise be treated as dying.
    target->Life()->pendingDestroy = false;
    return;
  }
  Lifecycle::Disable(*c);
  if (c->_created) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  NotifyModulesDestroyed(*c);
  SceneObject& owner = c->Owner();
  auto& list = owner._components;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      // The component leaves the owner's list before its destructor runs, so code reached from
      // there no longer finds it.
      auto dead = std::move(*it);
      list.erase(it);
      dead.reset();
      return;
    }
  }
}

void Engine::DestroyObjectTree(SceneObject* object) {
  std::vector<SceneObject*> subtree;
  Lifecycle::Collect(*object, subtree);
  // Tokens are kept beside the pointers because a callback in one pass may free a component that a
  // later pass would touch.
  std::vector<std::pair<std::shared_ptr<LifeToken>, Component*>> comps;
  for (SceneObject* o : subtree)
    for (auto& c : o->_components) comps.emplace_back(c->Life(), c.get());

  // OnDisable for what was on, then OnDestroy for what was created, parents first.
  for (auto& [life, c] : comps)
    if (life->object) Lifecycle::Disable(*c);
  // Cleared only after every OnDisable has run. From here SetEnabled finds an inactive object and
  // changes the flag without running callbacks.
  for (SceneObject* o : subtree) o->_activeInHierarchy = false;
  for (auto& [life, c] : comps)
    if (life->object && c->_created) Guard(c, "OnDestroy", [c = c] { c->OnDestroy(); });
  // Modules are told after all OnDestroy calls, so anything those calls scheduled is cancelled as
  // well.
  for (auto& [life, c] : comps)
    if (life->object) NotifyModulesDestroyed(*c);
  for (SceneObject* o : subtree) NotifyModulesDestroyed(*o);

  if (!object->Life()->object) return;
  std::unique_ptr<SceneObject> owned;
  // Moves the owner out before erasing its entry, so the tree is off its parent's or scene's list
  // by the time destructors run.
  auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == object) {
        owned = std::move(*it);
        list.erase(it);
        return;
      }
    }
  };
  if (object->_parent) {
    take(object->_parent->_children);
  } else if (object->_scene) {
    take(object->_scene->_roots);
  }
  // Frees the object together with its components and children, which it owns. If it was in no
  // list, owned is empty and this does nothing.
  owned.reset();
}

void Destroy(Object* target, float delay) { Engine::Current().Destroy(target, delay); }

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool keepWorld) {
  return Engine::Current().Instantiate(original, parent, keepWorld);
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
  return Engine::Current().Instantiate(original, position, rotation, parent);
}

}  // namespace engine
