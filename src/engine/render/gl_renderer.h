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

  void BeginFrame(unsigned framebuffer, Vector2Int drawable, const PixelRect& game);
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
  void Free();

  std::unique_ptr<Program> _mesh, _sky, _sea, _effect, _sprite;
  std::map<uint64_t, GpuMesh> _meshes;
  std::map<std::pair<std::string, int>, unsigned> _textures;
  unsigned _white = 0;
  unsigned _instanceBuffer = 0;
  unsigned _effectVao = 0, _effectVbo = 0, _quadIndices = 0;
  unsigned _skyVao = 0;
  GlView _view;
  int64_t _frame = 0;
  int64_t _viewSerial = 0;
  int _drawCalls = 0;
  int _triangles = 0;
  bool _ready = false;
};

}  // namespace engine
