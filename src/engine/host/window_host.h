#pragma once
// What the game stands on when a person plays it: real clocks, the game window, and the window's
// events turned into the engine's input. The mouse is touch 0, each real finger a touch of its
// own; keys are read. Losing focus or being minimised is the application's pause (time and sound
// stop) and cancels the touches in progress; closing the window asks the run to end.

#include <cstdint>
#include <map>

#include "engine/scene/host.h"

union SDL_Event;

namespace engine {

class GameWindow;

/// Holds frames to a rate: after each present, how long to wait before the next frame starts. A
/// frame counts from when it was due, not from when the wait ended (a sleep overshoots by a fraction
/// of a millisecond, and whole milliseconds would run 60 fps at 62.5), so the rate holds on average;
/// a frame that ran late starts the count afresh. Times are ticks of any clock.
class FramePacer {
 public:
  /// Ticks to wait after a present at `now` for `fps` frames a second (0: none, or no limit).
  uint64_t WaitAfterPresent(uint64_t now, int fps, uint64_t ticksPerSecond);
  /// The wait ended at `now`.
  void Waited(uint64_t now);

 private:
  uint64_t _last = 0;  // when the last frame started, or was due to
  uint64_t _due = 0;   // when the frame being waited for is due
  uint64_t _frame = 0;
};

class WindowHost : public Host {
 public:
  explicit WindowHost(GameWindow& window);

  double RealSeconds() override;
  int64_t UtcNowTicks() override;
  int64_t LocalOffsetTicks() override;
  /// The game's part of the window, in pixels.
  Vector2Int ScreenSize() override;
  bool IsHeadless() const override { return false; }
  void BeginFrame(Engine& engine) override;
  void EndFrame(Engine& engine) override;
  bool QuitRequested() override { return _quit; }

  /// Turns one window event into input and notices (BeginFrame does it for every waiting event).
  void Handle(Engine& engine, const SDL_Event& event);

 private:
  void UpdatePause(Engine& engine);
  GameWindow& _window;
  uint64_t _start;
  FramePacer _pacer;
  bool _quit = false;
  bool _focused = true;
  bool _minimised = false;
  bool _mouseDown = false;
  std::map<int64_t, int> _fingers;
  int _nextFinger = 1;
};

}  // namespace engine
