#include "common/util/tween_utils.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace TweenUtils {

void TweenMove::Describe(engine::Fields<TweenMove>& f) {
  f.Edit("distance", &TweenMove::distance)
      .Edit("loop", &TweenMove::loop)
      .Edit("loopType", &TweenMove::loopType)
      .Edit("ease", &TweenMove::ease)
      .Edit("duration", &TweenMove::duration)
      .Edit("startDelay", &TweenMove::startDelay)
      .Edit("ignoreTimeScale", &TweenMove::ignoreTimeScale)
      .Edit("relative", &TweenMove::relative);
}

void TweenMove::OnCreate() { _position = GetTransform().LocalPosition(); }

void TweenMove::OnEnable() {
  engine::Transform& t = GetTransform();
  // The end already includes the start, so the tween is never flagged relative as well (that
  // would add the start twice).
  _tween = engine::Tweens::LocalMove(t, t.LocalPosition() + distance, duration);
  _tween.SetEase(ease).SetDelay(startDelay).SetUnscaled(ignoreTimeScale);
  if (loop) _tween.SetLoops(-1, loopType);
}

void TweenMove::OnDisable() {
  engine::Tweens::KillTarget(&GetTransform());
  GetTransform().SetLocalPosition(_position);
}

void TweenMoveAnchored::Describe(engine::Fields<TweenMoveAnchored>& f) {
  f.Edit("distance", &TweenMoveAnchored::distance)
      .Edit("loop", &TweenMoveAnchored::loop)
      .Edit("loopType", &TweenMoveAnchored::loopType)
      .Edit("ease", &TweenMoveAnchored::ease)
      .Edit("duration", &TweenMoveAnchored::duration)
      .Edit("startDelay", &TweenMoveAnchored::startDelay)
      .Edit("ignoreTimeScale", &TweenMoveAnchored::ignoreTimeScale);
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
  _tween.SetRelative().SetEase(ease).SetDelay(startDelay).SetUnscaled(ignoreTimeScale);
  if (loop) _tween.SetLoops(-1, loopType);
}

void TweenMoveAnchored::OnDisable() {
  engine::Tweens::KillTarget(&GetTransform());
  if (engine::RectTransform* rect = engine::RectTransform::Of(Owner())) rect->SetAnchoredPosition({_position.x, _position.y});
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
  t.SetLocalScale(from);
  _tween = engine::Tweens::Scale(t, to, duration);
  _tween.SetEase(ease).SetDelay(startDelay).SetLoops(-1, loopType).SetUnscaled(ignoreTimeScale);
}

void TweenScale::OnDisable() { engine::Tweens::KillTarget(&GetTransform()); }

}  // namespace TweenUtils
