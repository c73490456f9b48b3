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
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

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

  // Canvas elements: sizes and alphas, on the same linear shape in scaled time.

  /// The rectangle's size delta to `target`.
  static engine::Task<> AnimateSizeDelta(engine::Ref<engine::RectTransform> obj, engine::Vector2 target,
                                         float duration, Callback callback = {});
  /// The rectangle's size delta to that of `target`, read again each frame; with `setPositionToTarget`
  /// the rectangle first jumps to the target's world position.
  static engine::Task<> AnimateSizeDelta(engine::Ref<engine::RectTransform> obj,
                                         engine::Ref<engine::RectTransform> target, float duration,
                                         bool setPositionToTarget = false, Callback callback = {});
  static engine::Task<> AnimateCanvasGroupAlpha(engine::Ref<engine::CanvasGroup> obj, float target, float duration,
                                                Callback callback = {});
  /// The text's alpha; its red, green and blue stay those it had when the routine began.
  static engine::Task<> AnimateTextColorAlpha(engine::Ref<engine::Text> obj, float target, float duration,
                                              Callback callback = {});

  /// The shape all of them share: start noted on the first step, start + clamp01(t / duration) ×
  /// (target − start) each frame, the target exactly at the end, then the callback.
  template <class V>
  static engine::Task<> Animate(std::function<V()> get, std::function<void(V)> set, std::function<V()> target,
                                float duration, Callback callback);

 private:
  /// The colour alpha of an image or a text, keeping the colour it had when the routine began.
  static engine::Task<> AnimateGraphicAlpha(engine::Ref<engine::Graphic> obj, float target, float duration,
                                            Callback callback);
};
