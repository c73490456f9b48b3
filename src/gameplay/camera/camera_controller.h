#pragma once
// The camera states of the game over the camera rig. Its children hold one group per state
// (RemoteVirtualCamera), each with the virtual cameras of that state; switching to a state
// activates that state's camera and deactivates the others, and the rig's brain on the main camera
// blends there. It sets the states' follow and look-at targets, reports and cuts short the brain's
// blend, and shakes the active camera by named presets through its noise, one shake at a time.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/camera/camera_blend.h"
#include "engine/scene/component.h"
#include "gameplay/camera/virtual_camera_name.h"

namespace engine {
class Camera;
class CameraBrain;
class CameraNoise;
class NoiseProfile;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace Vantor {

class NoiseShakePreset;
class RemoteVirtualCamera;

class CameraController : public engine::Component {
 public:
  static void Describe(engine::Fields<CameraController>& f);

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Camera> interfaceCamera;
  int32_t testPresetIndex = 0;
  std::vector<engine::Ref<NoiseShakePreset>> shakePresets;

  VirtualCameraName ActiveCamera() const { return _activeCamera; }
  void SetActiveCamera(VirtualCameraName value) { _activeCamera = value; }
  /// The brain's running blend; none when no blend runs.
  std::optional<engine::CameraBlend> ActiveBlend() const;

  void SwitchCamera(VirtualCameraName virtualCameraName);
  /// The first variant's camera of the first group of that state; none when there is no such group.
  engine::Ref<engine::VirtualCamera> GetVirtualCamera(VirtualCameraName name) const;
  void UpdateCameraFollow(VirtualCameraName name, engine::Ref<engine::Transform> target);
  void UpdateCameraFollow(const std::vector<VirtualCameraName>& names, engine::Ref<engine::Transform> target);
  void UpdateCameraLookAt(VirtualCameraName name, engine::Ref<engine::Transform> target);
  void UpdateCameraLookAt(const std::vector<VirtualCameraName>& names, engine::Ref<engine::Transform> target);

  /// Shakes by the first preset of that name; an unknown name is logged as an error and shakes nothing.
  void ShakeCamera(std::string_view presetName);
  /// Replaces the running shake (a noise left half-faded by it is stilled).
  void ShakeCamera(engine::Ref<engine::CameraNoise> noise, engine::Ref<engine::NoiseProfile> noiseProfile,
                   float duration, float amplitude, float frequency);
  /// Stills the noise of the camera last switched to.
  void CameraReset();
  /// Ends the brain's running blend: the camera jumps to its new state.
  void CompleteCurrentBlend();
  void TestShakeCamera();

 protected:
  void OnCreate() override;

 private:
  static void SetCameraFollow(const engine::Ref<engine::VirtualCamera>& camera, engine::Ref<engine::Transform> target);
  static void SetCameraLookAt(const engine::Ref<engine::VirtualCamera>& camera, engine::Ref<engine::Transform> target);
  engine::Task<> ShakeCameraCo(engine::Ref<engine::CameraNoise> noise, engine::Ref<engine::NoiseProfile> noiseProfile,
                               float duration, float amplitude, float frequency);

  VirtualCameraName _activeCamera = VirtualCameraName::None;
  std::vector<engine::Ref<RemoteVirtualCamera>> _remoteVirtualCameras;
  engine::RoutineHandle _shakeCameraCo;
  engine::Ref<engine::CameraNoise> _shakingNoise;  // what the running shake fades
  engine::Ref<engine::CameraNoise> _perlin;
  engine::Ref<engine::CameraBrain> _brain;
};

}  // namespace Vantor
