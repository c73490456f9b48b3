/*
 * Keeps the camera groups found under this object and moves between them by switching their
 * virtual cameras on and off, while the brain on the main camera does the blending. SwitchCamera
 * also records the noise of the camera it picks in _perlin, and that is what a shake by preset
 * name works on, so a switch has to come before such a shake. A shake runs as a single routine
 * that fades the amplitude frame by frame; _shakingNoise remembers which noise it holds, so that a
 * new shake can still the old one.
 */
#include "gameplay/camera/camera_controller.h"

#include <fmt/format.h>

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "gameplay/camera/noise_shake_preset.h"
#include "gameplay/camera/remote_virtual_camera.h"

namespace Vantor {

void CameraController::Describe(engine::Fields<CameraController>& f) {
  f.Edit("mainCamera", &CameraController::mainCamera)
      .Edit("interfaceCamera", &CameraController::interfaceCamera)
      .Edit("testPresetIndex", &CameraController::testPresetIndex)
      .Edit("shakePresets", &CameraController::shakePresets);
}

// Starts with all the variants' cameras off, so none is active until the first SwitchCamera. A
// variant without a camera is logged but stays in its group, which is why the other methods test
// for it again. A missing brain is logged too: ActiveBlend then returns none and
// CompleteCurrentBlend does nothing.
void CameraController::OnCreate() {
  _remoteVirtualCameras = GetComponentsInChildren<RemoteVirtualCamera>(true);
  for (const auto& group : _remoteVirtualCameras) {
    for (const RemoteCameraSettings& variant : group->cameras) {
      if (variant.virtualCamera) {
        variant.virtualCamera->Owner().SetActive(false);
      } else {
        engine::Log::Error(fmt::format("A variant of camera {} under `{}` has no virtual camera",
                                       engine::Enums::NameOf(group->cameraName), Owner().Path()),
                           this);
      }
    }
  }
  _brain = mainCamera ? mainCamera->GetComponent<engine::CameraBrain>() : engine::Ref<engine::CameraBrain>();
  if (!_brain)
    engine::Log::Error("CameraController `" + Owner().Path() +
                           "`: its main camera has no engine::CameraBrain, so the camera states cannot move it",
                       this);
}

std::optional<engine::CameraBlend> CameraController::ActiveBlend() const {
  return _brain ? _brain->ActiveBlend() : std::nullopt;
}

// Works in two passes: the first switches on the camera of the matching group, the second switches
// off every other one. With a name that no group carries, chosen stays empty, so the second pass
// turns all cameras off, while _activeCamera and _perlin keep their values.
void CameraController::SwitchCamera(VirtualCameraName virtualCameraName) {
  engine::Ref<engine::VirtualCamera> chosen;
  // The groups may change as cameras are switched on: walk the list as it stands.
  std::vector<engine::Ref<RemoteVirtualCamera>> groups = _remoteVirtualCameras;
  for (const auto& group : groups) {
    if (!group || group->cameraName != virtualCameraName) continue;
    const RemoteCameraSettings* variant = group->GetRemoteSettings();
    if (!variant) {
      engine::Log::Error(fmt::format("Can't find remote settings form camera {0} remoteTestId = {1}",
                                     engine::Enums::NameOf(group->cameraName),
                                     engine::Enums::NameOf(group->RemoteTestId())),
                         this);
      continue;
    }
    if (!variant->virtualCamera) continue;  // reported at creation
    // If several groups share the name, the last usable one wins, and the second pass switches the
    // earlier ones off again.
    chosen = variant->virtualCamera;
    chosen->Owner().SetActive(true);
    _activeCamera = virtualCameraName;
    // Empty when the camera has no noise component; shakes by name then do nothing until the next
    // switch.
    _perlin = chosen->GetComponent<engine::CameraNoise>();
  }
  // Switching off comes last, so that there is no moment between the two passes without an active
  // camera.
  for (const auto& group : groups) {
    if (!group) continue;
    for (const RemoteCameraSettings& variant : group->cameras)
      if (variant.virtualCamera && variant.virtualCamera != chosen) variant.virtualCamera->Owner().SetActive(false);
  }
}

engine::Ref<engine::VirtualCamera> CameraController::GetVirtualCamera(VirtualCameraName name) const {
  for (const auto& group : _remoteVirtualCameras) {
    if (!group || group->cameraName != name) continue;
    const RemoteCameraSettings* variant = group->GetRemoteSettings();
    // The first group of that name decides, even when it has no variant to offer; later groups are
    // not tried.
    return variant ? variant->virtualCamera : engine::Ref<engine::VirtualCamera>();
  }
  return {};
}

void CameraController::SetCameraFollow(const engine::Ref<engine::VirtualCamera>& camera,
                                       engine::Ref<engine::Transform> target) {
  if (camera) camera->follow = std::move(target);
}

void CameraController::SetCameraLookAt(const engine::Ref<engine::VirtualCamera>& camera,
                                       engine::Ref<engine::Transform> target) {
  if (camera) camera->lookAt = std::move(target);
}

void CameraController::UpdateCameraFollow(VirtualCameraName name, engine::Ref<engine::Transform> target) {
  // A state without a camera is passed over without a log entry.
  if (auto camera = GetVirtualCamera(name)) SetCameraFollow(camera, std::move(target));
}

void CameraController::UpdateCameraFollow(const std::vector<VirtualCameraName>& names,
                                          engine::Ref<engine::Transform> target) {
  // The target is copied for each name, not moved, since the next name needs it too.
  for (VirtualCameraName name : names) UpdateCameraFollow(name, target);
}

void CameraController::UpdateCameraLookAt(VirtualCameraName name, engine::Ref<engine::Transform> target) {
  if (auto camera = GetVirtualCamera(name)) SetCameraLookAt(camera, std::move(target));
}

void CameraController::UpdateCameraLookAt(const std::vector<VirtualCameraName>& names,
                                          engine::Ref<engine::Transform> target) {
  for (VirtualCameraName name : names) UpdateCameraLookAt(name, target);
}

void CameraController::ShakeCamera(std::string_view presetName) {
  for (const auto& preset : shakePresets) {
    if (!preset || preset->presetName != presetName) continue;
    // Uses the noise from the last SwitchCamera; SetActiveCamera changes only the recorded name
    // and does not redirect shakes.
    ShakeCamera(_perlin, preset->noiseProfile, preset->duration, preset->amplitude, preset->frequency);
    return;
  }
  // The caller (a hit, a shot) goes on: a preset missing from content costs its shake, not the rest.
  engine::Log::Error("ShakePreset " + std::string(presetName) + " not found", this);
}

void CameraController::ShakeCamera(engine::Ref<engine::CameraNoise> noise, engine::Ref<engine::NoiseProfile> noiseProfile,
                                   float duration, float amplitude, float frequency) {
  // The old routine has to stop first: it writes the amplitude at each frame and would fight the
  // new shake over the same noise.
  StopRoutine(_shakeCameraCo);
  _shakeCameraCo = {};
  // A shake cut short on another camera would leave that camera trembling for good.
  if (_shakingNoise && _shakingNoise != noise) _shakingNoise->amplitudeGain = 0;
  // Cleared before the test below, so that a call without noise leaves no stale record of a shake.
  _shakingNoise = {};
  if (!noise) return;  // the active camera has no noise to shake
  _shakingNoise = noise;
  _shakeCameraCo = StartRoutine(ShakeCameraCo(std::move(noise), std::move(noiseProfile), duration, amplitude, frequency));
}

engine::Task<> CameraController::ShakeCameraCo(engine::Ref<engine::CameraNoise> noise,
                                               engine::Ref<engine::NoiseProfile> noiseProfile, float duration,
                                               float amplitude, float frequency) {
  noise->profile = noiseProfile;
  noise->amplitudeGain = amplitude;
  noise->frequencyGain = frequency;
  float time = duration;
  // A duration of 0 or less skips the loop and goes straight to the reset, so the division below
  // never sees a zero duration.
  while (time > 0) {
    co_await engine::EndOfFrame();
    time -= engine::Time::DeltaTime();
    // Fades in a straight line: with a duration of 2 and an amplitude of 0.5, 1.5 seconds in
    // leaves time at 0.5 and the gain at 0.125. The last frame usually takes time below 0, and the
    // clamp makes that a gain of 0. The noise is tested again because its camera may go during the
    // wait.
    if (noise) noise->amplitudeGain = amplitude * engine::Clamp01(time / duration);
  }
  _shakingNoise = {};
  // The reset works on _perlin, which is another camera's noise if a switch came during the shake;
  // the shaken one already has an amplitude of 0 from the last pass of the loop.
  CameraReset();
}

void CameraController::CameraReset() {
  if (!_perlin) return;
  _perlin->amplitudeGain = 0;
  _perlin->frequencyGain = 0;
}

void CameraController::CompleteCurrentBlend() {
  if (_brain) _brain->CompleteCurrentBlend();
}

void CameraController::TestShakeCamera() {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (testPresetIndex < 0 || static_cast<size_t>(testPresetIndex) >= shakePresets.size() ||
      !shakePresets[static_cast<size_t>(testPresetIndex)]) {
    engine::Log::Error(fmt::format("CameraController: testPresetIndex {} names none of its {} shake presets",
                                   testPresetIndex, shakePresets.size()),
                       this);
    return;
  }
  // Goes by name, so if two presets share one, the first in the list plays, whichever index was
  // given.
  ShakeCamera(shakePresets[static_cast<size_t>(testPresetIndex)]->presetName);
}

}  // namespace Vantor
