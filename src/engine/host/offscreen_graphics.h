#pragma once
// Pictures with no display: an OpenGL ES 3.0 context on SDL's offscreen driver (EGL underneath)
// drawing into a framebuffer of its own (multisampled and resolved for reading when asked; the
// drawing smooths the 3D's edges by itself, as it does in the window).
// It draws a frame only when one is asked for, so that a playtest pays for the pictures it takes
// and not for the frames between them.

#include <memory>
#include <string>

#include "engine/host/graphics_context.h"

struct SDL_Window;

namespace engine {

class OffscreenGraphics : public GraphicsContext {
 public:
  /// A target of `size` pixels, or none with the reason in `error`.
  static std::unique_ptr<OffscreenGraphics> Create(Vector2Int size, std::string& error, int samples = 0);
  ~OffscreenGraphics() override;

  bool MakeCurrent() override;
  unsigned Framebuffer() const override { return _drawFbo; }
  Vector2Int DrawableSize() const override { return _size; }
  PixelRect GameViewport() const override { return {0, 0, _size.x, _size.y}; }
  bool WantsFrame() const override { return _drawEveryFrame || _wanted; }
  void FrameDrawn() override;

  /// The next frame is drawn.
  void RequestFrame() { _wanted = true; }
  void SetDrawEveryFrame(bool every) { _drawEveryFrame = every; }
  /// True once a frame was drawn since the last request.
  bool HasFrame() const { return _drawn; }

 protected:
  unsigned ReadFramebuffer() const override { return _resolveFbo ? _resolveFbo : _drawFbo; }

 private:
  OffscreenGraphics() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _started = false;
  Vector2Int _size{0, 0};
  unsigned _drawFbo = 0, _colorRb = 0, _depthRb = 0;
  unsigned _resolveFbo = 0, _resolveRb = 0;
  bool _wanted = false;
  bool _drawEveryFrame = false;
  bool _drawn = false;
};

}  // namespace engine
