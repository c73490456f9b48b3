#pragma once
// The sea: an endless water surface at its object's height, with moving faceted waves that catch
// glints of the sun. It follows whichever camera draws it, so it never ends; the fog hides its far
// edge. `flow` slides the waves past (a backdrop that stays in place still feels the speed).

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

class SeaSurface : public Renderer {
 public:
  static void Describe(Fields<SeaSurface>& f);
  Kind GetKind() const override { return Kind::Sea; }

  Color deepColor{0.05f, 0.33f, 0.55f, 1};
  Color crestColor{0.22f, 0.62f, 0.78f, 1};
  float waveHeight = 0.8f;    ///< metres from trough to crest of the largest wave
  float waveLength = 18;      ///< metres, of the largest wave
  float waveSpeed = 1;        ///< 1: as deep water waves run
  float glint = 1;            ///< strength of the sun's reflection
  Vector3 flow{0, 0, 0};      ///< metres per second the water slides past
  float calmDistance = 450;   ///< waves flatten out towards this distance from the camera

  /// Height of the water at a world point at `time` seconds (what the waves draw, before calming).
  float HeightAt(float x, float z, float time) const;
  /// The grid that is drawn around the camera (positions only, metres from its centre).
  const std::shared_ptr<Mesh>& Grid() const;
  /// A square block of the grid's cells: its triangles are `indexCount` indices from `firstIndex`
  /// in the grid, and it spans `min` to `max` on x and z around the grid's centre. The drawing
  /// leaves out the blocks that the camera does not see.
  struct GridBlock {
    int firstIndex = 0, indexCount = 0;
    Vector2 min{0, 0}, max{0, 0};
  };
  static const std::vector<GridBlock>& GridBlocks();
  /// How far a wave reaches above or below the still water, in metres.
  float WaveReach() const;
  /// Spacing of the grid's finest cells: the camera's position is snapped to it.
  static constexpr float kCellSize = 3;
};

}  // namespace engine
