/*
 * Hands out reusable instances by asset and takes them back after their reset. The spawn overloads
 * turn a name into its asset reference where needed and end in one of two core coroutines, one for
 * a position and one for a target. Both find or make the asset's item, take the oldest waiting
 * instance or create one, and pass a placement step to OnObjectSpawn, which also stores the asset
 * identifier that ReturnToThePool later needs to find the queue. A group is registered after its
 * prewarm, and the removal counter tells a suspended prewarm that its group was removed meanwhile.
 */
#include "common/pool/async_pooler.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
// As a rotation it makes the core spawn leave the rotation alone; as an offset it puts the object
// at its target's origin.
const engine::Vector3 kZero{0, 0, 0};
}

// ---- management ----

void AsyncPooler::Init() {
  engine::Engine& e = engine::Engine::Current();
  engine::SceneObject& container = e.CreateObject("Async Pool");
  // The container outlives every level scene: when the pool's own scene is not the active one, it
  // is kept across scene loads instead.
  if (container.GetScene() != Owner().GetScene()) e.DontDestroyOnLoad(container);
  poolContainer = engine::Ref<engine::Transform>(container.GetTransform());
}

void AsyncPooler::AddToPool(const std::string& groupName, std::vector<PoolWeightSettings> poolData) {
  engine::StartTask(*this, AddToPoolAsync(groupName, std::move(poolData)));
}

engine::Task<> AsyncPooler::AddToPoolAsync(std::string groupName, std::vector<PoolWeightSettings> poolData) {
  PoolGroup items = GetPoolDictionary(poolData);
  // Read before the first suspension and compared after it: a count of 0 here and 1 after the wait
  // means one removal came in between, even if the group was not registered yet.
  uint64_t removals = Removals(groupName);
  std::vector<engine::Task<engine::Ref<IPoolObject>>> prewarms;
  // The instances load side by side: items of sizes 3 and 2 give five tasks. A size of 0 or less
  // prewarms nothing, but its item is still registered below.
  for (auto& [guid, item] : items)
    for (int32_t i = 0; i < item->initSize; ++i)
      prewarms.push_back(SpawnInitAsync(item->assetReference, poolContainer));
  co_await engine::WhenAll(std::move(prewarms));

  // The group went away while it prewarmed (its scene unloaded within a frame or two): its
  // instances find no item when they reset and are released then.
  if (Removals(groupName) != removals) co_return;
  auto group = FindGroup(groupName);
  if (group == poolsDictionary.end()) {
    poolsDictionary.emplace_back(groupName, std::move(items));
    co_return;
  }
  for (auto& [guid, item] : items) {
    // Only this group is checked. An asset may also sit in another group, and lookups by
    // identifier then give the item of the group that was added first.
    bool held =
        std::any_of(group->second.begin(), group->second.end(), [&](const auto& kv) { return kv.first == guid; });
    if (held) throw std::runtime_error("The pool group `" + groupName + "` already holds the asset `" + guid + "`");
    group->second.emplace_back(guid, item);
  }
}

void AsyncPooler::RemoveFromPool(const std::string& groupName) {
  // Counted even when no such group is registered, since that is the state while its prewarm is
  // still waiting.
  ++_removals[groupName];
  if (poolContainer) {
    // Walk the children as they stand now: resets release some of them and re-parent others.
    std::vector<engine::Ref<engine::SceneObject>> children;
    for (int i = 0; i < poolContainer->ChildCount(); ++i) children.emplace_back(&poolContainer->GetChild(i)->Owner());
    for (const auto& child : children) {
      if (child.IsDestroyedOrPending()) continue;
      engine::Ref<IPoolObject> poolObject = child->GetComponent<IPoolObject>();
      if (!poolObject) {
        engine::Log::Info("Cant find IPoolObject on " + child->Name());
        continue;
      }
      // The pooled kinds call ReturnToThePool from here, which looks their item up, so the groups
      // must still be registered. This group's instances land in its queues and are released by
      // the loop further down.
      poolObject->OnObjectReset();
    }
  }
  auto group = FindGroup(groupName);
  if (group == poolsDictionary.end()) return;
  // Instances attached to a target are not children of the container, so the walk above misses
  // them. When they reset later and no other group holds their asset, ReturnToThePool releases
  // them.
  for (auto& [guid, item] : group->second) {
    while (!item->objectsQueue.empty()) {
      engine::Ref<engine::SceneObject> object = item->objectsQueue.front();
      item->objectsQueue.pop_front();
      if (!object.IsDestroyedOrPending()) Release(object);
    }
  }
  poolsDictionary.erase(group);
}

void AsyncPooler::ReturnToThePool(IPoolObject& poolObject) {
  const std::string& id = poolObject.ElementID();
  // An empty identifier means that the object never went through OnObjectSpawn, so it belongs to
  // no queue and is left as it is.
  if (id.empty()) return;
  engine::Ref<engine::SceneObject> object = poolObject.SceneObject();
  if (!object) return;
  std::shared_ptr<PoolItem> item = GetPoolByGuid(id);
  // Without the Holds test, an object reset twice would be queued twice and handed to two users at
  // once.
  if (item && item->CanBeAdded() && !item->Holds(object.Get())) {
    item->objectsQueue.push_back(object);
    // Takes the object off the target it may have been attached to, and puts it back among the
    // children that RemoveFromPool walks.
    if (poolContainer) object->GetTransform().SetParent(poolContainer.Get(), true);
    return;
  }
  Release(object);
}

