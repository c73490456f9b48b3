/*
 * Carries out picture requests and window display around the engine's steps. Open checks the
 * options, makes either a window or an offscreen target, and attaches its context to the render
 * module; AfterStep then runs after the steps. A picture takes two calls: one marks the request,
 * and a later one writes the file once a frame has been drawn. There is one request slot, so a
 * second request before the write replaces the first one's name.
 */
#include "engine/host/screen_output.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/host/game_window.h"
#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"

namespace engine {

ScreenOutput::ScreenOutput(Engine& engine, ScreenOutputOptions options)
    : _engine(engine), _options(std::move(options)), _nextShot(_options.firstShotSeconds) {}

std::unique_ptr<ScreenOutput> ScreenOutput::Open(Engine& engine, const ScreenOutputOptions& options, std::string& error) {
  if (!options.window && options.shotsDir.empty()) {
    error = "neither a window nor a folder for pictures was asked for";
    return nullptr;
  }
  std::unique_ptr<ScreenOutput> out(new ScreenOutput(engine, options));
  if (!options.shotsDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.shotsDir, ec);
    if (!std::filesystem::is_directory(options.shotsDir, ec)) {
      error = "the folder for pictures " + options.shotsDir.string() + " cannot be made";
      return nullptr;
    }
  }
  if (options.window) {
    WindowOptions wo;
    wo.title = "Vantor playtest";
    wo.size = options.size;
    wo.resizable = false;
    wo.vsync = false;
    wo.contentAspect = static_cast<float>(options.size.x) / static_cast<float>(std::max(1, options.size.y));
    out->_window = GameWindow::Open(wo, error);
    if (!out->_window) return nullptr;
  } else {
    out->_offscreen = OffscreenGraphics::Create(options.size, error);
    if (!out->_offscreen) return nullptr;
  }
  if (!RenderModule::Of(engine).AttachGraphics(&out->Context())) {
    error = "the graphics context cannot draw (see the log)";
    return nullptr;
  }
  return out;
}

ScreenOutput::~ScreenOutput() {
  // Runs before the members are destroyed, so the render module lets go of the context while it
  // still exists. A context attached by someone else since then is left alone.
  if (auto* m = _engine.Module<RenderModule>(); m && m->Graphics() == &Context()) m->AttachGraphics(nullptr);
}

GraphicsContext& ScreenOutput::Context() const {
  if (_window) return *_window;
  return *_offscreen;
}

void ScreenOutput::Shot(const std::string& name) {
  if (_options.shotsDir.empty()) return;
  std::string clean;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.') clean += c;
  _pending = clean.empty() ? "shot" : clean;
  _requested = true;
  if (_offscreen) _offscreen->RequestFrame();
}

bool ScreenOutput::AfterStep() {
  bool ok = true;
  RenderModule* render = _engine.Module<RenderModule>();
  // Offscreen, a request that is still wanted means the target does not hold the new frame yet, so
  // the write waits.
  bool drawn = _window ? true : (_offscreen && _offscreen->HasFrame() && !_offscreen->WantsFrame());
  if (_requested && drawn && render && render->FramesDrawn() > 0) {
    char file[64];
    std::snprintf(file, sizeof file, "%04d-%s.png", _written + 1, _pending.c_str());
    std::string error;
    if (Context().SavePng((_options.shotsDir / file).string(), error)) {
      ++_written;
    } else {
      Log::Error("The picture " + std::string(file) + " was not written: " + error);
      ok = false;
    }
    // Cleared after a failure too: the picture is not tried again, and its number goes to the next
    // one because _written did not move.
    _requested = false;
  }
  double now = _engine.GetTime().gameTime;
  // The small tolerance keeps rounding in the game time from putting a due picture off by a step.
  // This comes after the write above, so a timed request cannot rename a picture that is ready to
  // be written.
  if (!_options.shotsDir.empty() && now + 1e-6 >= _nextShot) {
    char name[32];
    std::snprintf(name, sizeof name, "play-%06.1fs", _nextShot);
    Shot(name);
    // Then on the whole multiples of the interval: 2 s, 4 s, 6 s of play.
    double step = std::max(0.1, _options.shotIntervalSeconds);
    // With the default options, 1 / 2 floors to 0, so the next picture is due at (0 + 1) * 2 = 2.
    _nextShot = (std::floor(_nextShot / step + 1e-6) + 1) * step;
  }
  if (_window) {
    _window->Present();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) _closed = true;
  }
  return ok;
}

}  // namespace engine
