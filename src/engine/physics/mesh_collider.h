#pragma once
// A convex collider wrapped around a model's vertices or around points listed in content: the
// outline of a ship, a rock or an odd-shaped piece. It is always convex (the hull of the points).
// The model is named like a mesh renderer's; with neither a model nor points it takes the mesh of
// the object's mesh renderer.

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& f);

  /// The model's name in the model library ("fighter/body"); empty for none.
  const std::string& Mesh() const { return _mesh; }
  void SetMesh(const std::string& name);
  /// Points in the object's space; used when no model is named.
  const std::vector<Vector3>& Points() const { return _points; }
  void SetPoints(std::vector<Vector3> points);

  ColliderShape Shape() const override;

 private:
  /// The points of the hull, resolved once per change.
  const std::vector<Vector3>& HullPoints() const;

  std::string _mesh;
  std::vector<Vector3> _points;
  mutable std::vector<Vector3> _resolved;
  mutable bool _resolvedValid = false;
};

}  // namespace engine
