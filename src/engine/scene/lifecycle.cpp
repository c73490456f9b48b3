/*
 * Decides which components hear OnCreate, OnEnable and OnDisable, and in what order. Refresh and
 * ActivateRoots first settle the cached active flags of a whole subtree and only then run
 * callbacks, so a callback never sees a half-updated walk. Activation goes through RunBatch, which
 * sorts and calls Enable; deactivation goes straight to Disable. Callbacks may destroy or
 * deactivate other objects, so both paths hold life tokens and check them before touching a
 * component.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Looks up the dynamic type, so a derived component gets its own order; an unregistered type
// counts as 0.
int Lifecycle::CreationOrderOf(const Component& c) {
  const TypeInfo* t = Types::Find(typeid(c));
  return t ? t->creationOrder : 0;
}

void Lifecycle::Collect(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (auto& child : root._children) Collect(*child, out);
}

void Lifecycle::Enable(Component& c) {
  // Calls on a component that is already on do nothing, which keeps OnEnable and OnDisable paired.
  if (c._on) return;
  Engine& engine = Engine::Current();
  // Set before the callback, so a nested Enable returns at once and a Disable from inside OnEnable
  // takes effect.
  c._on = true;
  engine.Track(&c);
  // Re-enabling a component that has already started does not queue its start again.
  if (!c._started) engine.QueueStart(&c);
  engine.Guard(&c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
  if (!c._on) return;
  Engine& engine = Engine::Current();
  c._on = false;
  engine.Untrack(&c);
  engine.GetScheduler().StopRoutinesOf(c);
  engine.Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::RunBatch(std::vector<Component*>& components) {
  // Stability keeps the given hierarchy order among equals: A, B, C with orders 0, -5, 0 run as B,
  // A, C.
  std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
    return CreationOrderOf(*a) < CreationOrderOf(*b);
  });
  Engine& engine = Engine::Current();
  // Tokens are taken before the first callback, because a raw pointer can't tell whether its
  // component still exists.
  std::vector<std::shared_ptr<LifeToken>> lives;
  lives.reserve(components.size());
  for (Component* c : components) lives.push_back(c->Life());
  for (size_t i = 0; i < components.size(); ++i) {
    if (!lives[i]->object || lives[i]->pendingDestroy) continue;
    Component* c = components[i];
    if (!c->_owner->IsActiveInHierarchy()) continue;
    if (!c->_created) {
      // Marked before the call, so a nested batch that reaches this component does not run
      // OnCreate twice.
      c->_created = true;
      engine.Guard(c, "OnCreate", [&] { c->OnCreate(); });
      // OnCreate may have destroyed its own component or switched its object off; then OnEnable
      // must not follow.
      if (!lives[i]->object || lives[i]->pendingDestroy || !c->_owner->IsActiveInHierarchy()) continue;
    }
    if (c->_enabled) Enable(*c);
  }
}

void Lifecycle::ActivateRoots(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> batch;
  for (SceneObject* root : roots) {
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      // A root counts as active only once it is in a scene. Parents are popped before their
      // children, so the parent's flag is already final here.
      bool parentActive = o->_parent ? o->_parent->_activeInHierarchy : o->_scene != nullptr;
      o->_activeInHierarchy = parentActive && o->_activeSelf;
      if (!o->_activeInHierarchy) continue;
      for (auto& c : o->_components) batch.push_back(c.get());
      // Pushed in reverse so that the first child is popped first, giving preorder.
      for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
    }
  }
  RunBatch(batch);
}

void Lifecycle::Refresh(SceneObject& root) {
  bool parentActive = root._parent ? root._parent->_activeInHierarchy : root._scene != nullptr;
  bool nowActive = parentActive && root._activeSelf && !root._isTemplate;
  if (nowActive == root._activeInHierarchy) return;

  std::vector<SceneObject*> changed;
  // Walk the subtree, following only objects whose own flag lets the change through.
  std::vector<SceneObject*> stack{&root};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    bool active = nowActive && o->_activeSelf;
    // An object already in the target state ends the walk on its branch: a child switched off by
    // itself keeps its subtree inactive when the root turns on.
    if (o->_activeInHierarchy == active) continue;
    o->_activeInHierarchy = active;
    changed.push_back(o);
    for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
  }

  if (nowActive) {
    std::vector<Component*> batch;
    for (SceneObject* o : changed)
      for (auto& c : o->_components) batch.push_back(c.get());
    RunBatch(batch);
  } else {
    // An OnDisable may destroy components later in the list, so each is checked through its token.
    // The order here is hierarchy order, without the creation-order sort.
    std::vector<std::shared_ptr<LifeToken>> lives;
    std::vector<Component*> comps;
    for (SceneObject* o : changed)
      for (auto& c : o->_components) {
        comps.push_back(c.get());
        lives.push_back(c->Life());
      }
    for (size_t i = 0; i < comps.size(); ++i)
      if (lives[i]->object) Disable(*comps[i]);
  }
}

}  // namespace engine
