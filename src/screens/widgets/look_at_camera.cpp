#include "screens/widgets/look_at_camera.h"

#include "core/framework/zarn_inject.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "gameplay/camera/camera_controller.h"

namespace Korvane::UI {

void LookAtCamera::Describe(engine::Fields<LookAtCamera>& f) { f.Inject(&LookAtCamera::_cameraController); }

void LookAtCamera::OnCreate() { Zarnhold::Inject::ZarnInject::InjectMono(this); }

void LookAtCamera::Update() {
  engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return;
  engine::Vector3 away = GetTransform().Position() - camera->GetTransform().Position();
  // At the camera itself there is no way to face: keep the last rotation.
  if (engine::SqrMagnitude(away) < 1e-12f) return;
  GetTransform().SetRotation(engine::LookRotation(away));
}

}  // namespace Korvane::UI
