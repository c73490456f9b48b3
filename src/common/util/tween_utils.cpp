/*
 * Each component here starts one tween in OnEnable and kills the tweens on its transform in
 * OnDisable. The two moves hand their new tween to the shared Configure, and they store a position
 * in OnCreate so that OnDisable can put the object back. Rotation and scale have no such memory:
 * they write their start value on every enable and stay where they stopped when disabled.
 */
#include "common/util/tween_utils.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace TweenUtils {

void TweenMoveBase::Describe(engine::Fields<TweenMoveBase>& f) {
  f.Edit("distance", &TweenMoveBase::distance)
      .Edit("loop", &TweenMoveBase::loop)
      .Edit("loopType", &TweenMoveBase::loopType)
      .Edit("ease", &TweenMoveBase::ease)
      .Edit("duration", &TweenMoveBase::duration)
      .Edit("startDelay", &TweenMoveBase::startDelay)
      .Edit("ignoreTimeScale", &TweenMoveBase::ignoreTimeScale);
}

// With `loop` off the tween plays once and the object rests at the end until it is disabled; a
// count of -1 repeats without end.
void TweenMoveBase::Configure(engine::Tween& tween) const {
  tween.SetEase(ease).SetDelay(startDelay).SetUnscaled(ignoreTimeScale);
  if (loop) tween.SetLoops(-1, loopType);
}

void TweenMove::Describe(engine::Fields<TweenMove>& f) { f.Edit("relative", &TweenMove::relative); }

// Stored once, not on each enable, so repeated toggling cannot drift. Created and enabled at (2,
// 0, 0) with distance (0, 1, 0), the object heads for (2, 1, 0); disabling returns it to (2, 0,
// 0), and the next enable aims at (2, 1, 0) again.
void TweenMove::OnCreate() { _position = GetTransform().LocalPosition(); }

void TweenMove::OnEnable() {
  engine::Transform& t = GetTransform();
  // The end already includes the start, so the tween is never flagged relative as well (that
  // would add the start twice).
  _tween = engine::Tweens::LocalMove(t, t.LocalPosition() + distance, duration);
  Configure(_tween);
}

void TweenMove::OnDisable() {
  // Killed before the position is restored, so that the tween cannot write over it afterwards.
  engine::Tweens::KillTarget(&GetTransform());
  GetTransform().SetLocalPosition(_position);
}

void TweenMoveAnchored::OnCreate() {
  if (engine::RectTransform* rect = engine::RectTransform::Of(Owner())) {
    engine::Vector2 p = rect->AnchoredPosition();
    _position = {p.x, p.y, 0};
  }
}

void TweenMoveAnchored::OnEnable() {
  engine::RectTransform* rect = engine::RectTransform::Of(Owner());
  if (!rect) return;
  _tween = engine::UiTweens::AnchorMove(*rect, {distance.x, distance.y}, duration);
  // The tween was given the bare distance as its end, so it must be made relative: from (10, 20) a
  // distance of (0, 1) ends at (10, 21).
  _tween.SetRelative();
  Configure(_tween);
}

void TweenMoveAnchored::OnDisable() {
  engine::Tweens::KillTarget(&GetTransform());
  if (engine::RectTransform* rect = engine::RectTransform::Of(Owner()))
    rect->SetAnchoredPosition({_position.x, _position.y});
}

void TweenRotate::Describe(engine::Fields<TweenRotate>& f) {
  f.Edit("from", &TweenRotate::from)
      .Edit("to", &TweenRotate::to)
      .Edit("loopType", &TweenRotate::loopType)
      .Edit("ease", &TweenRotate::ease)
      .Edit("duration", &TweenRotate::duration)
      .Edit("startDelay", &TweenRotate::startDelay)
      .Edit("ignoreTimeScale", &TweenRotate::ignoreTimeScale);
}

void TweenRotate::OnEnable() {
  engine::Transform& t = GetTransform();
  // The tween receives just an end value, so the start is written first; the object also shows it
  // during `startDelay`.
  t.SetLocalEulerAngles(from);
  _tween = engine::Tweens::LocalRotate(t, to, duration, engine::RotateMode::Shortest);
  _tween.SetEase(ease).SetDelay(startDelay).SetLoops(-1, loopType).SetUnscaled(ignoreTimeScale);
}

void TweenRotate::OnDisable() { engine::Tweens::KillTarget(&GetTransform()); }

void TweenScale::Describe(engine::Fields<TweenScale>& f) {
  f.Edit("from", &TweenScale::from)
      .Edit("to", &TweenScale::to)
      .Edit("loopType", &TweenScale::loopType)
      .Edit("ease", &TweenScale::ease)
      .Edit("duration", &TweenScale::duration)
      .Edit("startDelay", &TweenScale::startDelay)
      .Edit("ignoreTimeScale", &TweenScale::ignoreTimeScale);
}

void TweenScale::OnEnable() {
  engine::Transform& t = GetTransform();
  // Set before the tween is made, as in TweenRotate. With the defaults the scale grows from 1 to
  // 1.2 in one second and is back at 1 after two.
  t.SetLocalScale(from);
  _tween = engine::Tweens::Scale(t, to, duration);
  _tween.SetEase(ease).SetDelay(startDelay).SetLoops(-1, loopType).SetUnscaled(ignoreTimeScale);
}

void TweenScale::OnDisable() { engine::Tweens::KillTarget(&GetTransform()); }

}  // namespace TweenUtils
