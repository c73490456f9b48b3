#pragma once
// The physics settings of a game, read from content: gravity, whether queries see triggers, and
// the layer table, which names layers and says which pairs of them meet. A pair meets when either
// layer's row lists the other, so each pair needs naming once; a layer that no row names and that
// no row lists meets nothing. Without a settings asset every layer meets every other.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/data_asset.h"

namespace engine {

/// One row of the layer table.
struct PhysicsLayer {
  static void Describe(Fields<PhysicsLayer>& f);
  /// 0..31.
  int32_t index = 0;
  std::string name;
  /// Names of the layers that this one meets (itself included, when it should).
  std::vector<std::string> meets;
};

class PhysicsSettings : public DataAsset {
 public:
  static void Describe(Fields<PhysicsSettings>& f);

  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  std::vector<PhysicsLayer> layers;

  /// Bit b of entry a is set when layers a and b meet. A row with a bad index, and names that no
  /// row carries, are left out (OnLoaded reports them).
  std::array<uint32_t, 32> CollisionMasks() const;
  /// The layer of that name, or -1.
  int LayerIndex(std::string_view name) const;

  /// Reports every fault of the table as a content error naming file, line and field.
  void OnLoaded() override;
};

}  // namespace engine
