/*
 * Holds the lookups over groups and items and the two asynchronous steps of making an instance.
 * SpawnInitAsync builds on CreateNewObject: it registers the new instance with its asset
 * identifier, places it before the camera and starts the hidden frame whose reset sends it on.
 */
#include "common/pool/pooler_base.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

bool PoolItem::Holds(const engine::SceneObject* object) const {
  // Compares identity, not content, by walking the whole queue, so its cost grows with the number
  // of waiting instances.
  return std::any_of(objectsQueue.begin(), objectsQueue.end(),
                     [object](const engine::Ref<engine::SceneObject>& o) { return o.Get() == object; });
}

void PoolItem::WeedOut() {
  std::erase_if(objectsQueue, [](const engine::Ref<engine::SceneObject>& o) { return o.IsDestroyedOrPending(); });
}

PoolGroup PoolerBase::GetPoolDictionary(const std::vector<PoolWeightSettings>& poolData) {
  PoolGroup items;
  for (const PoolWeightSettings& entry : poolData) {
    std::string guid = entry.poolObjectRef.AssetGUID();
    bool listed = std::any_of(items.begin(), items.end(), [&](const auto& kv) { return kv.first == guid; });
    // Two entries for one asset with sizes 5 and 3 give one item of size 5. The second entry's
    // name is dropped too, so a lookup by it does not find this item.
    if (listed) continue;
    auto item = std::make_shared<PoolItem>();
    item->name = entry.name;
    item->assetReference = entry.poolObjectRef;
    item->initSize = entry.initialSize;
    items.emplace_back(std::move(guid), std::move(item));
  }
  return items;
}

std::shared_ptr<PoolItem> PoolerBase::GetPoolByGuid(std::string_view guid) const {
  // Groups are walked in insertion order, so an asset held by two groups resolves to the older one
  // until that group is removed.
  for (const auto& [groupName, group] : poolsDictionary)
    for (const auto& [key, item] : group)
      if (key == guid) return item;
  return nullptr;
}

std::shared_ptr<PoolItem> PoolerBase::GetPoolByName(std::string_view itemName) const {
  for (const auto& [groupName, group] : poolsDictionary)
    for (const auto& [key, item] : group)
      if (item->name == itemName) return item;
  return nullptr;
}

std::vector<std::pair<std::string, PoolGroup>>::iterator PoolerBase::FindGroup(std::string_view groupName) {
  return std::find_if(poolsDictionary.begin(), poolsDictionary.end(),
                      [&](const auto& kv) { return kv.first == groupName; });
}

engine::Task<engine::Ref<engine::SceneObject>> PoolerBase::CreateNewObject(engine::AssetReference reference,
                                                                           engine::Ref<engine::Transform> parent) {
  engine::AsyncHandle handle = engine::Addressables::InstantiateAsync(reference, parent.Get());
  // The lambda holds its own copy of the handle, as it is polled across frames.
  co_await engine::WaitUntil([handle] { return handle.IsDone(); });
  co_return handle.ResultAs<engine::SceneObject>();
}

engine::Task<engine::Ref<IPoolObject>> PoolerBase::SpawnInitAsync(engine::AssetReference assetReference,
                                                                  engine::Ref<engine::Transform> parent) {
  // Read before the reference is moved into CreateNewObject.
  std::string guid = assetReference.AssetGUID();
  engine::Ref<engine::SceneObject> made = co_await CreateNewObject(std::move(assetReference), std::move(parent));
  if (!made) co_return engine::Ref<IPoolObject>();
  engine::Ref<IPoolObject> poolObject = made->GetComponent<IPoolObject>();
  if (!poolObject) {
    // Prewarming it would call on nothing: the item stays, without this instance.
    engine::Log::Warning("Can't find IPoolObject on spawned object " + made->Name());
    Release(made);
    co_return engine::Ref<IPoolObject>();
  }
  poolObject->OnObjectSpawn(guid, [](engine::SceneObject& object) {
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    engine::Vector3 at{0, 0, -INIT_SPAWN_DISTANCE};
    if (camera) {
      engine::Transform& view = camera->GetTransform();
      // A camera at (0, 5, 0) looking along +z gives (0, 5, 100); without a main camera the point
      // is (0, 0, -100).
      at = view.Position() + view.Forward() * INIT_SPAWN_DISTANCE;
    }
    object.GetTransform().SetPosition(at);
  });
  // Must follow OnObjectSpawn: the reset it schedules leads to ReturnToThePool, which ignores an
  // object without an identifier.
  poolObject->OnPrewarmAndReset();
  co_return poolObject;
}

void PoolerBase::Release(const engine::Ref<engine::SceneObject>& instance) {
  if (instance) engine::Addressables::ReleaseInstance(instance.Get());
}

// Comparing squares avoids a root; the limit equals a length of 0.00001, so (0, 0, 0.001) already
// counts as a rotation.
bool PoolerBase::IsZero(const engine::Vector3& v) { return engine::SqrMagnitude(v) < 1e-10f; }
