#pragma once
// The tremble of one virtual camera: smooth gradient noise on each axis of a noise profile, read at
// a noise clock that runs at the frequency gain times game time and scaled by the amplitude gain.
// It is deterministic: the same profile, seed, gains and frame times give the same motion on every
// run and machine. Shakes are written by setting the profile and the two gains; with no profile or
// an amplitude gain of 0 the camera holds still.

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/camera/noise_profile.h"
#include "engine/scene/component.h"

namespace engine {

struct CameraState;

class CameraNoise : public Component {
 public:
  static void Describe(Fields<CameraNoise>& f);

  Ref<NoiseProfile> profile;
  float amplitudeGain = 1;
  float frequencyGain = 1;
  /// Shifts where on the noise each axis reads, so that cameras sharing a profile move apart.
  int32_t seed = 0;

  /// Moves the noise clock on by `deltaTime` seconds times the frequency gain.
  void Advance(float deltaTime);
  float NoiseTime() const { return _time; }
  /// The offsets at the current noise clock: position in the camera's own space, rotation in degrees.
  Vector3 PositionOffset() const;
  Vector3 RotationOffset() const;
  /// Adds the current offsets to a camera pose.
  void Apply(CameraState& state) const;

  /// Gradient noise of `x`, in [-1, 1], 0 at whole numbers; `channel` picks an independent curve.
  static float Noise(float x, uint32_t channel);

 private:
  Vector3 Sample(const Vector3& amplitude, const Vector3& frequency, uint32_t firstChannel) const;

  float _time = 0;
};

}  // namespace engine
