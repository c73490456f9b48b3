/*
 * Builds tweens for values and transforms and passes kill and count requests to the tween module.
 * A maker picks a driver, and Start registers it with the module, ties it to its target and wraps
 * it in a handle. Makers add the module to the current engine if it has none, whereas Kill,
 * KillTarget and Count look it up and answer 0 without one. No start value is read here; the
 * driver takes it later, in Capture.
 */
#include "engine/tween/tweens.h"

#include "engine/base/log.h"
#include "engine/base/types.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_drivers.h"
#include "engine/tween/tween_module.h"

namespace engine {

namespace {

TweenModule& Module() { return TweenModule::Of(Engine::Current()); }

Tween Start(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target) {
  TweenModule& module = Module();
  auto core = module.Create(std::move(driver), duration);
  module.SetTarget(*core, target);
  return detail::TweenAccess::MakeTween(core);
}

// A tween of one coordinate of a vector property: the others are left to whatever else moves them.
template <class Get, class Set>
Tween AxisTween(Transform& t, Axis axis, float end, float duration, Get get, Set set) {
  // The enumerator serves as an index into the vector, so Axis has to number x, y and z as 0, 1
  // and 2.
  auto i = static_cast<int>(axis);
  Transform* tp = &t;
  std::function<float()> getter = [tp, i, get] { return (tp->*get)()[i]; };
  std::function<void(float)> setter = [tp, i, get, set](float v) {
    // Read afresh on each step: if something else has moved x from 0 to 3, a tween on y writes
    // back x = 3, not the x it started with.
    Vector3 value = (tp->*get)();
    value[i] = v;
    (tp->*set)(value);
  };
  // The closures hold a bare pointer to the transform, so it is passed as the target too, and its
  // destruction drops the tween.
  return Start(detail::MakeValueDriver<float>(std::move(getter), std::move(setter), end), duration, &t);
}

// Writes the whole vector, so unless blended it overrides what others do to the same property,
// even on a coordinate that does not change.
template <class Get, class Set>
Tween VectorTween(Transform& t, const Vector3& end, float duration, Get get, Set set) {
  Transform* tp = &t;
  std::function<Vector3()> getter = [tp, get] { return (tp->*get)(); };
  std::function<void(Vector3)> setter = [tp, set](Vector3 v) { (tp->*set)(v); };
  return Start(detail::MakeValueDriver<Vector3>(std::move(getter), std::move(setter), end), duration, &t);
}

}  // namespace

template <class V>
Tween Tweens::Make(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
  // Calling an empty std::function throws, so this is checked when the tween is made rather than
  // at its first step, and the caller gets a default handle.
  if (!getter || !setter) {
    Log::Warning("Tweens::To needs both a getter and a setter; no tween was made");
    return {};
  }
  // Plain functions name no object, so no object's destruction ends this tween; whatever the
  // functions refer to has to outlive it.
  return Start(detail::MakeValueDriver<V>(std::move(getter), std::move(setter), end), duration, nullptr);
}

// The body is in this file, so each usable V needs a line here and one in tween_drivers.cpp; a
// missing one shows up as a link error.
template Tween Tweens::Make<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::Make<double>(std::function<double()>, std::function<void(double)>, double, float);
template Tween Tweens::Make<int32_t>(std::function<int32_t()>, std::function<void(int32_t)>, int32_t, float);
template Tween Tweens::Make<int64_t>(std::function<int64_t()>, std::function<void(int64_t)>, int64_t, float);
template Tween Tweens::Make<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::Make<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::Make<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween Tweens::Make<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// A sequence starts without a target, so destroying an object drops the tweens inside that aim at
// it and leaves the rest.
engine::Sequence Tweens::Sequence() { return detail::TweenAccess::MakeSequence(Module().CreateSequence()); }

// Each step writes the world position, so a moving parent does not carry the transform off its
// path.
Tween Tweens::Move(Transform& t, const Vector3& end, float duration) {
  return VectorTween(t, end, duration, &Transform::Position, &Transform::SetPosition);
}

Tween Tweens::Move(Transform& t, Axis axis, float end, float duration) {
  return AxisTween(t, axis, end, duration, &Transform::Position, &Transform::SetPosition);
}

Tween Tweens::LocalMove(Transform& t, const Vector3& end, float duration) {
  return VectorTween(t, end, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween Tweens::LocalMove(Transform& t, Axis axis, float end, float duration) {
  return AxisTween(t, axis, end, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween Tweens::Scale(Transform& t, const Vector3& end, float duration) {
  return VectorTween(t, end, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

// The number is an end scale for each axis, not a factor: with 2, a scale of (1, 3, 1) ends at (2,
// 2, 2) and loses its proportions. Made relative, it is added instead and gives (3, 5, 3).
Tween Tweens::Scale(Transform& t, float uniformEnd, float duration) {
  return Scale(t, Vector3(uniformEnd), duration);
}

Tween Tweens::Scale(Transform& t, Axis axis, float end, float duration) {
  return AxisTween(t, axis, end, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween Tweens::LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
  return Start(detail::MakeRotationDriver(t, euler, mode), duration, &t);
}

// punch is an offset, not a place to end: the transform comes back to where it started. A vibrato
// below 1 counts as 1, and elasticity is held to 0..1.
Tween Tweens::PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Start(detail::MakePunchDriver(t, detail::PunchKind::LocalPosition, punch, vibrato, elasticity), duration,
               &t);
}

Tween Tweens::PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Start(detail::MakePunchDriver(t, detail::PunchKind::LocalScale, punch, vibrato, elasticity), duration, &t);
}

Tween Tweens::PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Start(detail::MakePunchDriver(t, detail::PunchKind::LocalRotation, punch, vibrato, elasticity), duration,
               &t);
}

Tween Tweens::ShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato, float randomness) {
  return Start(detail::MakeShakeDriver(t, strength, vibrato, randomness), duration, &t);
}

// The same strength goes to z as well, so this form shakes in space; for a flat shake pass a
// vector with z = 0.
Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness) {
  return ShakePosition(t, duration, Vector3(strength), vibrato, randomness);
}

int Tweens::Kill(std::string_view id, bool complete) {
  Engine* engine = Engine::CurrentOrNull();
  auto* module = engine ? engine->Module<TweenModule>() : nullptr;
  return module ? module->Kill(id, complete) : 0;
}

// A null target returns 0 rather than matching the tweens that were made without a target.
int Tweens::KillTarget(const Object* target, bool complete) {
  Engine* engine = Engine::CurrentOrNull();
  auto* module = engine ? engine->Module<TweenModule>() : nullptr;
  return module && target ? module->KillTarget(*target, complete) : 0;
}

size_t Tweens::Count() {
  Engine* engine = Engine::CurrentOrNull();
  auto* module = engine ? engine->Module<TweenModule>() : nullptr;
  return module ? module->Count() : 0;
}

// The lists are written out by hand, so a value added to one of these enums needs its own entry
// here to be registered under a name.
void RegisterTweenTypes() {
  Enums::Register<Ease>({
      {"Unset", Ease::Unset},         {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
      {"OutSine", Ease::OutSine},     {"InOutSine", Ease::InOutSine},     {"InQuad", Ease::InQuad},
      {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
      {"OutCubic", Ease::OutCubic},   {"InOutCubic", Ease::InOutCubic},   {"InQuart", Ease::InQuart},
      {"OutQuart", Ease::OutQuart},   {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
      {"OutQuint", Ease::OutQuint},   {"InOutQuint", Ease::InOutQuint},   {"InExpo", Ease::InExpo},
      {"OutExpo", Ease::OutExpo},     {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
      {"OutCirc", Ease::OutCirc},     {"InOutCirc", Ease::InOutCirc},     {"InBack", Ease::InBack},
      {"OutBack", Ease::OutBack},     {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
      {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce},
      {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
  });
  Enums::Register<LoopType>({{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo},
                             {"Incremental", LoopType::Incremental}});
  Enums::Register<RotateMode>({{"Shortest", RotateMode::Shortest},
                               {"Beyond360", RotateMode::Beyond360},
                               {"WorldAxesAdd", RotateMode::WorldAxesAdd},
                               {"LocalAxesAdd", RotateMode::LocalAxesAdd}});
}

}  // namespace engine
