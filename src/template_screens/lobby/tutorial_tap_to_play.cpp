/*
 * Two alternating steps share one clock, `_time`: each adds the frame's seconds, blends the hand's
 * angles through `rotationCurve` and returns true once `rotationDuration` is reached. Start queues
 * the tap, the way back and the rest as a cycle, so a step has to zero the clock as it ends, or
 * the next one would finish on its first frame.
 */
#include "template_screens/lobby/tutorial_tap_to_play.h"

#include "core/framework/tasks/zarn_task_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/widgets/sprite_widget.h"

namespace Korvane {

namespace {
constexpr float kRestSeconds = 0.5f;

// `t` may leave 0..1: from 0 to 10 degrees, 1.2 gives 12, so a curve that overshoots swings the
// hand past its end pose.
engine::Vector3 LerpUnclamped(const engine::Vector3& a, const engine::Vector3& b, float t) { return a + (b - a) * t; }
}  // namespace

void TutorialTapToPlay::Describe(engine::Fields<TutorialTapToPlay>& f) {
  f.Edit("handPivot", &TutorialTapToPlay::handPivot)
      .Edit("rotationDuration", &TutorialTapToPlay::rotationDuration)
      .Edit("fromRotation", &TutorialTapToPlay::fromRotation)
      .Edit("toRotation", &TutorialTapToPlay::toRotation)
      .Edit("rotationCurve", &TutorialTapToPlay::rotationCurve)
      .Edit("handWave", &TutorialTapToPlay::handWave)
      .Edit("waveDuration", &TutorialTapToPlay::waveDuration)
      .Edit("fromScale", &TutorialTapToPlay::fromScale)
      .Edit("toScale", &TutorialTapToPlay::toScale)
      .Edit("waveCurve", &TutorialTapToPlay::waveCurve);
}

void TutorialTapToPlay::Start() {
  // The steps ask the handle whether the hand is still there: a queue outliving it ends itself.
  engine::Ref<TutorialTapToPlay> self(this);
  _tm = Zarnhold::Tasks::ZarnTaskManager::Do(true);
  _tm->Task([self] { return !self || self->RotateStep(engine::Time::DeltaTime()); })
      .Task([self] { return !self || self->ResetStep(engine::Time::DeltaTime()); })
      .Delay(kRestSeconds);
}

void TutorialTapToPlay::OnDestroy() {
  if (_tm) _tm->Kill();
  _tm.reset();
}

bool TutorialTapToPlay::RotateStep(float aDeltaTime) {
  _time += aDeltaTime;
  float v = rotationCurve.Evaluate(_time / rotationDuration);
  if (handPivot) handPivot->SetLocalEulerAngles(LerpUnclamped(fromRotation, toRotation, v));
  if (_time < rotationDuration) return false;
  // Time beyond the duration is dropped: a 0.5 s tap that ends at 0.52 hands 0, not 0.02, to the
  // way back.
  _time = 0;
  return true;
}

bool TutorialTapToPlay::ResetStep(float aDeltaTime) {
  _time += aDeltaTime;
  float v = rotationCurve.Evaluate(_time / rotationDuration);
  // The ends are swapped, so the same curve plays the way back: 0 is the tap pose and 1 the rest
  // pose.
  if (handPivot) handPivot->SetLocalEulerAngles(LerpUnclamped(toRotation, fromRotation, v));
  if (handWave) {
    handWave->GetTransform().SetLocalScale(fromScale + (toScale - fromScale) * v);
    // Unclamped on purpose: the widget itself keeps alpha within 0..1.
    handWave->SetAlpha(1 - v);
  }
  if (_time < rotationDuration) return false;
  _time = 0;
  return true;
}

}  // namespace Korvane
