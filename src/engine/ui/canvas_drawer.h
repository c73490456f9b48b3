#pragma once
// Draws the canvases over the 3D of each drawn frame, into the same framebuffer: every graphic's
// quads in drawing order, their pictures packed into atlas pages, consecutive quads of one page in
// one draw call. Screen-overlay canvases map their pixels onto the game's viewport; world-space
// canvases go through their camera. Pictures are made when first drawn at a size and kept; the
// atlas starts afresh when it is full. Glowing quads (sparks) add their light in batches of their own. Another UI layer (the widgets) draws through a subclass of
// its own, handing over its elements' quads with the batching calls below.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/render_module.h"
#include "engine/ui/canvas_module.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/texture_atlas.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class CanvasModule;

/// One corner as the GPU gets it: clip-space position, atlas coordinates, colour.
struct UiGpuVertex {
  float clip[4];
  float uv[2];
  uint32_t rgba;
};

class CanvasDrawer : public OverlayDrawer {
 public:
  explicit CanvasDrawer(CanvasModule& canvases);
  ~CanvasDrawer() override;

  int DrawOverlay(unsigned framebuffer, Vector2Int drawable, const PixelRect& game) override;
  /// True when a screen-overlay graphic that fills the whole screen with opaque colour (a full-screen
  /// opaque image, under canvas groups that leave it whole) draws this frame. Nothing under it is
  /// drawn then: not the 3D, not the graphics before it.
  bool HidesGame() override;
  void ReleaseGraphics() override;

  /// Quads and draw calls of the last drawn frame.
  int LastQuads() const { return _lastQuads; }
  int LastDrawCalls() const { return _lastCalls; }

 protected:
  /// A drawer that draws no canvases, for another UI layer built on this one.
  CanvasDrawer();

  /// Starts a frame of quads (and starts the atlas afresh when it filled up last time).
  void BeginQuads();
  /// Adds the quads of one element: `toClip` maps its local space to clip space, `tint` multiplies
  /// every corner's colour and `alpha` its alpha; `keepDepth` keeps the clip depth (world space).
  void AddQuads(const UiMesh& mesh, const Matrix4& toClip, const Color& tint, float alpha, bool keepDepth);
  /// Draws the quads added since BeginQuads into the game's part of `framebuffer`; the draw calls.
  int DrawQuads(unsigned framebuffer, const PixelRect& game);

 private:
  struct Batch {
    int page;
    int firstQuad;
    int quads;
    bool additive;
    bool blend = true;  ///< off for the opaque cover, which hides what is under it
  };
  /// The region of a quad's picture, made on first use; invalid when it cannot be had.
  AtlasRegion Region(const UiSource& source);
  /// The height to rasterise a sprite at so that it fits on a page (its drawn height, or less).
  int FittingPixels(const UiSource& source) const;
  /// Pixels of a page that a picture leaves free: the white corner's shelf and the gaps.
  static constexpr int kPageMargin = 16;
  void EnsurePage(int page);
  void Upload(const AtlasRegion& r, const uint8_t* rgba);
  void UploadExtruded(const AtlasRegion& r, const RgbaImage& img);
  bool EnsureProgram();

  /// This frame's draw items and the last of them that hides the screen (-1: none), found once.
  void TakeItems();

  CanvasModule* _canvases = nullptr;
  std::vector<UiDrawItem> _items;
  int64_t _itemsFrame = -1;
  int _cover = -1;
  TextureAtlas _atlas;
  std::map<std::pair<std::string, int>, AtlasRegion> _sprites;
  std::map<uint64_t, AtlasRegion> _glyphs;
  std::vector<unsigned> _pages;
  unsigned _program = 0, _vao = 0, _vbo = 0, _ibo = 0;
  int _texUniform = -1;
  bool _failed = false;
  bool _clearNext = false;
  int _lastQuads = 0, _lastCalls = 0;
  int _quadCount = 0;
  bool _ready = false;  // the program and the first page are there for this frame's quads
  bool _opaque = false;  // the quads being added are known to be opaque: they draw without blending
  std::vector<UiGpuVertex> _vertices;
  std::vector<Batch> _batches;
  UiMesh _mesh;
};

}  // namespace engine
