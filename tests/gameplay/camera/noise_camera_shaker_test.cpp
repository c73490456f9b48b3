// The older noise shaker: the last one created is the instance; a shake holds its gains for its
// time of game time and then goes back to the idle gains; without a noise component it does
// nothing. A small subclass gives it the noise that nothing in the game sets.

#include "gameplay/camera/noise_camera_shaker.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_noise.h"
#include "support/test_world.h"

namespace {

class WiredShaker : public Vantor::NoiseCameraShaker {
 public:
  void Wire(engine::Ref<engine::CameraNoise> noise) { _noise = std::move(noise); }
};

TEST(NoiseCameraShakerTest, AShakeHoldsItsGainsForItsTimeThenIdles) {
  vantor::test::TestWorld world;
  engine::SceneObject& o = world.Make("Shaker");
  auto noise = o.AddComponent<engine::CameraNoise>();
  auto shaker = o.AddComponent<WiredShaker>();
  EXPECT_EQ(Vantor::NoiseCameraShaker::instance().Get(), shaker.Get());
  world.Step();

  shaker->ShakeCamera(0.5f);  // nothing to shake yet
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 1);
  shaker->Wire(noise);
  shaker->ShakeCamera(0.5f);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, Vantor::NoiseCameraShaker::DefaultShakeAmplitude);
  EXPECT_FLOAT_EQ(noise->frequencyGain, Vantor::NoiseCameraShaker::DefaultShakeFrequency);
  world.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, Vantor::NoiseCameraShaker::DefaultShakeAmplitude);
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, Vantor::NoiseCameraShaker::IdleAmplitude);
  EXPECT_FLOAT_EQ(noise->frequencyGain, Vantor::NoiseCameraShaker::IdleFrequency);

  shaker->ShakeCamera(1, 2, 3);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 2);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 3);

  world.Engine().Destroy(&o);
  world.Step();
  EXPECT_FALSE(Vantor::NoiseCameraShaker::instance());
}

}  // namespace
