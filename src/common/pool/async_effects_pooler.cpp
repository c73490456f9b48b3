/*
 * Spawns an effect from the pool item that matches its asset, reusing a queued object or else
 * awaiting a new instance. Spawning finds the item by the asset's GUID and returning finds it by
 * the object's ElementID, so the two must agree for an object to reach its queue again. Objects
 * the item cannot take back are released.
 */
#include "common/pool/async_effects_pooler.h"

#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void AsyncEffectsPooler::AddToPool(const std::string&, std::vector<PoolWeightSettings>) {
  throw std::logic_error("AsyncEffectsPooler::AddToPool is not implemented");
}

void AsyncEffectsPooler::RemoveFromPool(const std::string&) {
  throw std::logic_error("AsyncEffectsPooler::RemoveFromPool is not implemented");
}

void AsyncEffectsPooler::PlayEffect(engine::AssetReference effectReference, engine::Vector3 position,
                                    engine::Vector3 rotation) {
  if (!effectReference.RuntimeKeyIsValid()) return;
  // The task is not awaited, so the caller gets no object and the effect may appear later.
  engine::Forget(*this, PlayEffectAsync(std::move(effectReference), position, rotation));
}

// The parameters are taken by value because the coroutine can suspend while an instance is
// created, after the caller's own variables are gone.
engine::Task<engine::Ref<IPoolObject>> AsyncEffectsPooler::PlayEffectAsync(engine::AssetReference effectReference,
                                                                           engine::Vector3 position,
                                                                           engine::Vector3 rotation) {
  std::string guid = effectReference.AssetGUID();
  // The shared pointer keeps the item alive across that wait.
  std::shared_ptr<PoolItem> item = GetPoolByGuid(guid);
  if (!item) co_return engine::Ref<IPoolObject>();
  engine::Ref<IPoolObject> poolObject;
  if (item->CanBeGot()) {
    engine::Ref<engine::SceneObject> object = item->objectsQueue.front();
    item->objectsQueue.pop_front();
    poolObject = object->GetComponent<IPoolObject>();
  } else {
    poolObject = co_await CreateNewInstance<IPoolObject>(item->assetReference, poolContainer);
  }
  if (!poolObject) co_return engine::Ref<IPoolObject>();
  // A zero rotation means the object keeps its own, so a rotation of exactly zero cannot be
  // requested.
  bool keepRotation = IsZero(rotation);
  poolObject->OnObjectSpawn(guid, [position, rotation, keepRotation](engine::SceneObject& object) {
    object.GetTransform().SetPosition(position);
    if (!keepRotation) object.GetTransform().SetRotation(engine::Euler(rotation));
  });
  co_return poolObject;
}

void AsyncEffectsPooler::ReturnToThePool(IPoolObject& poolObject) {
  engine::Ref<engine::SceneObject> object = poolObject.SceneObject();
  // Without an id there is no item to look for; the object is left as it is, neither queued nor
  // released.
  if (poolObject.ElementID().empty()) {
    engine::Log::Warning("Element " + (object ? object->Name() : std::string("(none)")) + " not in pool");
    return;
  }
  std::shared_ptr<PoolItem> item = GetPoolByGuid(poolObject.ElementID());
  if (!item || !item->CanBeAdded()) {
    Release(object);
    return;
  }
  item->objectsQueue.push_back(object);
}
