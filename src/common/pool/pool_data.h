#pragma once
// A scene's list of pooled assets: for each, the name gameplay spawns it by, its template by
// address and how many instances the pool makes in advance. A level's pool group reads one or more
// of these when the level loads.

#include <string>
#include <vector>

#include "engine/base/types.h"
#include "engine/content/asset_reference.h"
#include "engine/content/data_asset.h"

struct PoolWeightSettings {
  static void Describe(engine::Fields<PoolWeightSettings>& f) {
    f.Edit("name", &PoolWeightSettings::name)
        .Edit("poolObjectRef", &PoolWeightSettings::poolObjectRef)
        .Edit("initialSize", &PoolWeightSettings::initialSize);
  }

  std::string name;
  /// The template; its asset identifier keys the queue.
  engine::AssetReference poolObjectRef;
  int32_t initialSize = 0;
};

class PoolData : public engine::DataAsset {
 public:
  static void Describe(engine::Fields<PoolData>& f) { f.Edit("spawnedObjects", &PoolData::spawnedObjects); }

  std::vector<PoolWeightSettings> spawnedObjects;
};
