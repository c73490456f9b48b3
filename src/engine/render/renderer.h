#pragma once
// The base of everything that draws: mesh, sprite and trail renderers and the sea. A renderer
// lists its materials (mesh part i uses material i), may carry a property block that overrides
// their values for this renderer alone, and is drawn by every camera whose culling mask holds its
// object's layer. A renderer marked static promises never to move: the drawing merges the static
// renderers that share a material into one buffer. It joins the drawing while it is enabled.

#include <vector>

#include "engine/base/ref.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/component.h"

namespace engine {

class RenderModule;
class Camera;

class Renderer : public Component {
 public:
  enum class Kind { Mesh, Sprite, Trail, Sea, Clouds };

  static void Describe(Fields<Renderer>& f);
  ~Renderer() override;

  virtual Kind GetKind() const = 0;

  std::vector<Ref<Material>> materials;
  /// Never moves, turns or changes its mesh once enabled (islands, buildings): batched.
  bool isStatic = false;

  /// The first material, or none.
  Ref<Material> SharedMaterial() const;
  void SetSharedMaterial(Ref<Material> material);
  const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
  void SetSharedMaterials(std::vector<Ref<Material>> list);

  /// Copies this renderer's block into `out` (an empty block when it has none).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
  /// An empty block removes the override.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  bool HasPropertyBlock() const { return !_block.IsEmpty(); }
  const MaterialPropertyBlock& PropertyBlock() const { return _block; }

  /// What the renderer covers in the world; empty when it has nothing to draw.
  virtual Bounds WorldBounds() const { return {}; }
  /// True when `camera`'s culling mask holds this renderer's layer.
  bool IsInCullingMask(const Camera& camera) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Tells the drawing that a static renderer changed what it draws.
  void StaticChanged();

 private:
  friend class RenderModule;
  MaterialPropertyBlock _block;
  RenderModule* _module = nullptr;
  int _slot = -1;
};

}  // namespace engine
