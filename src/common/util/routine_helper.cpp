/*
 * Drives a value from its current reading to a target, one write per frame, as tasks that a
 * component can run. The wrappers are ordinary functions: they pack a getter, a setter and a
 * target reader into closures and hand these to the one coroutine, Animate. The closures capture
 * by copy because the task outlives the call that made it. A caller that keeps one handle per
 * effect passes the task through RenewRoutine, so two routines do not write the same property at
 * once.
 */
#include "common/util/routine_helper.h"

#include <memory>

#include "engine/async/waits.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void RoutineHelper::RenewRoutine(engine::Component& owner, engine::RoutineHandle& slot, engine::Task<> routine) {
  // The stop comes first because the assignment below overwrites the handle it needs.
  if (slot) owner.StopRoutine(slot);
  if (routine.Valid()) slot = owner.StartRoutine(std::move(routine));
}

// The template body lives here, so a value type not instantiated in this file fails to link
// elsewhere. Parameters are taken by value so that the coroutine keeps them across its waits.
template <class V>
engine::Task<> RoutineHelper::Animate(std::function<V()> get, std::function<void(V)> set, std::function<V()> target,
                                      float duration, Callback callback) {
  // Read once, so writes made by the loop do not feed back into the start. From 2 to 10 over 1
  // second with frames of 0.4 seconds, the writes are 2, 5.2, 8.4 and then 10.
  V start = get();
  float t = 0;
  // A duration of zero or less skips the loop: the target is set and the callback runs without
  // waiting a frame.
  while (t < duration) {
    set(start + engine::Clamp01(t / duration) * (target() - start));
    // The delta is added after the wait, so the first write is the start value itself. A routine
    // stopped here leaves the last written value and does not reach the callback.
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
  }
  set(target());
  if (callback) callback();
}

namespace {
using engine::Ref;
using engine::Transform;
using engine::Vector3;
}  // namespace

engine::Task<> RoutineHelper::AnimatePosition(Ref<Transform> obj, Vector3 target, float duration, Callback callback) {
  return Animate<Vector3>([obj] { return obj->Position(); }, [obj](Vector3 v) { obj->SetPosition(v); },
                          [target] { return target; }, duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimatePosition(Ref<Transform> obj, Ref<Transform> target, float duration,
                                              Callback callback) {
  // The target's position is read inside the closure, so a moving target is followed and the last
  // write lands where it is then.
  return Animate<Vector3>([obj] { return obj->Position(); }, [obj](Vector3 v) { obj->SetPosition(v); },
                          [target] { return target->Position(); }, duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateLocalPosition(Ref<Transform> obj, Vector3 target, float duration,
                                                   Callback callback) {
  return Animate<Vector3>([obj] { return obj->LocalPosition(); }, [obj](Vector3 v) { obj->SetLocalPosition(v); },
                          [target] { return target; }, duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateLocalPosition(Ref<Transform> obj, Ref<Transform> target, float duration,
                                                   Callback callback) {
  // Each local position is relative to its own parent, so the two objects meet in the world only
  // if their parents' frames agree.
  return Animate<Vector3>([obj] { return obj->LocalPosition(); }, [obj](Vector3 v) { obj->SetLocalPosition(v); },
                          [target] { return target->LocalPosition(); }, duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateLocalScale(Ref<Transform> obj, Vector3 target, float duration, Callback callback) {
  return Animate<Vector3>([obj] { return obj->LocalScale(); }, [obj](Vector3 v) { obj->SetLocalScale(v); },
                          [target] { return target; }, duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateImageColorAlpha(Ref<engine::Image> obj, float target, float duration,
                                                     Callback callback) {
  return AnimateGraphicAlpha(obj, target, duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateGraphicAlpha(Ref<engine::Graphic> obj, float target, float duration,
                                                  Callback callback) {
  // Shared by both closures: the getter fills it and the setter takes red, green and blue from it.
  // This relies on Animate calling the getter before the first set. Changes made to those three
  // channels elsewhere during the fade are overwritten on the next frame.
  auto start = std::make_shared<engine::Color>();
  return Animate<float>(
      [obj, start] {
        *start = obj->color;
        return obj->color.a;
      },
      [obj, start](float a) { obj->color = {start->r, start->g, start->b, a}; }, [target] { return target; }, duration,
      std::move(callback));
}

// ---- canvas elements ----

engine::Task<> RoutineHelper::AnimateSizeDelta(Ref<engine::RectTransform> obj, engine::Vector2 target, float duration,
                                               Callback callback) {
  return Animate<engine::Vector2>([obj] { return obj->SizeDelta(); },
                                  [obj](engine::Vector2 v) { obj->SetSizeDelta(v); }, [target] { return target; },
                                  duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateSizeDelta(Ref<engine::RectTransform> obj, Ref<engine::RectTransform> target,
                                               float duration, bool setPositionToTarget, Callback callback) {
  // The start is read once, on the first step: that is where the jump belongs.
  return Animate<engine::Vector2>(
      [obj, target, setPositionToTarget] {
        // The jump happens once, even with a zero duration; afterwards the size follows the target
        // but the position does not.
        if (setPositionToTarget) obj->GetTransform().SetPosition(target->GetTransform().Position());
        return obj->SizeDelta();
      },
                                  [obj](engine::Vector2 v) { obj->SetSizeDelta(v); },
                                  [target] { return target->SizeDelta(); }, duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateCanvasGroupAlpha(Ref<engine::CanvasGroup> obj, float target, float duration,
                                                      Callback callback) {
  return Animate<float>([obj] { return obj->alpha; }, [obj](float a) { obj->alpha = a; }, [target] { return target; },
                        duration, std::move(callback));
}

engine::Task<> RoutineHelper::AnimateTextColorAlpha(Ref<engine::Text> obj, float target, float duration,
                                                    Callback callback) {
  return AnimateGraphicAlpha(obj, target, duration, std::move(callback));
}
