#pragma once
// A second pool on the same base, meant for one-shot effects and never finished: it cannot take
// groups (adding or removing one is refused), so it never holds an item and its effects play
// nothing. The game uses AsyncPooler for every effect.

#include <stdexcept>
#include <string>
#include <vector>

#include "common/pool/pooler_base.h"

class AsyncEffectsPooler : public PoolerBase {
 public:
  void Init() override {}
  /// Not implemented: throws std::logic_error.
  void AddToPool(const std::string& groupName, std::vector<PoolWeightSettings> poolData) override;
  /// Not implemented: throws std::logic_error.
  void RemoveFromPool(const std::string& groupName) override;

  /// Starts the effect's spawn; nothing for a missing reference.
  void PlayEffect(engine::AssetReference effectReference, engine::Vector3 position,
                  engine::Vector3 rotation = engine::Vector3(0));
  /// Nothing when no item holds the asset.
  engine::Task<engine::Ref<IPoolObject>> PlayEffectAsync(engine::AssetReference effectReference,
                                                         engine::Vector3 position, engine::Vector3 rotation);
  void ReturnToThePool(IPoolObject& poolObject);
};
