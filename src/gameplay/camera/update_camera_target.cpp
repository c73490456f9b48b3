/*
 * Injects the camera controller on creation, then hands it each listed follow and look-at
 * transform in list order; without a controller it logs an error and changes nothing.
 */
#include "gameplay/camera/update_camera_target.h"

#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "gameplay/camera/camera_controller.h"

namespace Vantor {

void UpdateCameraTarget::Describe(engine::Fields<UpdateCameraTarget>& f) {
  f.Edit("cameraTargets", &UpdateCameraTarget::cameraTargets).Inject(&UpdateCameraTarget::_cameraController);
}

void UpdateCameraTarget::OnCreate() {
  // Fills _cameraController, so it must come before the check and the loop that use it.
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  if (!_cameraController) {
    engine::Log::Error("UpdateCameraTarget `" + Owner().Path() + "` has no CameraController to set its targets on", this);
    return;
  }
  for (const CameraTarget& target : cameraTargets) {
    if (target.follow) _cameraController->UpdateCameraFollow(target.camera, target.follow);
    if (target.lookAt) _cameraController->UpdateCameraLookAt(target.camera, target.lookAt);
  }
}

}  // namespace Vantor
