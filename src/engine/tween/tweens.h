#pragma once
// Where tweens are made and killed: value tweens through a getter and a setter, the transform
// tweens (moves, scales, local rotations, punches and shakes, each targeting its transform),
// sequences, and kills by id or by target. Everything runs on the current engine's tween module.
// A tween made now starts moving in this frame's tween step, reads its start value when its delay
// ends, and plays out-quad unless told otherwise.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Object;
class Transform;

class Tweens {
 public:
  /// Tweens what `getter` reads to `end` over `duration` seconds, through `setter`. The value type
  /// is the getter's: float, double, int32_t, int64_t, Vector2, Vector3, Vector4 or Color. Give it
  /// a target (SetTarget) when the getter or setter reaches into an object that can die.
  template <class Getter, class Setter, class V = std::decay_t<std::invoke_result_t<Getter&>>>
  static Tween To(Getter getter, Setter setter, std::type_identity_t<V> end, float duration) {
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, double> || std::is_same_v<V, int32_t> ||
                      std::is_same_v<V, int64_t> || std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
                      std::is_same_v<V, Vector4> || std::is_same_v<V, Color>,
                  "a tween moves a float, double, int32_t, int64_t, Vector2, Vector3, Vector4 or Color");
    return Make<V>(std::function<V()>(std::move(getter)), std::function<void(V)>(std::move(setter)), end, duration);
  }

  /// An empty sequence, playing: fill it in the frame it is made.
  static engine::Sequence Sequence();

  /// World position.
  static Tween Move(Transform& transform, const Vector3& end, float duration);
  static Tween Move(Transform& transform, Axis axis, float end, float duration);
  static Tween LocalMove(Transform& transform, const Vector3& end, float duration);
  static Tween LocalMove(Transform& transform, Axis axis, float end, float duration);
  /// Local scale.
  static Tween Scale(Transform& transform, const Vector3& end, float duration);
  static Tween Scale(Transform& transform, float uniformEnd, float duration);
  static Tween Scale(Transform& transform, Axis axis, float end, float duration);
  /// Local rotation to Euler angles in degrees (by them, in the additive modes).
  static Tween LocalRotate(Transform& transform, const Vector3& euler, float duration,
                           RotateMode mode = RotateMode::Shortest);

  /// Swings the local position, scale or rotation (Euler degrees) out by `punch` and back to where
  /// it was, `vibrato` swings that die away; the swings back past the start are `elasticity` (0..1)
  /// of the ones out.
  static Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  /// Shakes the local position by up to `strength` per axis, `vibrato` jolts that die away, each
  /// turning from the way back by up to `randomness` degrees; it ends where it began. With no
  /// strength on z the shake stays in the x-y plane.
  static Tween ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90);
  static Tween ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90);

  /// Kills the tweens with this id, completing each first when asked; tweens that a completion
  /// starts under the same id live on. Returns how many were killed.
  static int Kill(std::string_view id, bool complete = false);
  /// Kills the tweens whose target is `target` (none for null).
  static int KillTarget(const Object* target, bool complete = false);
  /// Live tweens and sequences of the current engine (not counting those inside sequences).
  static size_t Count();

 private:
  template <class V>
  static Tween Make(std::function<V()> getter, std::function<void(V)> setter, V end, float duration);
};

/// Registers the tween enums (eases, loop kinds, rotate modes) for content; the engine calls it.
void RegisterTweenTypes();

}  // namespace engine
