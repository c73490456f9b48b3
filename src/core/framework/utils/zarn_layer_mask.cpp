/*
 * Converts between layer numbers, layer names and bit masks. The name lookups go through one
 * physics settings asset, fetched anew on each call; without it no name resolves and no mask
 * yields names.
 */
#include "core/framework/utils/zarn_layer_mask.h"

#include "engine/content/content.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/engine.h"

namespace Zarnhold::Utils {

namespace {
const engine::PhysicsSettings* Settings() {
  auto all = engine::Engine::Current().GetContent().AssetsOf<engine::PhysicsSettings>();
  return all.empty() ? nullptr : all.front().Get();
}
}  // namespace

int32_t ZarnLayerMask::FromLayers(std::initializer_list<int> aLayers) {
  // Built unsigned so that layer 31 can set the top bit. Layers 0 and 3 give 1 | 8 = 9, and a
  // repeated layer changes nothing.
  uint32_t mask = 0;
  for (int layer : aLayers)
    if (layer >= 0 && layer < 32) mask |= 1u << layer;
  return static_cast<int32_t>(mask);
}

int32_t ZarnLayerMask::FromNames(const std::vector<std::string>& aNames) {
  uint32_t mask = 0;
  for (const std::string& name : aNames) {
    int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

int ZarnLayerMask::NameToLayer(std::string_view aName) {
  const engine::PhysicsSettings* s = Settings();
  return s ? s->LayerIndex(aName) : -1;
}

std::string ZarnLayerMask::LayerToName(int aLayer) {
  if (const engine::PhysicsSettings* s = Settings())
    for (const engine::PhysicsLayer& row : s->layers)
      if (row.index == aLayer) return row.name;
  return {};
}

std::vector<std::string> ZarnLayerMask::Names(int32_t aMask) {
  std::vector<std::string> out;
  for (int layer = 0; layer < 32; ++layer) {
    if (!Contains(aMask, layer)) continue;
    std::string name = LayerToName(layer);
    // Set bits without a named row are dropped, so the result can be shorter than the number of
    // layers in the mask.
    if (!name.empty()) out.push_back(std::move(name));
  }
  return out;
}

}  // namespace Zarnhold::Utils
