/*
 * Keeps the lists that cameras and brains enter and leave, and chooses the live camera afresh at
 * each query. As the choice is not cached, a changed priority counts from the next query on.
 * Entries can go empty, so the selection and update loops test each one before using it.
 */
#include "engine/camera/camera_rig_module.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

CameraRigModule& CameraRigModule::Of(Engine& engine) {
  if (auto* m = engine.Module<CameraRigModule>()) return *m;
  return engine.AddModule<CameraRigModule>();
}

Ref<VirtualCamera> CameraRigModule::LiveCamera() const {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& r : _cameras) {
    VirtualCamera* c = r.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    // Priorities 10, 10 and 5 with stamps 3, 5 and 9 pick the second camera: stamps count only
    // between equal priorities.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->ActivationStamp() > best->ActivationStamp()))
      best = c;
  }
  return Ref<VirtualCamera>(best);
}

void CameraRigModule::Add(VirtualCamera& camera) {
  for (const Ref<VirtualCamera>& r : _cameras)
    if (r.Get() == &camera) return;
  _cameras.emplace_back(&camera);
}

void CameraRigModule::Remove(VirtualCamera& camera) {
  // Sweeps out entries that have gone empty along with the camera itself.
  std::erase_if(_cameras, [&](const Ref<VirtualCamera>& r) { return !r || r.Get() == &camera; });
}

void CameraRigModule::Add(CameraBrain& brain) {
  for (const Ref<CameraBrain>& r : _brains)
    if (r.Get() == &brain) return;
  _brains.emplace_back(&brain);
}

void CameraRigModule::Remove(CameraBrain& brain) {
  std::erase_if(_brains, [&](const Ref<CameraBrain>& r) { return !r || r.Get() == &brain; });
}

void CameraRigModule::AfterLateUpdate() {
  Engine& engine = Engine::Current();
  // A brain enabled by another's update joins on the next frame.
  std::vector<Ref<CameraBrain>> brains = _brains;
  for (const Ref<CameraBrain>& b : brains) {
    CameraBrain* brain = b.Get();
    // Tested at its turn, since an earlier brain's update may have disabled or destroyed this one
    // after the list was copied.
    if (!brain || !brain->IsActiveAndEnabled()) continue;
    engine.Guard(brain, "the camera update", [brain] { brain->UpdateCamera(); });
  }
  engine.Guard(nullptr, "the camera-updated notice", [this] { EventCameraUpdated.Raise(); });
}

}  // namespace engine
