/*
 * Runs one coroutine per requested pickup, so spawns and waits overlap instead of queueing. Each
 * coroutine spawns an object, waits, then starts the item's hop and its collection, and the item's
 * completion callback reports back here.
 */
#include "gameplay/effects/drop_item_spawner.h"

#include "common/pool/async_pooler.h"
#include "common/util/common_extensions.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"
#include "engine/scene/scene_object.h"
#include "gameplay/effects/drop_item.h"

void DropItemSpawner::Describe(engine::Fields<DropItemSpawner>& f) {
  f.Edit("dropItemReferenceName", &DropItemSpawner::dropItemReferenceName)
      .Edit("dropDelayRange", &DropItemSpawner::dropDelayRange)
      .Inject(&DropItemSpawner::_asyncPooler);
}

void DropItemSpawner::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

void DropItemSpawner::Drop(engine::Vector3 dropPosition, int count, engine::Ref<engine::Transform> collectTarget,
                           engine::Vector3 collectOffset, std::function<void()> callback, float dropRange,
                           float collectDelay) {
  // Shared by all pickups of this spawner: those still in flight from an earlier drop will run the
  // new callback.
  _callback = std::move(callback);
  for (int i = 0; i < count; ++i)
    StartRoutine(DropOne(dropPosition, collectTarget, collectOffset, dropRange, collectDelay));
}

engine::Task<> DropItemSpawner::DropOne(engine::Vector3 dropPosition, engine::Ref<engine::Transform> collectTarget,
                                        engine::Vector3 collectOffset, float dropRange, float collectDelay) {
  engine::Ref<IPoolObject> spawned = co_await _asyncPooler->SpawnAsync(dropItemReferenceName, dropPosition);
  // A failed spawn, or an object without a DropItem, ends quietly and reports nothing. If one of
  // five fails this way, at most four completions follow.
  if (!spawned) co_return;
  engine::Ref<engine::SceneObject> object = spawned->SceneObject();
  engine::Ref<DropItem> item = object ? object->GetComponent<DropItem>() : engine::Ref<DropItem>();
  if (!item) co_return;
  co_await engine::Seconds(CommonExtensions::GetRandom(dropDelayRange));
  // Checked again because the item may have gone away during the wait.
  if (!item) co_return;
  item->Drop(dropRange);
  engine::Ref<DropItemSpawner> self(this);
  // Called right after the hop starts, so collectDelay counts from the start of the hop, not from
  // the landing.
  item->Collect(collectDelay, collectTarget, collectOffset, [self] {
    if (!self) return;
    self->EventCollectComplete.Raise();
    if (self->_callback) self->_callback();
  });
}
