#pragma once
// Frame routines for small linear animations of a transform (position, local position, local
// scale) towards a value or another transform, each followed by an optional callback, and the
// slot idiom that stops a component's previous routine before starting the next.

#include <functional>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

class RoutineHelper {
 public:
  /// Stops the routine held in `slot` (on `owner`) and starts `routine` there; with no routine it
  /// only stops the old one.
  static void RenewRoutine(engine::Component& owner, engine::RoutineHandle& slot, engine::Task<> routine);

  using Callback = std::function<void()>;
  static engine::Task<> AnimatePosition(engine::Ref<engine::Transform> obj, engine::Vector3 target, float duration,
                                        Callback callback = {});
  static engine::Task<> AnimatePosition(engine::Ref<engine::Transform> obj, engine::Ref<engine::Transform> target,
                                        float duration, Callback callback = {});
  static engine::Task<> AnimateLocalPosition(engine::Ref<engine::Transform> obj, engine::Vector3 target,
                                             float duration, Callback callback = {});
  static engine::Task<> AnimateLocalPosition(engine::Ref<engine::Transform> obj, engine::Ref<engine::Transform> target,
                                             float duration, Callback callback = {});
  static engine::Task<> AnimateLocalScale(engine::Ref<engine::Transform> obj, engine::Vector3 target, float duration,
                                          Callback callback = {});
  /// The image's alpha; its red, green and blue stay those it had when the routine began.
  static engine::Task<> AnimateImageColorAlpha(engine::Ref<engine::Image> obj, float target, float duration,
                                               Callback callback = {});

  /// The shape all of them share: start noted on the first step, start + clamp01(t / duration) ×
  /// (target − start) each frame, the target exactly at the end, then the callback.
  template <class V>
  static engine::Task<> Animate(std::function<V()> get, std::function<void(V)> set, std::function<V()> target,
                                float duration, Callback callback);
};
