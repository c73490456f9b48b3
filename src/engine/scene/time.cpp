/*
 * Answers clock queries from the current engine's one TimeState, fetched afresh on each call. Real
 * time and the wall clock come from the engine's host instead.
 */
#include "engine/scene/time.h"

#include "engine/scene/engine.h"

namespace engine {

namespace {
TimeState& T() { return Engine::Current().GetTime(); }
}  // namespace

// Inside a fixed step both delta getters return the fixed step length, 0.02 s by default, so the
// same movement code works in either kind of update.
float Time::DeltaTime() {
  const TimeState& t = T();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() {
  const TimeState& t = T();
  return t.inFixedStep ? t.fixedDeltaTime : t.unscaledDeltaTime;
}
float Time::GameTime() { return static_cast<float>(T().gameTime); }
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::RealtimeSinceStartup() { return Engine::Current().GetHost().RealSeconds(); }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
float Time::FixedUnscaledDeltaTime() { return T().fixedDeltaTime; }
int64_t Time::FrameCount() { return T().frameCount; }
bool Time::InFixedStep() { return T().inFixedStep; }
float Time::TimeScale() { return T().EffectiveScale(); }
float Time::RequestedTimeScale() { return T().timeScale; }
// A negative scale is stored as 0. Only the request changes here: TimeScale() still gives 0 while
// the pause hold or the application's pause is set.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
void Time::SetPauseHold(bool hold) { T().pauseHold = hold; }
bool Time::PauseHold() { return T().pauseHold; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
int64_t Time::UtcNowTicks() { return Engine::Current().GetHost().UtcNowTicks(); }
int64_t Time::LocalNowTicks() {
  Host& h = Engine::Current().GetHost();
  return h.UtcNowTicks() + h.LocalOffsetTicks();
}

}  // namespace engine
