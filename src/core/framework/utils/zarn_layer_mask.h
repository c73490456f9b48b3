#pragma once
// The framework's physics layer masks: a mask of layer numbers or of layer names (the names of the
// physics settings' layer table), their union, inverse and membership, and the names a mask holds.
// Bit n of a mask stands for layer n (0..31).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Zarnhold::Utils {

class ZarnLayerMask {
 public:
  static constexpr int32_t Nothing = 0;
  static constexpr int32_t Everything = -1;

  /// Layers outside 0..31 are left out.
  static int32_t FromLayers(std::initializer_list<int> aLayers);
  /// Names that the layer table lacks are left out.
  static int32_t FromNames(const std::vector<std::string>& aNames);
  static int32_t Combine(int32_t aA, int32_t aB) { return aA | aB; }
  static int32_t Invert(int32_t aMask) { return ~aMask; }
  static bool Contains(int32_t aMask, int aLayer) {
    return aLayer >= 0 && aLayer < 32 && ((static_cast<uint32_t>(aMask) >> aLayer) & 1u) != 0;
  }
  /// The layer of that name in the physics settings, or -1.
  static int NameToLayer(std::string_view aName);
  /// The name of a layer, or "" when the table does not name it.
  static std::string LayerToName(int aLayer);
  /// The names of the mask's layers that the table names, lowest layer first.
  static std::vector<std::string> Names(int32_t aMask);
};

}  // namespace Zarnhold::Utils
