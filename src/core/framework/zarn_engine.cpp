/*
 * Keeps the root scenario, the added entities and the families that build node lists from them,
 * all in one slot of the current run. Entities enter and leave through AddEntity and RemoveEntity,
 * which tell the families first, then update the subscriptions and the entity list, and raise the
 * entity's own event last. Between the two, component events of an added entity are forwarded to
 * the families. The hierarchy functions only choose which entities take that path.
 */
#include "core/framework/zarn_engine.h"

#include "common/log/a_debug.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace Zarnhold::Core {

namespace {
struct ZarnEngineState {
  std::shared_ptr<ZarnBaseScenario> root;
  std::vector<std::pair<std::type_index, std::unique_ptr<IFamily>>> _families;
  std::vector<engine::Ref<ZarnEntity>> entities;
  /// The engine's own listeners on each added entity's component events, to take away on removal.
  struct Subscription {
    ZarnEntity* entity;
    engine::EventToken added, removed;
  };
  std::vector<Subscription> subscriptions;
};
ZarnEngineState& State() { return engine::Engine::Current().Slot<ZarnEngineState>(); }
}  // namespace

std::shared_ptr<ZarnBaseScenario> ZarnEngine::Scenario() {
  auto& s = State();
  if (!s.root) s.root = std::make_shared<ZarnScenario>("Systems");
  return s.root;
}

// Setting null makes the next Scenario() build an empty root; systems of the replaced root are not
// carried over.
void ZarnEngine::SetScenario(std::shared_ptr<ZarnBaseScenario> scenario) { State().root = std::move(scenario); }

}  // namespace Zarnhold::Core

namespace Zarnhold::Core {

std::vector<std::pair<std::type_index, std::unique_ptr<IFamily>>>& ZarnEngine::Families() { return State()._families; }

const std::vector<engine::Ref<ZarnEntity>>& ZarnEngine::Entities() {
  auto& list = State().entities;
  // References to destroyed entities test false and are swept out on each read. The caller gets
  // the live list, so it must not add or remove entities while iterating it.
  std::erase_if(list, [](const engine::Ref<ZarnEntity>& e) { return !e; });
  return list;
}

void ZarnEngine::ComponentAddedHandler(ZarnEntity& e, std::type_index t) {
  // Families are walked in place: a handler must not create or release a family, as both change
  // this vector.
  for (auto& [type, family] : Families()) family->ComponentAdded(e, t);
}

void ZarnEngine::ComponentRemovedHandler(ZarnEntity& e, std::type_index t) {
  for (auto& [type, family] : Families()) family->ComponentRemoved(e, t);
}

void ZarnEngine::AddEntity(ZarnEntity& e) {
  if (e.IsAddedToEngine()) return;  // added once: a second add would double its subscriptions
  auto& s = State();
  for (auto& [type, family] : s._families) family->EntityAdded(e);
  s.subscriptions.push_back(
      {&e, e.EventComponentAdded.Add(&e, [](ZarnEntity& en, std::type_index t) { ComponentAddedHandler(en, t); }),
       e.EventComponentRemoved.Add(&e, [](ZarnEntity& en, std::type_index t) { ComponentRemovedHandler(en, t); })});
  s.entities.emplace_back(&e);
  e.SetAddedToEngine(true);
  // Raised last, so that a listener already finds the entity in the node lists and in Entities(),
  // with its flag set.
  e.EventEntityAddedToEngine.Raise(e);
}

void ZarnEngine::RemoveEntity(ZarnEntity& e) {
  if (!e.IsAddedToEngine()) return;
  auto& s = State();
  for (auto& [type, family] : s._families) family->EntityRemoved(e);
  // Only the engine's own listeners go: others may listen to the entity too.
  std::erase_if(s.subscriptions, [&](const ZarnEngineState::Subscription& sub) {
    if (sub.entity != &e) return false;
    e.EventComponentAdded.Remove(sub.added);
    e.EventComponentRemoved.Remove(sub.removed);
    return true;
  });
  std::erase_if(s.entities, [&](const engine::Ref<ZarnEntity>& r) { return r.Get() == &e || !r; });
  // Cleared before the event, so that a listener may add the entity again without being turned
  // away as a duplicate.
  e.SetAddedToEngine(false);
  e.EventEntityRemovedFromEngine.Raise(e);
}

void ZarnEngine::AddEntity(engine::Transform& aTransform, bool aIncludeChildren) {
  engine::SceneObject& o = aTransform.Owner();
  // Descendants of an inactive object are inactive in the hierarchy too, so the whole branch can
  // be left out here.
  if (!o.IsActiveInHierarchy()) return;
  if (auto e = o.GetComponent<ZarnEntity>()) AddEntity(*e);
  if (aIncludeChildren)
    for (int i = 0; i < aTransform.ChildCount(); ++i) AddEntity(*aTransform.GetChild(i), true);
}

// Starts at the children: an entity on `aParent` itself is not touched, and whether `aParent` is
// active is not asked. An inactive child is skipped together with everything below it.
void ZarnEngine::WalkHierarchy(engine::Transform& aParent, bool add) {
  for (int i = 0; i < aParent.ChildCount(); ++i) {
    engine::Transform& child = *aParent.GetChild(i);
    if (!child.Owner().IsActiveSelf()) continue;
    if (auto e = child.Owner().GetComponent<ZarnEntity>()) {
      if (add) {
        AddEntity(*e);
      } else {
        RemoveEntity(*e);
      }
    }
    if (child.ChildCount() > 0) WalkHierarchy(child, add);
  }
}

namespace {
// With several objects of that name, the first one visited wins. Null when there is none, and the
// callers then do nothing.
engine::Transform* FindByName(std::string_view name) {
  engine::Transform* found = nullptr;
  engine::Engine::Current().ForEachObject([&](engine::SceneObject& o) {
    if (!found && o.Name() == name) found = &o.GetTransform();
  });
  if (!found) ADebug::Assert(true, "Can't find `" + std::string(name) + "` object on scene.", "[ZarnEngine]");
  return found;
}
}  // namespace

void ZarnEngine::AddEntitiesFromHierarchy(std::string_view aTransformName) {
  if (auto* t = FindByName(aTransformName)) WalkHierarchy(*t, true);
}
void ZarnEngine::AddEntitiesFromHierarchy(engine::Transform& aParent) { WalkHierarchy(aParent, true); }
void ZarnEngine::RemoveEntitiesFromHierarchy(std::string_view aTransformName) {
  if (auto* t = FindByName(aTransformName)) WalkHierarchy(*t, false);
}
void ZarnEngine::RemoveEntitiesFromHierarchy(engine::Transform& aParent) { WalkHierarchy(aParent, false); }

}  // namespace Zarnhold::Core
