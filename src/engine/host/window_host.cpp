/*
 * Feeds SDL's events and clocks to the engine and paces its frames. BeginFrame drains the event
 * queue into Handle, which queues touches and keys on Input and tracks focus, visibility and
 * quitting; EndFrame presents and then sleeps for as long as the FramePacer says. The mouse and
 * finger state kept here decides which later moves and releases belong to a press that the game
 * received.
 */
#include "engine/host/window_host.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/host/game_window.h"
#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

Key KeyOf(SDL_Keycode k) {
  // Letters, digits and function keys run in the same order in both enums, so an offset is enough:
  // SDLK_c is SDLK_a + 2 and becomes Key::A + 2, which is Key::C.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    default: return Key::None;
  }
}

}  // namespace

WindowHost::WindowHost(GameWindow& window) : _window(window), _start(SDL_GetPerformanceCounter()) {}

double WindowHost::RealSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter() - _start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int64_t WindowHost::UtcNowTicks() {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
  // A tick is 100 ns, so one second adds 10,000,000.
  return kUnixEpochTicks + ns.count() / 100;
}

int64_t WindowHost::LocalOffsetTicks() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC and includes daylight saving.
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

Vector2Int WindowHost::ScreenSize() {
  PixelRect v = _window.GameViewport();
  // A collapsed viewport still reports 1 by 1, so callers can divide by the size.
  return {std::max(1, v.width), std::max(1, v.height)};
}

void WindowHost::BeginFrame(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(engine, e);
}

void WindowHost::UpdatePause(Engine& engine) {
  bool paused = !_focused || _minimised;
  // Only the change into pause drops the touches, so losing focus and then being minimised cancels
  // them once. With _mouseDown and _fingers forgotten, releases that arrive later are ignored
  // instead of reaching touches already cancelled.
  if (paused && !engine.ApplicationPaused()) {
    engine.GetInput().CancelAllTouches();
    _mouseDown = false;
    _fingers.clear();
  }
  engine.SetApplicationPaused(paused);
}

void WindowHost::Handle(Engine& engine, const SDL_Event& e) {
  Input& input = engine.GetInput();
  Vector2 p;
  switch (e.type) {
    case SDL_QUIT:
      _quit = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          _focused = false;
          engine.SetApplicationFocus(false);
          UpdatePause(engine);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          _focused = true;
          engine.SetApplicationFocus(true);
          UpdatePause(engine);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          _minimised = true;
          UpdatePause(engine);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          _minimised = false;
          UpdatePause(engine);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          _window.RefreshSize();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          _quit = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of finger touches; taking them would count one finger
      // twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (_window.ToGamePixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p)) {
        input.PressTouch(0, p);
        _mouseDown = true;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      {
        bool inside = _window.ToGamePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), p);
        if (inside) input.SetPointerPosition(p);
        // A drag that began inside goes on outside the game's area, while plain hovering counts
        // only inside.
        if (_mouseDown) input.MoveTouch(0, p);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
      // The result is ignored: a release outside must still end the touch, or touch 0 would stay
      // down.
      _window.ToGamePixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), p);
      input.ReleaseTouch(0, p);
      _mouseDown = false;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vector2Int w = _window.WindowSize();
      // SDL gives finger positions as fractions of the window, so 0.5 in a window 400 wide is 200.
      bool inside = _window.ToGamePixels(e.tfinger.x * static_cast<float>(w.x), e.tfinger.y * static_cast<float>(w.y), p);
      auto it = _fingers.find(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (!inside || it != _fingers.end()) break;
        // Ids start at 1 and wrap back to 1, because 0 belongs to the mouse.
        int id = _nextFinger++;
        if (_nextFinger > 1000000) _nextFinger = 1;
        _fingers[e.tfinger.fingerId] = id;
        input.PressTouch(id, p);
      } else if (it != _fingers.end()) {
        if (e.type == SDL_FINGERMOTION) {
          input.MoveTouch(it->second, p);
        } else {
          input.ReleaseTouch(it->second, p);
          _fingers.erase(it);
        }
      }
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat)
        if (Key k = KeyOf(e.key.keysym.sym); k != Key::None) input.PressKey(k);
      break;
    case SDL_KEYUP:
      if (Key k = KeyOf(e.key.keysym.sym); k != Key::None) input.ReleaseKey(k);
      break;
    default:
      break;
  }
}

// With a clock of 1,000,000,000 ticks a second and 60 fps, a frame is 16,666,667 ticks; a present
// 5,000,000 ticks after the last start waits 11,666,667. A positive result must be followed by
// Waited, which sets the start of the next frame; on a result of 0 the start is already set to
// `now`.
uint64_t FramePacer::WaitAfterPresent(uint64_t now, int fps, uint64_t ticksPerSecond) {
  _due = 0;
  if (fps <= 0 || ticksPerSecond == 0) {
    _last = now;
    return 0;
  }
  // Ticks a frame, rounded to the nearest tick.
  _frame = (ticksPerSecond + static_cast<uint64_t>(fps) / 2) / static_cast<uint64_t>(fps);
  uint64_t due = _last + _frame;
  if (_last == 0 || now >= due) {
    _last = now;
    return 0;
  }
  _due = due;
  return due - now;
}

// At 16,666,667 ticks a frame the limit is 4,166,666: waking 100,000 late keeps the due time as
// the start, waking 5,000,000 late takes `now`.
void FramePacer::Waited(uint64_t now) {
  // A sleep that overshot a little counts from when the frame was due; one held up for longer (the
  // process was stopped) counts from now.
  _last = now < _due + _frame / 4 ? _due : now;
}

void WindowHost::EndFrame(Engine& engine) {
  _window.Present();
  // Hold to the target frame rate when the game sets one; a paused game rests instead of spinning.
  int fps = engine.GetTime().targetFrameRate;
  if (engine.ApplicationPaused()) fps = 20;
  uint64_t freq = SDL_GetPerformanceFrequency();
  uint64_t wait = _pacer.WaitAfterPresent(SDL_GetPerformanceCounter(), fps, freq);
  // Nothing was waited for, and the pacer has already taken this present as the start, so Waited
  // is not called.
  if (wait == 0) return;
  std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<int64_t>(static_cast<double>(wait) * 1e9 / static_cast<double>(freq))));
  _pacer.Waited(SDL_GetPerformanceCounter());
}

}  // namespace engine
