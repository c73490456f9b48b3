/*
 * Ties a pool group to the life of a scene component: creation injects the pooler and hands it the
 * objects of each pool data entry, destruction removes the group again. Both ends use
 * poolGroupName as the key, so it must not change in between.
 */
#include "common/pool/update_pool.h"

#include "common/pool/async_pooler.h"
#include "common/pool/pool_data.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

void UpdatePool::Describe(engine::Fields<UpdatePool>& f) {
  f.Edit("poolGroupName", &UpdatePool::poolGroupName)
      .Edit("poolData", &UpdatePool::poolData)
      .Inject(&UpdatePool::_asyncPooler);
}

void UpdatePool::OnCreate() {
  try {
    Zarnhold::Inject::ZarnInject::InjectMono(this);
  } catch (const Zarnhold::Inject::InjectError&) {
    // A failed injection ends as an empty reference, the state in which OnDestroy also does
    // nothing.
    _asyncPooler.Reset();
  }
  if (!_asyncPooler) {
    engine::Log::Info("UpdatePool on `" + Owner().Path() + "` finds no AsyncPooler: the pool group `" + poolGroupName +
                      "` is not made (the boot scene needs an AsyncPooler)");
    return;
  }
  // Side by side: the first to finish registers the group, the others add to it.
  for (const auto& data : poolData)
    if (data) _asyncPooler->AddToPool(poolGroupName, data->spawnedObjects);
}

void UpdatePool::OnDestroy() {
  if (_asyncPooler) _asyncPooler->RemoveFromPool(poolGroupName);
}
