#pragma once
// One camera state's group under the camera controller: the state's name and its variants, each a
// virtual camera of the rig, of which an A/B decision would pick one. No A/B test decides camera
// variants, so every variant is accepted and the first one is used.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/component.h"
#include "gameplay/camera/virtual_camera_name.h"
#include "services/remote/ab_test_id.h"

namespace Vantor {

/// One variant of a camera state.
struct RemoteCameraSettings {
  static void Describe(engine::Fields<RemoteCameraSettings>& f) {
    f.Edit("virtualCamera", &RemoteCameraSettings::virtualCamera);
  }

  engine::Ref<engine::VirtualCamera> virtualCamera;
  /// The A/B value this variant stands for: always empty.
  std::string TestValue() const { return {}; }
};

class RemoteVirtualCamera : public engine::Component {
 public:
  static void Describe(engine::Fields<RemoteVirtualCamera>& f) {
    f.Edit("cameraName", &RemoteVirtualCamera::cameraName).Edit("cameras", &RemoteVirtualCamera::cameras);
  }

  VirtualCameraName cameraName = VirtualCameraName::None;
  std::vector<RemoteCameraSettings> cameras;

  /// The A/B test that picks among the variants: always none.
  Korvane::AbTestId RemoteTestId() const { return Korvane::AbTestId::None; }
  /// The variant to use (the first, since every one is accepted); null when there is none.
  const RemoteCameraSettings* GetRemoteSettings() const { return cameras.empty() ? nullptr : &cameras.front(); }
};

}  // namespace Vantor
