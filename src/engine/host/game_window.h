#pragma once
// The game's window: a portrait SDL window with an OpenGL ES 3.0 context, 414 x 896 or as much of
// that as fits the display, resizable. The game draws into the part of it that keeps a phone's
// shape: a window wider than 3:4 is pillarboxed, one taller than 9:21 letterboxed. With no display
// SDL would silently run on its offscreen driver and nobody would see the game: opening refuses
// that, unless asked to allow it.

#include <memory>
#include <string>

#include "engine/host/graphics_context.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Vantor";
  Vector2Int size{414, 896};
  bool resizable = true;
  /// Keep exactly this width / height in the window (0: any phone shape from 9:21 to 3:4).
  float contentAspect = 0;
  bool vsync = true;
  /// Samples a pixel of the window itself. The drawing smooths the 3D's edges in a target of its own
  /// (see Antialiasing), so the window needs none, and the canvas UI is not made to pay for them.
  int samples = 0;
  /// Opens on a display-less driver too (for tests); a game window never should.
  bool allowDisplayless = false;
};

class GameWindow : public GraphicsContext {
 public:
  /// The open window, or none with the reason in `error`.
  static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
  ~GameWindow() override;

  bool MakeCurrent() override;
  unsigned Framebuffer() const override { return 0; }
  Vector2Int DrawableSize() const override { return _drawable; }
  PixelRect GameViewport() const override { return _viewport; }

  void Present();
  /// Reads the window's size again (after a resize).
  void RefreshSize();
  /// A position in window coordinates (as SDL's events give them) in game pixels from the bottom
  /// left; false when it lies in a bar outside the game's part.
  bool ToGamePixels(float windowX, float windowY, Vector2& out) const;
  Vector2Int WindowSize() const { return _window; }
  const std::string& VideoDriver() const { return _driver; }
  SDL_Window* Native() const { return _sdlWindow; }

 private:
  GameWindow() = default;
  SDL_Window* _sdlWindow = nullptr;
  void* _context = nullptr;
  bool _started = false;
  float _contentAspect = 0;
  Vector2Int _window{0, 0};
  Vector2Int _drawable{0, 0};
  PixelRect _viewport;
  std::string _driver;
};

}  // namespace engine