uint64_t AsyncPooler::Removals(const std::string& groupName) const {
  // Uses find rather than the index operator, so that asking about a name that was never removed
  // adds no entry; such a name counts as 0.
  auto it = _removals.find(groupName);
  return it == _removals.end() ? 0 : it->second;
}

// ---- lookups ----

engine::AssetReference AsyncPooler::GetReference(const std::string& referenceName) const {
  std::shared_ptr<PoolItem> item = GetPoolByName(referenceName);
  if (!item) {
    engine::Log::Error("Reference " + referenceName + " not found in pool");
    return {};
  }
  return item->assetReference;
}

std::shared_ptr<PoolItem> AsyncPooler::ItemFor(const engine::AssetReference& reference) {
  std::string guid = reference.AssetGUID();
  // Every group is searched before a new item is made, so an asset prewarmed by a level is served
  // from that level's queue and not from a second one in the default group.
  if (auto item = GetPoolByGuid(guid)) return item;
  auto group = FindGroup(DEFAULT_POOL_GROUP_NAME);
  if (group == poolsDictionary.end()) {
    poolsDictionary.emplace_back(DEFAULT_POOL_GROUP_NAME, PoolGroup{});
    // The iterator from FindGroup is the old end and is invalid after the insertion, so the new
    // last element is taken instead.
    group = std::prev(poolsDictionary.end());
  }
  // The item keeps an empty name and a size of 0: it can be found by identifier, and its queue
  // fills only as its objects are reset.
  auto item = std::make_shared<PoolItem>();
  item->assetReference = reference;
  group->second.emplace_back(guid, item);
  return item;
}

// ---- by name ----

engine::Task<engine::Ref<IPoolObject>> AsyncPooler::SpawnAsync(const std::string& referenceName,
                                                               engine::Vector3 position) {
  // This overload is no coroutine: the name is resolved during the call, so the caller's string
  // need not outlive the returned task.
  return SpawnAsync(GetReference(referenceName), position, kZero);
}

engine::Task<engine::Ref<IPoolObject>> AsyncPooler::SpawnAsync(const std::string& referenceName,
                                                               engine::Ref<engine::Transform> target,
                                                               engine::Vector3 offset) {
  return SpawnAsync(GetReference(referenceName), std::move(target), offset);
}

void AsyncPooler::Spawn(const std::string& referenceName, engine::Vector3 position) {
  engine::Forget(*this, SpawnAsync(GetReference(referenceName), position, kZero));
}

void AsyncPooler::Spawn(const std::string& referenceName, engine::Ref<engine::Transform> target,
                        engine::Vector3 offset) {
  engine::Forget(*this, SpawnAsync(GetReference(referenceName), std::move(target), offset));
}

// ---- by reference ----

engine::Task<engine::Ref<IPoolObject>> AsyncPooler::SpawnAsync(engine::AssetReference objectReference,
                                                               engine::Vector3 position) {
  return SpawnAsync(std::move(objectReference), position, kZero);
}

engine::Task<engine::Ref<IPoolObject>> AsyncPooler::SpawnAsync(engine::AssetReference objectReference,
                                                               engine::Vector3 position, engine::Quaternion rotation) {
  // An identity rotation becomes zero angles, which the core spawn reads as a wish to keep the
  // rotation; a reused object is then not turned back to identity.
  return SpawnAsync(std::move(objectReference), position, engine::EulerAngles(rotation));
}

engine::Task<engine::Ref<IPoolObject>> AsyncPooler::SpawnAsync(engine::AssetReference objectReference,
                                                               engine::Ref<engine::Transform> target) {
  return SpawnAsync(std::move(objectReference), std::move(target), kZero);
}

void AsyncPooler::Spawn(engine::AssetReference objectReference, engine::Vector3 position) {
  engine::Forget(*this, SpawnAsync(std::move(objectReference), position, kZero));
}

void AsyncPooler::Spawn(engine::AssetReference objectReference, engine::Vector3 position, engine::Vector3 direction) {
  engine::Forget(*this, SpawnAsync(std::move(objectReference), position, direction));
}

void AsyncPooler::Spawn(engine::AssetReference objectReference, engine::Ref<engine::Transform> target,
                        engine::Vector3 offset) {
  engine::Forget(*this, SpawnAsync(std::move(objectReference), std::move(target), offset));
}

engine::Task<std::vector<engine::Ref<IPoolObject>>> AsyncPooler::SpawnAsyncAll(engine::AssetReference objectReference,
                                                                               engine::Vector3 position, int count) {
  std::vector<engine::Task<engine::Ref<IPoolObject>>> spawns;
  // Each spawn takes its own queue entry: with two usable instances waiting and a count of 3, two
  // are reused and one is created. A count of 0 or less gives an empty list.
  for (int i = 0; i < count; ++i) spawns.push_back(SpawnAsync(objectReference, position, kZero));
  co_return co_await engine::WhenAll(std::move(spawns));
}

