/*
 * Runs each shake as a routine that sets the gains, waits and then resets them, and publishes the
 * newest shaker through a slot of the current engine.
 */
#include "gameplay/camera/noise_camera_shaker.h"

#include "engine/async/waits.h"
#include "engine/camera/camera_noise.h"
#include "engine/scene/engine.h"

namespace Vantor {

namespace {
// Kept in the engine's slot, not in a static, so the instance belongs to one engine.
struct NoiseShakerSlot {
  engine::Ref<NoiseCameraShaker> instance;
};
}  // namespace

engine::Ref<NoiseCameraShaker> NoiseCameraShaker::instance() {
  return engine::Engine::Current().Slot<NoiseShakerSlot>().instance;
}

void NoiseCameraShaker::OnCreate() { engine::Engine::Current().Slot<NoiseShakerSlot>().instance = this; }

void NoiseCameraShaker::ShakeCamera(float duration) {
  ShakeCamera(duration, DefaultShakeAmplitude, DefaultShakeFrequency);
}

void NoiseCameraShaker::ShakeCamera(float duration, float amplitude, float frequency) {
  StartRoutine(ShakeCameraCo(duration, amplitude, frequency));
}

engine::Task<> NoiseCameraShaker::ShakeCameraCo(float duration, float amplitude, float frequency) {
  if (_noise) {
    _noise->amplitudeGain = amplitude;
    _noise->frequencyGain = frequency;
  }
  co_await engine::Seconds(duration);
  // A virtual call, so an override of CameraReset also decides how a shake ends.
  CameraReset();
}

void NoiseCameraShaker::CameraReset() {
  if (!_noise) return;
  _noise->amplitudeGain = IdleAmplitude;
  _noise->frequencyGain = IdleFrequency;
}

}  // namespace Vantor
