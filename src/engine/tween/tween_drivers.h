#pragma once
// What each kind of tween reads and writes: a value through a getter and setter, a transform's
// local rotation in one of the four rotate modes, and the punch and shake of a transform. Internal
// to the tween module; the builders in tweens.h pick one for each tween they make.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Transform;

namespace detail {

/// Interpolates a value of type V (float, double, int32_t, int64_t, Vector2/3/4, Color) through a
/// getter and a setter. Integers round half to even.
template <class V>
std::unique_ptr<TweenDriver> MakeValueDriver(std::function<V()> getter, std::function<void(V)> setter, V end);

/// Turns a transform's local rotation to (or, in the additive modes and when blendable, by) the
/// Euler angles `euler`.
std::unique_ptr<TweenDriver> MakeRotationDriver(Transform& transform, const Vector3& euler, RotateMode mode);

enum class PunchKind { LocalPosition, LocalScale, LocalRotation };

/// Swings the property out by `punch` and back, `vibrato` swings in all that die away; the swings
/// back past the start are `elasticity` (0..1) of the ones out.
std::unique_ptr<TweenDriver> MakePunchDriver(Transform& transform, PunchKind kind, const Vector3& punch, int vibrato,
                                             float elasticity);

/// Shakes the local position by up to `strength` on each axis, `vibrato` jolts in all that die
/// away; each jolt turns from the way back by a random angle of up to `randomness` degrees. With no
/// strength on z the shake stays in the x-y plane.
std::unique_ptr<TweenDriver> MakeShakeDriver(Transform& transform, const Vector3& strength, int vibrato,
                                             float randomness);

}  // namespace detail
}  // namespace engine
