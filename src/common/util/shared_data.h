#pragma once
// The run record that the bootstrapper registers for injection: whether the level was restarted,
// and the objects spawned in the current round by depth.

#include <vector>

#include "engine/base/object.h"
#include "engine/content/asset_reference.h"

struct SpawnedObject {
  int32_t zPosition = 0;
  engine::AssetReference reference;
};

class RoundData {
 public:
  void Reset() { spawnedObjects.clear(); }
  void AddSpawnedObject(int32_t zPosition, const engine::AssetReference& bossReference) {
    spawnedObjects.push_back({zPosition, bossReference});
  }
  /// The reference of the first object spawned at that depth, or null.
  const engine::AssetReference* GetObjectOn(int32_t zPosition) const {
    for (auto& o : spawnedObjects)
      if (o.zPosition == zPosition) return &o.reference;
    return nullptr;
  }
  std::vector<SpawnedObject> spawnedObjects;
};

class SharedData : public engine::Object {
 public:
  void Reset() {
    levelRestarted = false;
    roundData.Reset();
  }
  bool levelRestarted = false;
  RoundData roundData;
};
