/*
 * Computes a repeatable tremble by hashing whole-number points into slopes and interpolating
 * between them. Advance moves the clock, and the offsets only read it, so asking for them again
 * between advances does not change the motion. Each seed spans six channels, three for position
 * and three for rotation.
 */
#include "engine/camera/camera_noise.h"

#include <cmath>

#include "engine/camera/virtual_camera.h"

namespace engine {

namespace {

uint32_t Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// The slope of the noise at a whole number, in [-1, 1].
float Gradient(int32_t lattice, uint32_t channel) {
  // The top 24 bits fit a float exactly: 0 maps to -1, and 16777215 / 8388607.5 is 2, which maps
  // to 1.
  return static_cast<float>(Hash(static_cast<uint32_t>(lattice), channel) >> 8) / 8388607.5f - 1.0f;
}

}  // namespace

void CameraNoise::Describe(Fields<CameraNoise>& f) {
  f.Edit("profile", &CameraNoise::profile)
      .Edit("amplitudeGain", &CameraNoise::amplitudeGain)
      .Edit("frequencyGain", &CameraNoise::frequencyGain)
      .Edit("seed", &CameraNoise::seed);
}

float CameraNoise::Noise(float x, uint32_t channel) {
  // Floor rather than a plain cast keeps `f` in range below zero: x = -0.25 gives cell -1 and f =
  // 0.75.
  float cell = std::floor(x);
  float f = x - cell;
  auto i = static_cast<int32_t>(cell);
  float a = Gradient(i, channel) * f;
  float b = Gradient(i + 1, channel) * (f - 1.0f);
  float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
  // One-dimensional gradient noise stays within half its slopes; doubling fills [-1, 1].
  return Clamp(2.0f * (a + (b - a) * fade), -1.0f, 1.0f);
}

// Adding up scaled steps, rather than scaling the total time, lets the gain change mid-motion
// without a jump in the noise.
void CameraNoise::Advance(float deltaTime) { _time += deltaTime * frequencyGain; }

Vector3 CameraNoise::Sample(const Vector3& amplitude, const Vector3& frequency, uint32_t firstChannel) const {
  Vector3 out{0, 0, 0};
  // Seed 1 with first channel 3 reads channels 9 to 11, clear of seed 0, which uses 0 to 5.
  auto base = static_cast<uint32_t>(seed) * 6u + firstChannel;
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis starts at its own place on its curve, so that no axis sits at a zero together.
    float start = static_cast<float>(Hash(base + static_cast<uint32_t>(axis), 0xC0FFEEu) % 1024u) + 0.5f;
    out[axis] = amplitude[axis] * amplitudeGain * Noise(start + _time * frequency[axis], base + static_cast<uint32_t>(axis));
  }
  return out;
}

Vector3 CameraNoise::PositionOffset() const {
  if (!profile) return {0, 0, 0};
  return Sample(profile->positionAmplitude, profile->positionFrequency, 0);
}

Vector3 CameraNoise::RotationOffset() const {
  if (!profile) return {0, 0, 0};
  return Sample(profile->rotationAmplitude, profile->rotationFrequency, 3);
}

void CameraNoise::Apply(CameraState& state) const {
  if (!profile || amplitudeGain == 0) return;
  // The offset is turned by the rotation as it was before the tremble, so this has to come before
  // the next line.
  state.position += state.rotation * PositionOffset();
  state.rotation = state.rotation * Euler(RotationOffset());
}

}  // namespace engine
