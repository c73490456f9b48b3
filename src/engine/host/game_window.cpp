/*
 * Opens an SDL window with an OpenGL ES context and works out which part of it the game draws
 * into. Open starts video, checks the driver, fits the size to the display, makes window and
 * context, and lastly calls RefreshSize. That sets the sizes and the viewport ToGamePixels relies
 * on, so it must run again after a resize. When Open fails, the destructor of the half-built
 * object releases what was made so far.
 */
#include "engine/host/game_window.h"

#include <SDL2/SDL.h>

#include "engine/host/sdl_video.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
  std::unique_ptr<GameWindow> w(new GameWindow());
  if (!sdl_video::Start("", error)) {
    error = "there is no display to open a window on (" + error + ")";
    return nullptr;
  }
  // From here on, an early return makes the destructor call Stop, which balances this Start.
  w->_started = true;
  w->_driver = sdl_video::Driver();
  if (sdl_video::IsDisplayless(w->_driver) && !options.allowDisplayless) {
    error = "there is no display to open a window on (SDL found only its `" + w->_driver +
            "` driver; set DISPLAY or WAYLAND_DISPLAY, or run under xvfb-run)";
    return nullptr;
  }
  w->_contentAspect = options.contentAspect;

  // As large as asked, or as much of it as fits the display, keeping the shape.
  Vector2Int size = glm::max(options.size, Vector2Int(64, 64));
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // One factor for both sides keeps the shape, and the 1.0 keeps the window from growing. On a
    // usable area of 1366 x 728, 414 x 896 gets k = 0.92 * 728 / 896 = 0.7475 and opens at 309 x
    // 669.
    float k = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(size.x),
                        0.92f * static_cast<float>(usable.h) / static_cast<float>(size.y)});
    size = {std::max(64, static_cast<int>(static_cast<float>(size.x) * k)),
            std::max(64, static_cast<int>(static_cast<float>(size.y) * k))};
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  // Tries the requested samples first, then none. SDL reads the GL attributes when it creates a
  // window, so each try needs a new window.
  for (int samples : {options.samples, 0}) {
    sdl_video::RequestGles3(samples);
    w->_sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                     size.y, flags);
    if (w->_sdlWindow) w->_context = SDL_GL_CreateContext(w->_sdlWindow);
    if (w->_context) break;
    if (w->_sdlWindow) SDL_DestroyWindow(w->_sdlWindow);
    w->_sdlWindow = nullptr;
    if (samples == 0) break;
  }
  if (!w->_context) {
    error = std::string("no OpenGL ES 3.0 context could be made: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->_sdlWindow, w->_context);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  SDL_SetWindowMinimumSize(w->_sdlWindow, 160, 240);
  w->RefreshSize();
  return w;
}

GameWindow::~GameWindow() {
  // The context goes before its window, and video stops last.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_sdlWindow) SDL_DestroyWindow(_sdlWindow);
  if (_started) sdl_video::Stop();
}

bool GameWindow::MakeCurrent() { return _context && SDL_GL_MakeCurrent(_sdlWindow, _context) == 0; }

void GameWindow::Present() {
  if (_sdlWindow) SDL_GL_SwapWindow(_sdlWindow);
}

void GameWindow::RefreshSize() {
  SDL_GetWindowSize(_sdlWindow, &_window.x, &_window.y);
  SDL_GL_GetDrawableSize(_sdlWindow, &_drawable.x, &_drawable.y);
  // At least 1, so that an empty drawable does not lead to a division by zero.
  float w = static_cast<float>(std::max(1, _drawable.x)), h = static_cast<float>(std::max(1, _drawable.y));
  // A 1600 x 900 drawable has the ratio 1.78, which is clamped to 0.75: the viewport becomes 675 x
  // 900 at x = 462, with bars left and right.
  float aspect = _contentAspect > 0 ? _contentAspect : Clamp(w / h, 9.0f / 21.0f, 3.0f / 4.0f);
  int vw = static_cast<int>(std::min(w, h * aspect));
  int vh = static_cast<int>(std::min(h, w / aspect));
  _viewport = {(_drawable.x - vw) / 2, (_drawable.y - vh) / 2, vw, vh};
}

bool GameWindow::ToGamePixels(float windowX, float windowY, Vector2& out) const {
  // On a high-DPI display a window unit covers several pixels: a 414-wide window with an 828-wide
  // drawable scales by 2.
  float sx = _window.x > 0 ? static_cast<float>(_drawable.x) / static_cast<float>(_window.x) : 1;
  float sy = _window.y > 0 ? static_cast<float>(_drawable.y) / static_cast<float>(_window.y) : 1;
  float px = windowX * sx, py = static_cast<float>(_drawable.y) - windowY * sy;  // from the bottom
  out = {px - static_cast<float>(_viewport.x), py - static_cast<float>(_viewport.y)};
  // `out` is filled even when the result is false, and the edges count as inside, so out.x may
  // equal the viewport's width.
  return out.x >= 0 && out.y >= 0 && out.x <= static_cast<float>(_viewport.width) &&
         out.y <= static_cast<float>(_viewport.height);
}

}  // namespace engine
