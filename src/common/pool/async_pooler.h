#pragma once
// The pool of gameplay objects (bullets, missiles, impact effects, splashes), a component of the
// boot scene that lives for the whole run. A level's pool group prewarms its assets when the level
// loads and is removed when it unloads; objects are spawned by the name their group gives them or
// by their asset reference (an asset that no group holds gets an item in the group "default" on
// first use), at a position or attached to a target, and come back when they reset themselves.
// Every spawn may take frames: an empty queue makes a new instance by address.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/pool/pooler_base.h"

/// A spawn on a target found an instance without an IPoolObject; it reaches the awaiting caller.
class PoolObjectMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AsyncPooler : public PoolerBase {
 public:
  static constexpr const char* DEFAULT_POOL_GROUP_NAME = "default";
  static constexpr bool SHOW_FULL_LOG = false;

  // ---- by name (the gameplay's way) ----
  engine::Task<engine::Ref<IPoolObject>> SpawnAsync(const std::string& referenceName, engine::Vector3 position);
  engine::Task<engine::Ref<IPoolObject>> SpawnAsync(const std::string& referenceName,
                                                    engine::Ref<engine::Transform> target,
                                                    engine::Vector3 offset = engine::Vector3(0));
  void Spawn(const std::string& referenceName, engine::Vector3 position);
  void Spawn(const std::string& referenceName, engine::Ref<engine::Transform> target,
             engine::Vector3 offset = engine::Vector3(0));

  // ---- by asset reference ----
  engine::Task<engine::Ref<IPoolObject>> SpawnAsync(engine::AssetReference objectReference, engine::Vector3 position);
  /// `rotation` in Euler degrees; a zero rotation keeps a reused object's last rotation.
  engine::Task<engine::Ref<IPoolObject>> SpawnAsync(engine::AssetReference objectReference, engine::Vector3 position,
                                                    engine::Vector3 rotation);
  engine::Task<engine::Ref<IPoolObject>> SpawnAsync(engine::AssetReference objectReference, engine::Vector3 position,
                                                    engine::Quaternion rotation);
  engine::Task<engine::Ref<IPoolObject>> SpawnAsync(engine::AssetReference objectReference,
                                                    engine::Ref<engine::Transform> target);
  /// Parents the object to `target` at the local `offset` with no local rotation.
  engine::Task<engine::Ref<IPoolObject>> SpawnAsync(engine::AssetReference objectReference,
                                                    engine::Ref<engine::Transform> target, engine::Vector3 offset);
  void Spawn(engine::AssetReference objectReference, engine::Vector3 position);
  /// `direction` is the Euler rotation in degrees.
  void Spawn(engine::AssetReference objectReference, engine::Vector3 position, engine::Vector3 direction);
  void Spawn(engine::AssetReference objectReference, engine::Ref<engine::Transform> target,
             engine::Vector3 offset = engine::Vector3(0));
  /// Starts `count` spawns at once and gives their results in start order.
  engine::Task<std::vector<engine::Ref<IPoolObject>>> SpawnAsyncAll(engine::AssetReference objectReference,
                                                                    engine::Vector3 position, int count);

  /// The template that an item of this name holds; logs "Reference <name> not found in pool" and
  /// gives an empty reference when no item has the name.
  engine::AssetReference GetReference(const std::string& referenceName) const;

  // ---- management ----
  /// Makes the container "Async Pool".
  void Init() override;
  /// Prewarms the group's assets and then registers them as the group `groupName` (adding them to
  /// it when it exists); not awaited. Name lookups of these assets fail until then.
  void AddToPool(const std::string& groupName, std::vector<PoolWeightSettings> poolData) override;
  /// Resets every pooled object under the container, releases the group's waiting objects and
  /// forgets the group.
  void RemoveFromPool(const std::string& groupName) override;
  /// Queues a reset object in its item, or releases it when no item holds its asset or when it is
  /// already queued.
  void ReturnToThePool(IPoolObject& poolObject);

 private:
  engine::Task<> AddToPoolAsync(std::string groupName, std::vector<PoolWeightSettings> poolData);
  /// The item of the reference's asset, made in the group "default" when no group holds it.
  std::shared_ptr<PoolItem> ItemFor(const engine::AssetReference& reference);
  uint64_t Removals(const std::string& groupName) const;

  /// How often each group name was removed: a prewarm that outlives a removal of its group
  /// registers nothing.
  std::map<std::string, uint64_t, std::less<>> _removals;
};
