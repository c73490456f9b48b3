/*
 * Turns a named model, listed points or the object's own mesh renderer into the points of a convex
 * hull. HullPoints resolves the source on first use and caches it; the setters clear
 * _resolvedValid before they call ShapeChanged, so that the rebuild reads the new points.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_library.h"
#include "engine/scene/scene_object.h"

namespace engine {

void MeshCollider::Describe(Fields<MeshCollider>& f) {
  f.Edit("mesh", &MeshCollider::_mesh).Edit("points", &MeshCollider::_points);
}

void MeshCollider::SetMesh(const std::string& name) {
  _mesh = name;
  _resolvedValid = false;
  ShapeChanged();
}

void MeshCollider::SetPoints(std::vector<Vector3> points) {
  _points = std::move(points);
  _resolvedValid = false;
  ShapeChanged();
}

const std::vector<Vector3>& MeshCollider::HullPoints() const {
  if (_resolvedValid) return _resolved;
  _resolvedValid = true;
  _resolved.clear();
  std::shared_ptr<engine::Mesh> mesh;
  if (!_mesh.empty()) {
    mesh = ModelLibrary::Current().Find(_mesh, DebugName());
  } else if (_points.empty()) {
    if (auto renderer = GetComponent<MeshRenderer>()) mesh = renderer->GetMesh();
  }
  // A name that finds no model leaves the hull empty; the listed points do not stand in for it.
  if (mesh) {
    _resolved = mesh->vertices;
  } else if (_mesh.empty()) {
    _resolved = _points;
  }
  return _resolved;
}

ColliderShape MeshCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::ConvexHull;
  s.points = &HullPoints();
  return s;
}

}  // namespace engine
