#pragma once
// Draws a mesh with its materials where its object is. The mesh is named in content by model
// ("fighter/body", from the recipes in content/models) or handed over by code; it stays readable on
// the CPU for whoever needs its triangles.

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& f);
  Kind GetKind() const override { return Kind::Mesh; }

  /// The model's name in the model library.
  std::string mesh;

  /// The mesh, found by name on first use; none when the name is empty or unknown.
  std::shared_ptr<Mesh> GetMesh() const;
  /// Uses a mesh made by code; it joins the model library under its name, so copies find it too.
  void SetMesh(std::shared_ptr<Mesh> m);
  void SetMesh(const std::string& name);
  Bounds WorldBounds() const override;

 protected:
  /// Finds the mesh at once, so that a wrong name is reported when the object appears, drawn or not.
  void OnEnable() override;

 private:
  mutable std::shared_ptr<Mesh> _resolved;
  mutable std::string _resolvedName;
};

}  // namespace engine
