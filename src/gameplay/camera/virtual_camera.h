#pragma once
// A camera state paired with a virtual camera of the rig. Nothing uses it; the rig's groups are
// RemoteVirtualCamera components.

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/camera/virtual_camera.h"
#include "gameplay/camera/virtual_camera_name.h"

namespace Vantor {

struct VirtualCamera {
  static void Describe(engine::Fields<VirtualCamera>& f) {
    f.Edit("cameraName", &VirtualCamera::cameraName).Edit("virtualCamera", &VirtualCamera::virtualCamera);
  }

  VirtualCameraName cameraName = VirtualCameraName::None;
  engine::Ref<engine::VirtualCamera> virtualCamera;
};

}  // namespace Vantor
