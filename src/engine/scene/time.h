#pragma once
// The clocks of a run: scaled game time (stops at time scale 0), unscaled time (frame time without
// the scale), real time since start-up (also advances while paused) and the wall clock. The
// application's own pause (focus lost, minimised) stops game and unscaled time alike. The pause
// hold keeps the effective time scale at 0 while it is set, whatever gameplay asks for meanwhile.

#include <cstdint>

namespace engine {

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  /// Seconds of scaled game time since start-up.
  static float GameTime();
  static float UnscaledTime();
  static double RealtimeSinceStartup();
  static float FixedDeltaTime();
  static float FixedUnscaledDeltaTime();
  static int64_t FrameCount();
  static bool InFixedStep();

  /// The effective scale: 0 while the pause hold is set.
  static float TimeScale();
  /// The scale that gameplay last asked for.
  static float RequestedTimeScale();
  static void SetTimeScale(float scale);
  static void SetPauseHold(bool hold);
  static bool PauseHold();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  /// Wall clock in 100 ns ticks since 0001-01-01 (UTC, and local).
  static int64_t UtcNowTicks();
  static int64_t LocalNowTicks();
};

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double gameTime = 0;
  double unscaledTime = 0;
  double realtime = 0;
  float fixedDeltaTime = 0.02f;
  double fixedAccumulator = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  float timeScale = 1;
  bool pauseHold = false;
  bool applicationPaused = false;
  int targetFrameRate = -1;
  float maximumDeltaTime = 0.1f;

  float EffectiveScale() const { return pauseHold || applicationPaused ? 0.0f : timeScale; }
};

}  // namespace engine
