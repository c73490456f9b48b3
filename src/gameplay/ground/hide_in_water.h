#pragma once
// A piece of a ground target that sinks when it reaches the water: a wall or a crate thrown by the
// blast, a mast. The first time it touches the water once its target is destroyed (or when it
// belongs to none) it splashes, stops colliding and goes down: its model turns over and sinks on a
// tween (Tween), or its bodies fall through the surface (Rigidbody). An intact target's pieces
// ignore the water.

#include <cstdint>
#include <vector>

#include "common/util/tween_settings.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class AsyncPooler;

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Vantor {

class GroundTargetMaster;

enum class HideModeEnum : int32_t { Tween = 0, Rigidbody = 1 };

class HideInWater : public engine::Component {
 public:
  static void Describe(engine::Fields<HideInWater>& f);
  static constexpr const char* kSplashName = "water_splash";

  HideModeEnum hideMode = HideModeEnum::Tween;
  engine::Ref<engine::Transform> model;
  int32_t waterLayerMask = 16;
  /// Tween: the model's height at the end (floatValue), duration and ease.
  TweenSettings hideTween;
  engine::Vector2 hideRotationRange{0, 0};  ///< degrees, about x and about z

  bool IsActivated() const { return _isActivated; }
  /// Sinks the piece from `splashPoint`, once; false when it stays (its target is intact, or it sank).
  bool TryHide(engine::Vector3 splashPoint);

 protected:
  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool IsWater(int layer) const { return (waterLayerMask & (1 << layer)) != 0; }

  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<GroundTargetMaster> _master;
  std::vector<engine::Ref<engine::Collider>> _colliders;
  std::vector<engine::Ref<engine::Rigidbody>> _bodies;
  bool _isActivated = false;
};

}  // namespace Vantor
