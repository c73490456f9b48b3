#pragma once
// An older shaker that plays gains on one noise component: idle gains between shakes, and a shake
// that holds the given gains for a while of game time. Nothing in the game calls it, and nothing
// sets its noise component or virtual camera; its operations are there to be overridden.

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class CameraNoise;
class VirtualCamera;
}  // namespace engine

namespace Vantor {

class NoiseCameraShaker : public engine::Component {
 public:
  static constexpr float IdleAmplitude = 0.1f;
  static constexpr float IdleFrequency = 1;
  static constexpr float DefaultShakeAmplitude = 0.5f;
  static constexpr float DefaultShakeFrequency = 10;

  /// The shaker created last in this run; none once it is gone.
  static engine::Ref<NoiseCameraShaker> instance();

  virtual void ShakeCamera(float duration);
  virtual void ShakeCamera(float duration, float amplitude, float frequency);
  /// Gains back to the idle values.
  virtual void CameraReset();

 protected:
  void OnCreate() override;
  virtual engine::Task<> ShakeCameraCo(float duration, float amplitude, float frequency);

  engine::Ref<engine::CameraNoise> _noise;
  engine::Ref<engine::VirtualCamera> _virtualCamera;
};

}  // namespace Vantor
