#pragma once
// Sets follow and look-at targets of camera states from content when it is created: each entry
// names a state and the transforms its camera should follow and look at. The level-end portal
// rewrites the entries of its own before it switches to its state.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "gameplay/camera/virtual_camera_name.h"

namespace Vantor {

class CameraController;

struct CameraTarget {
  static void Describe(engine::Fields<CameraTarget>& f) {
    f.Edit("camera", &CameraTarget::camera).Edit("follow", &CameraTarget::follow).Edit("lookAt", &CameraTarget::lookAt);
  }

  VirtualCameraName camera = VirtualCameraName::None;
  engine::Ref<engine::Transform> follow;  ///< none: the follow target stays as it is
  engine::Ref<engine::Transform> lookAt;  ///< none: the look-at target stays as it is
};

class UpdateCameraTarget : public engine::Component {
 public:
  static void Describe(engine::Fields<UpdateCameraTarget>& f);

  std::vector<CameraTarget> cameraTargets;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<CameraController> _cameraController;
};

}  // namespace Vantor
