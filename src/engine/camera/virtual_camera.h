#pragma once
// A virtual camera: one way of looking at the game (a seat on the aircraft, a chase view), which
// the brain on the main camera copies when it is the live one. Virtual cameras are switched by
// their object's active flag: among the active ones the highest priority wins, and among equal
// priorities the one activated last. Each places itself at an offset in its follow target's space
// and turns to face its look-at target (or takes the follow target's rotation), both with damping;
// with no targets it keeps its own placement. A noise component on the same object trembles it.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

class CameraNoise;

/// Where a camera is and how wide it sees.
struct CameraState {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  float fieldOfView = 60;  ///< vertical, degrees
};

/// From `a` (t = 0) to `b` (t = 1): positions and fields of view in a line, rotations on the sphere.
CameraState BlendStates(const CameraState& a, const CameraState& b, float t);

/// The share of a gap that damping closes in `deltaTime` when it closes 99% of it in `dampTime`
/// seconds; 1 without damping.
float DampFactor(float dampTime, float deltaTime);

class VirtualCamera : public Component {
 public:
  static void Describe(Fields<VirtualCamera>& f);

  /// Decides among active cameras first; the newest activation breaks ties.
  int32_t priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  float fieldOfView = 60;
  /// Where the camera sits in the follow target's space (its position, rotation and scale).
  Vector3 followOffset{0, 0, 0};
  /// Seconds to close 99% of a jump of the follow target; 0 keeps the camera rigidly at the offset.
  float followDamping = 0;
  /// Euler degrees after the follow target's rotation, used when there is no look-at target.
  Vector3 rotationOffset{0, 0, 0};
  /// Seconds to close 99% of a turn towards the aim.
  float aimDamping = 0;
  /// The viewport point (0..1 from the bottom left) where the look-at target is held.
  Vector2 framing{0.5f, 0.5f};

  /// The pose of the last update, noise included.
  const CameraState& State() const { return _state; }
  /// Counts up each time a camera's object becomes active and enabled.
  uint64_t ActivationStamp() const { return _stamp; }
  /// Works out this frame's pose, once a frame (later calls in the same frame change nothing).
  /// `aspect` is the width over the height of the picture, for the framing.
  void UpdateState(float deltaTime, float aspect);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Quaternion AimAt(const Vector3& from, const Vector3& target, float aspect, const Quaternion& fallback) const;

  CameraState _state;
  CameraState _raw;  // before noise: what damping continues from
  bool _hasHistory = false;
  int64_t _updatedFrame = -1;
  uint64_t _stamp = 0;
};

}  // namespace engine