// The core spawn at a position.
engine::Task<engine::Ref<IPoolObject>> AsyncPooler::SpawnAsync(engine::AssetReference objectReference,
                                                               engine::Vector3 position, engine::Vector3 rotation) {
  if (!objectReference.RuntimeKeyIsValid()) co_return engine::Ref<IPoolObject>();
  std::string guid = objectReference.AssetGUID();
  // Held as a shared pointer because the spawn may suspend below, and RemoveFromPool can erase the
  // item's group in the meantime.
  std::shared_ptr<PoolItem> item = ItemFor(objectReference);
  // Has to come before CanBeGot, which only looks at the queue's length: a queue of nothing but
  // destroyed instances must lead to a new one.
  item->WeedOut();
  engine::Ref<engine::Transform> parent = poolContainer;
  // Zero angles, as passed by the overloads without a rotation, give true; (0, 90, 0) has a
  // squared length of 8100 and gives false.
  bool keepRotation = IsZero(rotation);
  engine::Ref<IPoolObject> poolObject;
  if (item->CanBeGot()) {
    engine::Ref<engine::SceneObject> object = item->objectsQueue.front();
    item->objectsQueue.pop_front();
    poolObject = object->GetComponent<IPoolObject>();
    if (!poolObject) {
      // Left out of the queue where it is; the pool cannot reset it.
      engine::Log::Warning("Can't find IPoolObject on spawned object " + object->Name());
      co_return engine::Ref<IPoolObject>();
    }
    engine::Transform& t = object->GetTransform();
    if (parent) t.SetParent(parent.Get(), true);
    // Placed while still inactive, so that whatever starts on activation, such as an effect's
    // particles, starts at the new spot and not at the last one.
    t.SetPosition(position);
    if (!keepRotation) t.SetRotation(engine::Euler(rotation));
    object->SetActive(true);
  } else {
    engine::Ref<engine::SceneObject> made = co_await CreateNewObject(item->assetReference, parent);
    if (made) poolObject = made->GetComponent<IPoolObject>();
    if (!poolObject) {
      engine::Log::Warning("Can't find IPoolObject on spawned object");
      // Also reached when the load failed; Release ignores an empty reference.
      Release(made);
      co_return engine::Ref<IPoolObject>();
    }
  }
  // Repeats the placement for a reused object, but for a new instance this is the only place where
  // position and rotation are applied.
  poolObject->OnObjectSpawn(guid, [position, rotation, keepRotation](engine::SceneObject& object) {
    object.GetTransform().SetPosition(position);
    if (!keepRotation) object.GetTransform().SetRotation(engine::Euler(rotation));
  });
  co_return poolObject;
}

// The core spawn on a target.
engine::Task<engine::Ref<IPoolObject>> AsyncPooler::SpawnAsync(engine::AssetReference objectReference,
                                                               engine::Ref<engine::Transform> target,
                                                               engine::Vector3 offset) {
  if (!objectReference.RuntimeKeyIsValid()) co_return engine::Ref<IPoolObject>();
  std::string guid = objectReference.AssetGUID();
  std::shared_ptr<PoolItem> item = ItemFor(objectReference);
  // Destroyed entries are not weeded out here: a dead head of the queue costs this one spawn.
  engine::Ref<engine::Transform> parent = poolContainer;
  engine::Ref<IPoolObject> poolObject;
  if (item->CanBeGot()) {
    engine::Ref<engine::SceneObject> object = item->objectsQueue.front();
    // Taken off the queue before any check, so an entry that turns out unusable cannot block the
    // next spawn.
    item->objectsQueue.pop_front();
    if (!object) {
      engine::Log::Warning("Object from pull is null objectGuid = " + guid);
      co_return engine::Ref<IPoolObject>();
    }
    poolObject = object->GetComponent<IPoolObject>();
    if (!poolObject) throw PoolObjectMissing("Can't find IPoolObject on spawned object " + object->Name());
    // Back under the container first, so that the object has a defined parent if the placement
    // step finds the target gone.
    if (parent) object->GetTransform().SetParent(parent.Get(), true);
    object->SetActive(true);
  } else {
    engine::Ref<engine::SceneObject> made = co_await CreateNewObject(item->assetReference, parent);
    if (made) poolObject = made->GetComponent<IPoolObject>();
    if (!poolObject) {
      Release(made);
      throw PoolObjectMissing("Can't find IPoolObject on spawned object");
    }
  }
  poolObject->OnObjectSpawn(guid, [target, offset](engine::SceneObject& object) {
    // The target is tested here, after a possible wait of several frames, and not at the call.
    // Local values come after the parent because they count in its space: an offset of (0, 2, 0)
    // lies 2 units along the target's own up axis.
    engine::Transform& t = object.GetTransform();
    // A target that died meanwhile leaves the object where the pool put it.
    if (target) t.SetParent(target.Get(), true);
    t.SetLocalPosition(offset);
    t.SetLocalRotation(engine::IdentityRotation());
  });
  co_return poolObject;
}
