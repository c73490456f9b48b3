#pragma once
// A triangle mesh that stays readable on the CPU: positions, normals, vertex colours, texture
// coordinates and triangle indices, with its bounds. Models built from recipes are flat-shaded:
// every triangle has its own three vertices with the face's normal and colour. Front faces wind
// clockwise as seen from outside, in the game's left-handed space. Each mesh carries a process-wide
// id and a version, so that what the GPU holds for it is found again and refreshed when it changes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace engine {

class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  /// Three indices per triangle.
  std::vector<uint32_t> triangles;

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
  const Bounds& GetBounds() const { return _bounds; }
  void RecalculateBounds();
  /// Fills missing normals, colours and texture coordinates (face normals, white, zero), checks the
  /// indices, recalculates the bounds and bumps the version. Call it after changing the arrays.
  /// Returns false (and empties the mesh) when an index points past the vertices.
  bool Finish();

  uint64_t Id() const { return _id; }
  uint64_t Version() const { return _version; }

 private:
  Bounds _bounds;
  uint64_t _id;
  uint64_t _version = 1;
};

}  // namespace engine
