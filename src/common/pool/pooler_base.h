#pragma once
// The common ground of the game's object pools: named groups of pool items, one item per pooled
// asset with the queue of its waiting instances, the container that parents them, and the steps
// every pool shares: making a new instance by address, and prewarming one (it shows for one frame
// at zero scale far in front of the camera, then parks itself in its queue). Groups and the items
// inside them keep the order in which they were added; lookups walk them in that order.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/pool/i_pool_object.h"
#include "common/pool/pool_data.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/base/ref.h"
#include "engine/content/addressables.h"
#include "engine/content/asset_reference.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

/// One pooled asset within a group: its template and the instances waiting for a spawn.
struct PoolItem {
  /// Empty for an item made on first use.
  std::string name;
  engine::AssetReference assetReference;
  /// Waiting (inactive) instances, oldest first.
  std::deque<engine::Ref<engine::SceneObject>> objectsQueue;
  int32_t initSize = 0;

  bool CanBeGot() const { return !objectsQueue.empty(); }
  bool CanBeAdded() const { return true; }
  bool Holds(const engine::SceneObject* object) const;
  /// Drops destroyed instances, and ones whose destruction is pending, keeping the others' order.
  void WeedOut();
};

/// The items of one group by asset identifier, in insertion order.
using PoolGroup = std::vector<std::pair<std::string, std::shared_ptr<PoolItem>>>;

class PoolerBase : public engine::Component {
 public:
  /// Distance in front of the main camera at which prewarmed instances appear.
  static constexpr float INIT_SPAWN_DISTANCE = 100;

  virtual void Init() = 0;
  virtual void AddToPool(const std::string& groupName, std::vector<PoolWeightSettings> poolData) = 0;
  virtual void RemoveFromPool(const std::string& groupName) = 0;

  /// The groups, by name in insertion order.
  const std::vector<std::pair<std::string, PoolGroup>>& PoolsDictionary() const { return poolsDictionary; }
  engine::Ref<engine::Transform> PoolContainer() const { return poolContainer; }

 protected:
  void OnCreate() override { Init(); }
  void OnEnable() override {}
  void OnDisable() override {}

  /// One item per entry in order; an entry whose asset is already listed is skipped (the first wins).
  static PoolGroup GetPoolDictionary(const std::vector<PoolWeightSettings>& poolData);
  /// The first item over all groups keyed by `guid`, or none.
  std::shared_ptr<PoolItem> GetPoolByGuid(std::string_view guid) const;
  /// The first item over all groups with that name, or none.
  std::shared_ptr<PoolItem> GetPoolByName(std::string_view itemName) const;
  std::vector<std::pair<std::string, PoolGroup>>::iterator FindGroup(std::string_view groupName);

  /// Instantiates the template under `parent` (keeping its local placement), tracked by the asset
  /// system; none when the load failed.
  static engine::Task<engine::Ref<engine::SceneObject>> CreateNewObject(engine::AssetReference reference,
                                                                        engine::Ref<engine::Transform> parent);
  /// The new instance's T, or none when it has none.
  template <class T>
  static engine::Task<engine::Ref<T>> CreateNewInstance(engine::AssetReference reference,
                                                        engine::Ref<engine::Transform> parent) {
    engine::Ref<engine::SceneObject> made = co_await CreateNewObject(std::move(reference), std::move(parent));
    co_return made ? made->GetComponent<T>() : engine::Ref<T>();
  }
  /// Makes one instance, places it in front of the main camera and starts its prewarm reset. An
  /// instance without an IPoolObject is released with a warning, and the result is none.
  static engine::Task<engine::Ref<IPoolObject>> SpawnInitAsync(engine::AssetReference assetReference,
                                                               engine::Ref<engine::Transform> parent);
  /// Gives an instance back to the asset system, which destroys it.
  static void Release(const engine::Ref<engine::SceneObject>& instance);
  /// Squared length below 1e-10.
  static bool IsZero(const engine::Vector3& v);

  engine::Ref<engine::Transform> poolContainer;
  std::vector<std::pair<std::string, PoolGroup>> poolsDictionary;
};
