/*
 * Numbers meshes and brings their arrays into step after a change.
 */
#include "engine/render/mesh.h"

#include <atomic>

namespace engine {

namespace {
// Atomic, so meshes made on different threads still get different ids.
std::atomic<uint64_t> g_nextMeshId{1};
}

Mesh::Mesh() : _id(g_nextMeshId++) {}
Mesh::Mesh(std::string n) : name(std::move(n)), _id(g_nextMeshId++) {}

void Mesh::RecalculateBounds() {
  _bounds = Bounds{};
  for (const Vector3& v : vertices) _bounds.Encapsulate(v);
}

bool Mesh::Finish() {
  size_t n = vertices.size();
  bool ok = triangles.size() % 3 == 0;
  for (uint32_t i : triangles)
    if (i >= n) ok = false;
  // Emptying everything keeps the loops below from reading past `vertices`; the version still
  // rises.
  if (!ok) {
    vertices.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    triangles.clear();
    n = 0;
  }
  if (normals.size() != n) {
    // Up is the fallback for vertices that no triangle uses. A vertex shared by several triangles
    // keeps the normal of the last one, since each triangle overwrites it.
    normals.assign(n, Vector3(0, 1, 0));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
      Vector3 a = vertices[triangles[t]], b = vertices[triangles[t + 1]], c = vertices[triangles[t + 2]];
      Vector3 nrm = glm::cross(b - a, c - a);
      if (SqrMagnitude(nrm) > 1e-20f) nrm = Normalized(nrm);
      for (int k = 0; k < 3; ++k) normals[triangles[t + k]] = nrm;
    }
  }
  if (colors.size() != n) colors.assign(n, Color::White());
  if (uv.size() != n) uv.assign(n, Vector2(0));
  RecalculateBounds();
  ++_version;
  return ok;
}

}  // namespace engine
