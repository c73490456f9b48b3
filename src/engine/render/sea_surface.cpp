#include "engine/render/sea_surface.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

/// The six waves, as (direction x, direction z, share of the length, share of the height).
constexpr float kWaves[6][4] = {
    {0.94f, 0.34f, 1.00f, 0.40f},
    {-0.45f, 0.89f, 0.71f, 0.25f},
    {0.36f, -0.93f, 0.53f, 0.16f},
    {-0.87f, -0.49f, 0.39f, 0.10f},
    {0.70f, 0.71f, 0.27f, 0.06f},
    {-0.17f, 0.98f, 0.19f, 0.04f},
};

struct SeaGrid {
  std::shared_ptr<Mesh> mesh;
  std::vector<SeaSurface::GridBlock> blocks;
};

SeaGrid MakeGrid() {
  // A tensor grid whose cells grow away from the centre: fine where the camera looks down, coarse
  // under the fog, and without T-junctions between the two.
  std::vector<float> ticks{0};
  float step = SeaSurface::kCellSize, at = 0;
  for (int i = 0; i < 72; ++i) {
    at += step;
    ticks.push_back(at);
    if (i >= 16) step *= 1.085f;
  }
  std::vector<float> axis;
  for (size_t i = ticks.size(); i-- > 1;) axis.push_back(-ticks[i]);
  for (float t : ticks) axis.push_back(t);
  SeaGrid grid;
  grid.mesh = std::make_shared<Mesh>("engine/sea_grid");
  Mesh& mesh = *grid.mesh;
  size_t n = axis.size();
  for (size_t j = 0; j < n; ++j)
    for (size_t i = 0; i < n; ++i) mesh.vertices.emplace_back(axis[i], 0, axis[j]);
  // The triangles go block by block, so that each block is one run of indices.
  constexpr size_t kBlockCells = 16;
  size_t cells = n - 1;
  for (size_t bj = 0; bj < cells; bj += kBlockCells) {
    for (size_t bi = 0; bi < cells; bi += kBlockCells) {
      size_t ej = std::min(cells, bj + kBlockCells), ei = std::min(cells, bi + kBlockCells);
      SeaSurface::GridBlock block;
      block.firstIndex = static_cast<int>(mesh.triangles.size());
      for (size_t j = bj; j < ej; ++j) {
        for (size_t i = bi; i < ei; ++i) {
          auto a = static_cast<uint32_t>(j * n + i), b = a + 1, c = static_cast<uint32_t>(a + n), d = c + 1;
          // Clockwise seen from above (+y) in the left-handed space: a, c, d and a, d, b.
          mesh.triangles.insert(mesh.triangles.end(), {a, c, d, a, d, b});
        }
      }
      block.indexCount = static_cast<int>(mesh.triangles.size()) - block.firstIndex;
      block.min = {axis[bi], axis[bj]};
      block.max = {axis[ei], axis[ej]};
      grid.blocks.push_back(block);
    }
  }
  mesh.normals.assign(mesh.vertices.size(), Vec3::up);
  mesh.Finish();
  return grid;
}

const SeaGrid& TheGrid() {
  static const SeaGrid grid = MakeGrid();
  return grid;
}

}  // namespace

void SeaSurface::Describe(Fields<SeaSurface>& f) {
  f.Edit("deepColor", &SeaSurface::deepColor)
      .Edit("crestColor", &SeaSurface::crestColor)
      .Edit("waveHeight", &SeaSurface::waveHeight)
      .Edit("waveLength", &SeaSurface::waveLength)
      .Edit("waveSpeed", &SeaSurface::waveSpeed)
      .Edit("glint", &SeaSurface::glint)
      .Edit("flow", &SeaSurface::flow)
      .Edit("calmDistance", &SeaSurface::calmDistance);
}

float SeaSurface::HeightAt(float x, float z, float time) const {
  float y = GetTransform().Position().y;
  for (const auto& w : kWaves) {
    float length = std::max(0.5f, waveLength * w[2]);
    float k = 2 * kPi / length;
    float omega = std::sqrt(9.81f * k) * waveSpeed;
    float px = x - flow.x * time, pz = z - flow.z * time;
    y += 0.5f * waveHeight * w[3] * std::sin(k * (w[0] * px + w[1] * pz) - omega * time);
  }
  return y;
}

const std::shared_ptr<Mesh>& SeaSurface::Grid() const { return TheGrid().mesh; }

const std::vector<SeaSurface::GridBlock>& SeaSurface::GridBlocks() { return TheGrid().blocks; }

float SeaSurface::WaveReach() const {
  float share = 0;
  for (const auto& w : kWaves) share += w[3];
  return 0.5f * std::abs(waveHeight) * share;
}

}  // namespace engine
