/*
 * Works out a camera's pose once per frame and keeps the camera in the rig module's list while it
 * is enabled. An update places the camera from its follow target, turns it from its look-at
 * target, damps both against the previous pose and only then lets an enabled noise component
 * disturb a copy. The undisturbed pose stays in _raw, so noise never feeds back into damping.
 * Enabling drops the history, so the next pose worked out lands on the targets undamped.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_rig_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

CameraState BlendStates(const CameraState& a, const CameraState& b, float t) {
  t = Clamp01(t);
  CameraState s;
  s.position = a.position + (b.position - a.position) * t;
  s.rotation = Slerp(a.rotation, b.rotation, t);
  s.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
  return s;
}

float DampFactor(float dampTime, float deltaTime) {
  if (dampTime <= 0) return 1;
  if (deltaTime <= 0) return 0;
  constexpr float kLn100 = 4.6051702f;
  return 1.0f - std::exp(-kLn100 * deltaTime / dampTime);
}

void VirtualCamera::Describe(Fields<VirtualCamera>& f) {
  f.Edit("priority", &VirtualCamera::priority)
      .Edit("follow", &VirtualCamera::follow)
      .Edit("lookAt", &VirtualCamera::lookAt)
      .Edit("fieldOfView", &VirtualCamera::fieldOfView)
      .Edit("followOffset", &VirtualCamera::followOffset)
      .Edit("followDamping", &VirtualCamera::followDamping)
      .Edit("rotationOffset", &VirtualCamera::rotationOffset)
      .Edit("aimDamping", &VirtualCamera::aimDamping)
      .Edit("framing", &VirtualCamera::framing);
}

void VirtualCamera::OnEnable() {
  CameraRigModule& rig = CameraRigModule::Of(Engine::Current());
  _stamp = rig.NextActivationStamp();
  // A camera that comes back starts from where its targets are, not from where it was left.
  _hasHistory = false;
  rig.Add(*this);
}

void VirtualCamera::OnDisable() {
  if (auto* rig = Engine::Current().Module<CameraRigModule>()) rig->Remove(*this);
}

Quaternion VirtualCamera::AimAt(const Vector3& from, const Vector3& target, float aspect,
                                const Quaternion& fallback) const {
  Vector3 direction = target - from;
  if (SqrMagnitude(direction) < 1e-10f) return fallback;  // at the target: keep facing as before
  Quaternion facing = LookRotation(direction, Vec3::up);
  // Maps the viewport range 0..1 to -1..1 around the centre: (0.75, 0.5) becomes (0.5, 0).
  Vector2 centred = framing * 2.0f - Vector2(1, 1);
  if (std::abs(centred.x) < 1e-6f && std::abs(centred.y) < 1e-6f) return facing;
  // Turn so that the target lies along the ray through the framing point instead of the centre.
  float tanHalf = std::tan(Clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * kDeg2Rad);
  Vector3 ray{centred.x * tanHalf * aspect, centred.y * tanHalf, 1.0f};
  // The inverse acts first, in camera space: it carries the framing ray onto forward, which
  // `facing` then carries onto the target.
  return facing * glm::inverse(FromToRotation(Vec3::forward, ray));
}

void VirtualCamera::UpdateState(float deltaTime, float aspect) {
  int64_t frame = Time::FrameCount();
  // A second run in one frame would apply deltaTime to damping and noise twice.
  if (frame == _updatedFrame) return;
  _updatedFrame = frame;

  const Transform& own = GetTransform();
  CameraState raw;
  raw.fieldOfView = fieldOfView;
  Vector3 wanted = follow ? follow->TransformPoint(followOffset) : own.Position();
  raw.position = _hasHistory ? _raw.position + (wanted - _raw.position) * DampFactor(followDamping, deltaTime) : wanted;
  if (lookAt) {
    // The aim is taken from the damped position, so a camera lagging behind its follow target
    // still faces the look-at target.
    raw.rotation = AimAt(raw.position, lookAt->Position(), aspect, _hasHistory ? _raw.rotation : own.Rotation());
  } else if (follow) {
    raw.rotation = follow->Rotation() * Euler(rotationOffset);
  } else {
    raw.rotation = own.Rotation();
  }
  if (_hasHistory && aimDamping > 0) raw.rotation = Slerp(_raw.rotation, raw.rotation, DampFactor(aimDamping, deltaTime));
  _raw = raw;
  _hasHistory = true;

  // The camera's own object shows where it is, so that it stays there when its targets go.
  if (follow || lookAt) GetTransform().SetPositionAndRotation(raw.position, raw.rotation);

  _state = raw;
  if (auto noise = GetComponent<CameraNoise>(); noise && noise->IsEnabled()) {
    noise->Advance(deltaTime);
    noise->Apply(_state);
  }
}

}  // namespace engine
