/*
 * Keeps the render module in step with a renderer's life and looks. Enabling adds it, disabling or
 * destroying it removes it through the stored module pointer, and the setters report a change so
 * that the static batches are rebuilt.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& f) { f.Edit("materials", &Renderer::materials).Edit("static", &Renderer::isStatic); }

Renderer::~Renderer() {
  if (_module) _module->Remove(this);
}

Ref<Material> Renderer::SharedMaterial() const { return materials.empty() ? Ref<Material>() : materials.front(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (materials.empty()) materials.push_back(material);
  else materials.front() = material;
  StaticChanged();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> list) {
  materials = std::move(list);
  StaticChanged();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  bool had = HasPropertyBlock();
  _block = block;
  if (had != HasPropertyBlock() || isStatic) StaticChanged();
}

bool Renderer::IsInCullingMask(const Camera& camera) const {
  // Bit n of the mask stands for layer n: a mask of 5 (binary 101) holds layers 0 and 2. Masking
  // with 31 keeps the shift inside the 32 bits, as a longer one is undefined.
  return (static_cast<uint32_t>(camera.cullingMask) >> (Owner().Layer() & 31)) & 1u;
}

void Renderer::OnEnable() { RenderModule::Of(Engine::Current()).Add(this); }

void Renderer::OnDisable() {
  if (_module) _module->Remove(this);
}

void Renderer::StaticChanged() {
  if (_module && isStatic) _module->StaticSetChanged();
}

}  // namespace engine
