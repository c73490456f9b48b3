// Camera noise: the same profile, seed, gains and frame times tremble the camera the same way in
// every run; the amplitude gain scales the offsets and the frequency gain the pace; with no profile
// or a zero gain the camera holds still.

#include "engine/camera/camera_noise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

// No amplitude is zero, so every axis of both offsets can move. The values also serve as the
// bounds the offsets are checked against.
void Fill(engine::NoiseProfile& p) {
  p.positionAmplitude = {0.3f, 0.2f, 0.1f};
  p.positionFrequency = {1.3f, 0.7f, 2.1f};
  p.rotationAmplitude = {2, 1.5f, 1};
  p.rotationFrequency = {0.9f, 1.7f, 1.1f};
}

struct Sample {
  Vector3 position;
  Vector3 rotation;
};

// Advances before it reads, so entry i holds the offsets after i + 1 frames and the starting
// offsets are not recorded.
std::vector<Sample> Record(engine::CameraNoise& noise, int frames, float deltaTime) {
  std::vector<Sample> out;
  for (int i = 0; i < frames; ++i) {
    noise.Advance(deltaTime);
    out.push_back({noise.PositionOffset(), noise.RotationOffset()});
  }
  return out;
}

class CameraNoiseTest : public ::testing::Test {
 protected:
  CameraNoiseTest() { Fill(profile); }
  // The components made here share the fixture's one profile, so a change to it reaches all of
  // them. Seed and gains belong to each component.
  engine::CameraNoise& MakeNoise(int32_t seed = 0) {
    auto n = world.Make("Noise").AddComponent<engine::CameraNoise>();
    n->profile = &profile;
    n->seed = seed;
    return *n;
  }
  vantor::test::TestWorld world;
  engine::NoiseProfile profile;
};

TEST_F(CameraNoiseTest, TheSameSeedAndFramesGiveTheSameMotionAndOtherSeedsAnother) {
  // 240 frames of 1/60 s are four seconds. The first two components share seed 3 and are compared
  // without tolerance, so the noise may not depend on the object or on how many noises were made
  // before it.
  auto first = Record(MakeNoise(3), 240, 1.0f / 60);
  auto again = Record(MakeNoise(3), 240, 1.0f / 60);
  auto other = Record(MakeNoise(4), 240, 1.0f / 60);
  float differs = 0, largest = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, again[i].position) << i;
    EXPECT_EQ(first[i].rotation, again[i].rotation) << i;
    // Keeps the largest distance over the run, because two different seeds may still come close to
    // each other in a single frame.
    differs = std::max(differs, engine::Distance(first[i].position, other[i].position));
    for (int axis = 0; axis < 3; ++axis) {
      // The curve stays within -1 and 1, so at a gain of 1 the amplitude bounds each axis. The
      // small margin is for rounding.
      EXPECT_LE(std::abs(first[i].position[axis]), profile.positionAmplitude[axis] + 1e-6f);
      EXPECT_LE(std::abs(first[i].rotation[axis]), profile.rotationAmplitude[axis] + 1e-6f);
      largest = std::max(largest, std::abs(first[i].rotation[axis]));
    }
  }
  EXPECT_GT(differs, 0.05f);
  EXPECT_GT(largest, 0.5f) << "four seconds of noise move well away from rest";
  // Smooth: no frame jumps by more than the slope allows.
  for (size_t i = 1; i < first.size(); ++i)
    EXPECT_LT(engine::Distance(first[i].rotation, first[i - 1].rotation), 0.6f) << i;
}

TEST_F(CameraNoiseTest, TheGainsScaleTheOffsetsAndThePace) {
  engine::CameraNoise& base = MakeNoise();
  engine::CameraNoise& loud = MakeNoise();
  loud.amplitudeGain = 2.5f;
  engine::CameraNoise& fast = MakeNoise();
  fast.frequencyGain = 2;
  auto b = Record(base, 120, 1.0f / 60);
  auto l = Record(loud, 120, 1.0f / 60);
  // Sixty fast frames cover the same stretch of noise as 120 base frames. Entry i is taken after i
  // + 1 frames, so f[i] belongs with b[2 * i + 1]: f[0] with b[1], and f[59] with b[119], the last
  // one recorded.
  auto f = Record(fast, 60, 1.0f / 60);
  for (size_t i = 0; i < l.size(); ++i)
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(l[i].position[axis], 2.5f * b[i].position[axis], 1e-5f);
      EXPECT_NEAR(l[i].rotation[axis], 2.5f * b[i].rotation[axis], 1e-4f);
    }
  // Twice the pace: after n frames the fast one is where the base one is after 2n.
  for (size_t i = 0; i < f.size(); ++i)
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(f[i].rotation[axis], b[2 * i + 1].rotation[axis], 1e-4f) << i;
}

TEST_F(CameraNoiseTest, WithoutAProfileOrWithAZeroGainTheCameraHoldsStill) {
  engine::CameraNoise& silent = MakeNoise();
  silent.amplitudeGain = 0;
  engine::CameraNoise& none = MakeNoise();
  none.profile = {};
  for (engine::CameraNoise* n : {&silent, &none}) {
    // Time is moved on first because the curve rests at whole numbers, so a noise still at its
    // start could hold still whatever its gain or profile.
    n->Advance(0.7f);
    engine::CameraState state;
    state.position = {1, 2, 3};
    state.rotation = engine::Euler(10, 20, 30);
    engine::CameraState before = state;
    n->Apply(state);
    // The comparison is exact: an offset of zero must leave the state as it was, without even a
    // rounding difference in the rotation.
    EXPECT_EQ(state.position, before.position);
    EXPECT_EQ(state.rotation, before.rotation);
  }
}

TEST_F(CameraNoiseTest, ThePositionOffsetIsInTheCamerasOwnSpace) {
  engine::CameraNoise& n = MakeNoise();
  n.Advance(0.37f);
  Vector3 local = n.PositionOffset();
  engine::CameraState state;
  state.rotation = engine::Euler(0, 90, 0);
  n.Apply(state);
  // The state starts at the origin, so its position is now the turned offset alone. A yaw of 90
  // degrees carries the camera's +z to world +x and its +x to world -z, which gives x = local.z
  // and z = -local.x and leaves y alone.
  EXPECT_NEAR(state.position.x, local.z, 1e-5f);
  EXPECT_NEAR(state.position.y, local.y, 1e-5f);
  EXPECT_NEAR(state.position.z, -local.x, 1e-5f);
}

TEST(CameraNoiseCurve, StaysWithinOneRestsAtWholeNumbersAndIsContinuous) {
  for (uint32_t channel : {0u, 7u, 123456u}) {
    // Starting from the curve's own value at -3 makes the first difference zero.
    float previous = engine::CameraNoise::Noise(-3.0f, channel);
    for (float x = -3.0f; x < 3.0f; x += 0.001f) {
      float v = engine::CameraNoise::Noise(x, channel);
      EXPECT_LE(std::abs(v), 1.0f);
      // A change under 0.01 over a step of 0.001 limits the slope to about 10 per unit, so a jump
      // where two noise cells meet would be caught.
      EXPECT_LT(std::abs(v - previous), 0.01f) << x;
      previous = v;
    }
    // Whole numbers get their own loop, as x above gathers rounding error from its steps and does
    // not land on them exactly. The negative ones would expose a cell index rounded towards zero
    // instead of down.
    for (int i = -3; i <= 3; ++i) EXPECT_NEAR(engine::CameraNoise::Noise(static_cast<float>(i), channel), 0, 1e-6f);
  }
}

}  // namespace
