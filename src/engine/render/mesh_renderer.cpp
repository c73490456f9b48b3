/*
 * Turns the name in `mesh` into a shared mesh from the current model library and caches it with
 * the name it was found under. Both SetMesh forms keep name and cache in step and then call
 * StaticChanged.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/model_library.h"
#include "engine/scene/scene_object.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& f) { f.Edit("mesh", &MeshRenderer::mesh); }

std::shared_ptr<Mesh> MeshRenderer::GetMesh() const {
  if (mesh.empty()) return nullptr;
  // Writing `mesh` directly is noticed by the name comparison. A failed search leaves `_resolved`
  // null, so the library is asked again on the next call and a mesh added later is found.
  if (!_resolved || _resolvedName != mesh) {
    _resolvedName = mesh;
    _resolved = ModelLibrary::Current().Find(mesh, DebugName());
  }
  return _resolved;
}

void MeshRenderer::OnEnable() {
  GetMesh();
  Renderer::OnEnable();
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> m) {
  if (!m) {
    mesh.clear();
    _resolved.reset();
  } else {
    // The process-wide id keeps generated names apart.
    if (m->name.empty()) m->name = "code/mesh" + std::to_string(m->Id());
    ModelLibrary& lib = ModelLibrary::Current();
    // Add replaces whatever else held this name.
    if (lib.Get(m->name) != m) lib.Add(m->name, m);
    mesh = m->name;
    _resolved = m;
    _resolvedName = mesh;
  }
  StaticChanged();
}

void MeshRenderer::SetMesh(const std::string& name) {
  mesh = name;
  _resolved.reset();
  StaticChanged();
}

Bounds MeshRenderer::WorldBounds() const {
  auto m = GetMesh();
  if (!m) return {};
  return m->GetBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
