#pragma once
// The drawing of a run: it knows every enabled camera, renderer, sun and particle system, keeps the
// current render settings, records trails after the late update, and draws each frame into the
// graphics context that the host attaches (a window, or an offscreen target for pictures). Without
// a context it draws nothing and costs nothing, while cameras and their maths work as ever.
// Static renderers are merged by material and layer into one buffer each; the rest draw one by
// one, opaque first, then the sky, then what is see-through from back to front.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/host/graphics_context.h"
#include "engine/render/bounds.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/engine.h"

namespace engine {

class Camera;
class Renderer;
class Light;
class Mesh;
class Material;
class GraphicsContext;
class GlRenderer;

/// Something drawn over the 3D of every drawn frame, after all cameras, into the same framebuffer
/// (the canvas UI). It is called with the context current and the game's viewport set.
class RenderModule;
class OverlayDrawer {
 public:
  virtual ~OverlayDrawer() = default;
  /// Draws over the frame; returns the draw calls it made. `game` is the game's part of the
  /// drawable, in pixels from the bottom left.
  virtual int DrawOverlay(unsigned framebuffer, Vector2Int drawable, const PixelRect& game) = 0;
  /// Asked before the cameras draw: true when this frame's overlay will hide the whole of the game's
  /// viewport behind something opaque (a loading screen), so that what lies below it (every camera,
  /// and the overlays of a lower order) need not be drawn.
  virtual bool HidesGame() { return false; }
  /// The context is about to be detached or replaced: free what the GPU holds (it is current).
  virtual void ReleaseGraphics() {}
  /// The module that draws this overlay; cleared when it is removed or the module goes first.
  RenderModule* overlayHost = nullptr;
};

/// What drawing cost in the last frame that was drawn.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  /// The cameras that drew (not those hidden under an opaque overlay).
  int cameras = 0;
};

class RenderModule : public EngineModule {
 public:
  /// The module of `engine`, added on first use.
  static RenderModule& Of(Engine& engine);

  RenderModule();
  ~RenderModule() override;

  /// Draws into `context` from now on (null: stops drawing and frees what the GPU held). The
  /// context must outlive the attachment; attaching makes it current and compiles the shaders.
  /// Returns false (with the reason logged) when the context cannot draw.
  bool AttachGraphics(GraphicsContext* context);
  GraphicsContext* Graphics() const { return _graphics; }
  bool CanDraw() const { return _graphics && _gl; }

  /// How the 3D's edges are smoothed: by default what suits the context's renderer (see
  /// PreferredAntialiasing); setting it holds for this and later contexts.
  void SetAntialiasing(Antialiasing mode);
  /// What the attached context draws with (what it would, with none attached).
  Antialiasing CurrentAntialiasing() const;

  Camera* MainCamera() const;
  /// Enabled cameras in the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return _cameras; }
  Light* Sun() const { return _lights.empty() ? nullptr : _lights.front(); }
  RenderSettingsState& Settings() { return _settings; }
  /// Randomness of the visual effects (particles, clouds): apart from the game's own random source,
  /// so that looks never change what the game draws from it. Seeded from the run's seed.
  Random& EffectsRandom() { return _effectsRandom; }

  /// Overlays draw in increasing `order` (then in the order added) after the cameras. A drawer that
  /// dies first removes itself (see OverlayDrawer::overlayHost).
  void AddOverlay(OverlayDrawer* drawer, int order = 0);
  void RemoveOverlay(OverlayDrawer* drawer);

  /// The renderers that `camera` would draw this frame: in its culling mask and inside its view.
  std::vector<Renderer*> VisibleRenderers(const Camera& camera) const;

  const FrameStats& LastFrame() const { return _last; }
  int MaxDrawCalls() const { return _maxDrawCalls; }
  int64_t FramesDrawn() const { return _framesDrawn; }

  // Called by the components as they are enabled, disabled and destroyed.
  void Add(Renderer* r);
  void Remove(Renderer* r);
  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Light* l);
  void Remove(Light* l);
  void StaticSetChanged() { _staticDirty = true; }

  void AfterLateUpdate() override;
  void Draw() override;

 private:
  struct StaticBatch {
    const Material* material = nullptr;
    int layer = 0;
    std::shared_ptr<Mesh> mesh;
  };
  void RebuildStaticBatches();
  void DrawCamera(Camera& camera);
  bool IsBatched(const Renderer& r) const;

  GraphicsContext* _graphics = nullptr;
  std::unique_ptr<GlRenderer> _gl;
  std::optional<Antialiasing> _antialiasing;
  std::vector<Renderer*> _renderers;
  std::vector<Camera*> _cameras;
  std::vector<Light*> _lights;
  std::vector<std::pair<int, OverlayDrawer*>> _overlays;
  RenderSettingsState _settings;
  std::vector<StaticBatch> _staticBatches;
  bool _staticDirty = true;
  Random _effectsRandom;
  FrameStats _last;
  int _maxDrawCalls = 0;
  int64_t _framesDrawn = 0;
};

}  // namespace engine
