#pragma once
// What the render module asks of OpenGL ES 3.0, kept behind plain types so that no GL header
// leaks out: meshes drawn by instances (their buffers cached by mesh id and version), the gradient
// sky, the sea, soft effect quads (particles and trails) and sprites. A GL context must be current
// for every call, from construction to destruction.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/host/graphics_context.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace engine {

class Mesh;
class Material;
class MaterialPropertyBlock;
class SeaSurface;

/// One corner of an effect quad: soft discs (particles) or soft-edged ribbons (trails).
struct EffectVertex {
  Vector3 position;
  Vector2 uv;       ///< the shape's coordinates: the disc's edge is where |2 uv - 1| reaches 1
  float softness;   ///< 0 hard, 1 soft
  uint32_t rgba;    ///< 8 bits a channel, red in the low byte
};

uint32_t PackColor(const Color& c);

/// How the edges of the 3D scene are smoothed. The canvas UI needs none: its pictures carry their
/// own soft edges.
enum class Antialiasing {
  None,
  /// Four samples a pixel, resolved into the frame: nearly free on a GPU.
  Multisample,
  /// One sample a pixel, then a pass around the meshes (where the hard edges are; the sky, the sea
  /// and the soft effects have none) that blends across the edges it finds by their contrast. A
  /// software rasteriser pays for every sample on the CPU, four of them more than twice the frame;
  /// this costs it a small part of one.
  EdgeBlend,
};

/// What suits the renderer that GL names (GL_RENDERER): Mesa's and Google's software rasterisers
/// get the edge blend, everything else multisampling.
Antialiasing PreferredAntialiasing(const std::string& glRenderer);

/// The camera and the light of one view.
struct GlView {
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 cameraPosition{0, 0, 0};
  PixelRect viewport;
  float time = 0;
  Vector3 sunDirection{0, -1, 0};
  Color sunColor = Color::Black();
  RenderSettingsState settings;
  Color zenith, horizon;
};

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  /// Compiles the shaders; false with the compiler's message in `error`.
  bool Init(std::string& error);

  /// `covered`: an overlay will paint over the whole game, so that its part of the frame need not
  /// be cleared first.
  void BeginFrame(unsigned framebuffer, Vector2Int drawable, const PixelRect& game, bool covered = false);
  /// The cameras of the frame draw between these two: into a target of the drawing's own when the
  /// antialiasing needs one, which EndScene then resolves into the frame's framebuffer.
  void BeginScene();
  void EndScene();
  void SetAntialiasing(Antialiasing mode) { _antialiasing = mode; }
  Antialiasing GetAntialiasing() const { return _antialiasing; }
  /// GL_RENDERER of the context.
  const std::string& RendererName() const { return _rendererName; }
  void BeginView(const GlView& view, CameraClearFlags flags, const Color& background);
  /// Draws `mesh` once for each world matrix, with the material's values under the block's.
  void DrawMesh(const Mesh& mesh, const std::vector<Matrix4>& worlds, const Material* material,
                const MaterialPropertyBlock* block);
  void DrawSea(const SeaSurface& sea, const Mesh& grid);
  void DrawSky();
  /// Quads of four corners each, in order.
  void DrawEffects(const std::vector<EffectVertex>& corners, bool additive);
  void DrawSprite(const std::string& sprite, int pixels, const EffectVertex corners[4], bool additive);
  /// Frees what meshes not drawn for a while held.
  void EndFrame();

  int DrawCalls() const { return _drawCalls; }
  int Triangles() const { return _triangles; }

 private:
  struct Program;
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    uint64_t version = 0;
    int64_t lastUsed = 0;
  };
  GpuMesh* Upload(const Mesh& mesh);
  unsigned Texture(const std::string& sprite, int pixels);
  void SetFrameUniforms(Program& p);
  bool EnsureSceneTarget();
  /// The edge blend smooths the screen rectangle of a mesh of `local` bounds placed at `world`.
  void NoteEdges(const Bounds& local, const Matrix4& world);
  void FreeSceneTarget();
  void Free();

  std::unique_ptr<Program> _mesh, _sky, _sea, _effect, _sprite, _edgeBlend;
  std::map<uint64_t, GpuMesh> _meshes;
  std::map<std::pair<std::string, int>, unsigned> _textures;
  unsigned _white = 0;
  unsigned _instanceBuffer = 0;
  unsigned _effectVao = 0, _effectVbo = 0, _quadIndices = 0;
  unsigned _skyVao = 0;
  GlView _view;
  // The frame being drawn, and the scene target that the antialiasing draws the cameras into.
  unsigned _frameBuffer = 0;
  Vector2Int _drawable{0, 0};
  PixelRect _game;
  Antialiasing _antialiasing = Antialiasing::Multisample;
  std::string _rendererName;
  struct SceneTarget {  // multisampled
    Vector2Int size{0, 0};
    unsigned fbo = 0, color = 0, depth = 0;
  } _target;
  bool _inTarget = false;
  bool _inScene = false;
  Matrix4 _viewProj{1.0f};
  std::vector<PixelRect> _edgeRects;  // where the meshes of this frame's scene lie on screen
  unsigned _edgeCopy = 0;             // what the edge blend reads: the regions it smooths
  Vector2Int _edgeCopySize{0, 0};
  int64_t _frame = 0;
  int64_t _viewSerial = 0;
  int _drawCalls = 0;
  int _triangles = 0;
  bool _ready = false;
};

}  // namespace engine
