/*
 * Plays the channels of a view animation as tween sequences and works out the values they run
 * between. The from and to getters turn a record and a resting value into the two ends that the
 * show and hide methods take; those methods put the element at its start and play one tween. Loops
 * go through PlayLoop, which chains an intro and a repeating part, while punches and states share
 * PlayOne. No state is kept here: a running animation is found again only by the id from
 * GetTweenId, which StopAnimations rebuilds for each channel.
 */
#include "screens/view/ui_animator.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/types.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "screens/view/ui_settings.h"

namespace Korvane::UI {

namespace {

using engine::Vector3;
using Type = Korvane::UI::AnimationType;
using Callback = UIAnimator::Callback;

/// Scale keeps z at 1 whatever a record says.
Vector3 Flat(const Vector3& v) { return {v.x, v.y, 1}; }

// The callbacks default to empty, and calling an empty std::function throws, hence the test.
void Run(const Callback& c) {
  if (c) c();
}

/// A sequence under the channel's id, on the view system's clock, that runs the callbacks.
engine::Sequence NewSequence(const engine::RectTransform& target, Type type, AnimationAction action,
                             const Callback& onStart, const Callback& onComplete) {
  engine::Sequence s = engine::Tweens::Sequence();
  // This id is the only handle left once the caller returns, so a sequence without it could not be
  // reached by StopAnimations.
  s.SetId(UIAnimator::GetTweenId(target, type, action)).SetUnscaled(UISettings::IGNORE_TIME_SCALE);
  if (onStart) s.OnStart(onStart);
  if (onComplete) s.OnComplete(onComplete);
  return s;
}

/// The clock and speed settings of one channel tween.
engine::Tween& Settings(engine::Tween& t) {
  t.SetUnscaled(UISettings::IGNORE_TIME_SCALE);
  // Decided at compile time, so the setting cannot change during a run.
  if constexpr (UISettings::SPEED_BASED_ANIMATIONS) t.SetSpeedBased(true);
  return t;
}

/// A named ease, the record's curve, or (for any other ease type) the platform's default.
template <class R>
engine::Tween& Eased(engine::Tween& t, const R& r) {
  // R can be any channel record with EaseType, Ease and AnimationCurve members.
  if (r.EaseType == Korvane::UI::EaseType::Ease) t.SetEase(r.Ease);
  else if (r.EaseType == Korvane::UI::EaseType::AnimationCurve) t.SetEase(r.AnimationCurve);
  return t;
}

// Adds a canvas group when the element has none, so a first fade can change the object's
// components. The fade methods call it only after their Enabled test, so a disabled fade adds
// nothing.
engine::CanvasGroup& GroupOf(engine::RectTransform& target) {
  auto group = target.Owner().GetComponent<engine::CanvasGroup>();
  if (!group) group = target.Owner().AddComponent<engine::CanvasGroup>();
  return *group;
}

// Drives the anchored position, the same value Move writes directly, so the instant and the
// tweened path end in the same place.
engine::Tween MoveTween(engine::RectTransform& t, const Vector3& to, float duration) {
  return engine::UiTweens::AnchorMove3D(t, to, duration);
}
// Local rotation, to match the local Euler angles that Rotate sets at the start.
engine::Tween RotateTween(engine::RectTransform& t, const Vector3& to, float duration, engine::RotateMode mode) {
  return engine::Tweens::LocalRotate(t.GetTransform(), to, duration, mode);
}
engine::Tween ScaleTween(engine::RectTransform& t, const Vector3& to, float duration) {
  return engine::Tweens::Scale(t.GetTransform(), to, duration);
}

/// Builds a loop the way every channel does: the loop sequence, made paused, holds `loopLeg`
/// (start - By to start + By); an intro sequence first brings the property to `introLeg`'s end
/// and then plays the loop.
template <class R>
void PlayLoop(const engine::RectTransform& target, AnimationAction action, const R& r, engine::Tween introLeg,
              engine::Tween loopLeg, const Callback& onStart, const Callback& onComplete) {
  engine::Sequence loop = engine::Tweens::Sequence();
  // Only the intro's completion may start the loop; running both at once would have two tweens
  // driving one property.
  loop.Pause();
  loop.SetId(UIAnimator::GetTweenId(target, Type::Loop, action)).SetUnscaled(UISettings::IGNORE_TIME_SCALE);
  Settings(loopLeg).SetLoops(r.NumberOfLoops, r.LoopType);
  Eased(loopLeg, r);
  loop.Append(loopLeg).SetLoops(r.NumberOfLoops, r.LoopType);
  if (onComplete) loop.OnComplete(onComplete).OnKill(onComplete);

  engine::Sequence intro = engine::Tweens::Sequence();
  // The intro carries the same id as the loop, so one id covers the animation in either phase.
  intro.SetId(UIAnimator::GetTweenId(target, Type::Loop, action)).SetUnscaled(UISettings::IGNORE_TIME_SCALE);
  // Tied to the intro, so it runs when the animation begins and not when the repeating part takes
  // over.
  if (onStart) intro.OnStart(onStart);
  // The delay sits on the intro leg alone, so it is waited out once and not before each swing.
  Settings(introLeg).SetDelay(r.StartDelay);
  intro.Append(introLeg);
  // Captured by value because the local is gone by the time the intro completes; mutable lets Play
  // be called on the copy.
  intro.OnComplete([loop]() mutable { loop.Play(); });
}

}  // namespace

std::string UIPath::UI_ANIMATIONS_RESOURCES_PATH() {
  // The path operator adds the separator, the platform's preferred one. UI_ANIMATIONS must stay
  // relative, since joining an absolute path would drop the left side.
  return (std::filesystem::path(RESOURCES_PATH) / UI_ANIMATIONS).string();
}

std::string UIAnimator::GetTweenId(const engine::RectTransform& target, AnimationType type, AnimationAction action) {
  // Sequences are created and killed through this one function, so a change of format keeps both
  // sides in step. The instance id keeps two elements playing the same animation apart.
  return std::to_string(target.InstanceId()) + "-" + engine::Enums::NameOf(type) + "-" +
         engine::Enums::NameOf(action);
}

// ---- shows and hides ----

void UIAnimator::Move(engine::RectTransform& target, const UIAnimation& animation, Vector3 from, Vector3 to,
                      bool instantAction, Callback onStart, Callback onComplete) {
  const MoveAnimation& r = animation.Move;
  // A disabled channel runs neither callback, so a caller must not wait for onComplete from it.
  if (!r.Enabled) return;
  if (instantAction) {
    // The value is set before the callbacks, so they already see the element at its end. Duration
    // and StartDelay play no part here.
    target.SetAnchoredPosition3D(to);
    Run(onStart);
    Run(onComplete);
    return;
  }
  engine::Sequence s = NewSequence(target, animation.AnimationType, AnimationAction::Move, onStart, onComplete);
  // Set now and not when the tween begins, so the element waits out StartDelay at its start
  // position.
  target.SetAnchoredPosition3D(from);
  engine::Tween t = MoveTween(target, to, r.Duration).SetDelay(r.StartDelay);
  Eased(Settings(t), r);
  s.Append(t).Play();
}

void UIAnimator::Rotate(engine::RectTransform& target, const UIAnimation& animation, Vector3 from, Vector3 to,
                        bool instantAction, Callback onStart, Callback onComplete) {
  const RotateAnimation& r = animation.Rotate;
  if (!r.Enabled) return;
  if (instantAction) {
    // RotateMode matters only to the tweened path; here the angles are written as given.
    target.GetTransform().SetLocalEulerAngles(to);
    Run(onStart);
    Run(onComplete);
    return;
  }
  engine::Sequence s = NewSequence(target, animation.AnimationType, AnimationAction::Rotate, onStart, onComplete);
  // As in Move, the start is applied at once so that a delayed tween does not show the resting
  // angle first.
  target.GetTransform().SetLocalEulerAngles(from);
  engine::Tween t = RotateTween(target, to, r.Duration, r.RotateMode).SetDelay(r.StartDelay);
  Eased(Settings(t), r);
  s.Append(t).Play();
}

void UIAnimator::Scale(engine::RectTransform& target, const UIAnimation& animation, Vector3 from, Vector3 to,
                       bool instantAction, Callback onStart, Callback onComplete) {
  const ScaleAnimation& r = animation.Scale;
  if (!r.Enabled) return;
  if (instantAction) {
    // Both ends pass through Flat on either path: (2, 3, 0) is applied as (2, 3, 1), so depth is
    // never scaled away.
    target.GetTransform().SetLocalScale(Flat(to));
    Run(onStart);
    Run(onComplete);
    return;
  }
  engine::Sequence s = NewSequence(target, animation.AnimationType, AnimationAction::Scale, onStart, onComplete);
  target.GetTransform().SetLocalScale(Flat(from));
  engine::Tween t = ScaleTween(target, Flat(to), r.Duration).SetDelay(r.StartDelay);
  Eased(Settings(t), r);
  s.Append(t).Play();
}

void UIAnimator::Fade(engine::RectTransform& target, const UIAnimation& animation, float from, float to,
                      bool instantAction, Callback onStart, Callback onComplete) {
  const FadeAnimation& r = animation.Fade;
  if (!r.Enabled) return;
  // Fetched before the instant test because both paths write the alpha.
  engine::CanvasGroup& group = GroupOf(target);
  // Alpha lives in 0..1; a record outside it is clamped on both paths.
  from = engine::Clamp01(from);
  to = engine::Clamp01(to);
  if (instantAction) {
    group.alpha = to;
    Run(onStart);
    Run(onComplete);
    return;
  }
  engine::Sequence s = NewSequence(target, animation.AnimationType, AnimationAction::Fade, onStart, onComplete);
  group.alpha = from;
  engine::Tween t = engine::UiTweens::Fade(group, to, r.Duration).SetDelay(r.StartDelay);
  Eased(Settings(t), r);
  s.Append(t).Play();
}

// ---- loops ----

void UIAnimator::MoveLoop(engine::RectTransform& target, const UIAnimation& animation, Vector3 startPosition,
                          Callback onStart, Callback onComplete) {
  const MoveAnimation& r = animation.Move;
  // PlayLoop files its sequences under Type::Loop whatever the record says, so this test keeps the
  // record and the id in agreement.
  if (animation.AnimationType != Type::Loop || !r.Enabled) return;
  // Only x and y swing; z stays at the start and By.z is ignored. With start x 100, By.x 20 and a
  // Duration of 2, the intro goes to 80 in 1 and the loop leg from there to 120 in 2. The intro
  // gets half the duration because it covers half the distance, which keeps the pace even.
  Vector3 a{startPosition.x - r.By.x, startPosition.y - r.By.y, startPosition.z};
  Vector3 b{startPosition.x + r.By.x, startPosition.y + r.By.y, startPosition.z};
  PlayLoop(target, AnimationAction::Move, r, MoveTween(target, a, r.Duration * 0.5f), MoveTween(target, b, r.Duration),
           onStart, onComplete);
}

void UIAnimator::RotateLoop(engine::RectTransform& target, const UIAnimation& animation, Vector3 startRotation,
                            Callback onStart, Callback onComplete) {
  const RotateAnimation& r = animation.Rotate;
  if (animation.AnimationType != Type::Loop || !r.Enabled) return;
  // All three axes swing here, unlike in MoveLoop. From 0 with By.z 15 and a Duration of 1, the
  // element settles at -15 in 0.5, then turns to 15 in 1.
  PlayLoop(target, AnimationAction::Rotate, r, RotateTween(target, startRotation - r.By, r.Duration * 0.5f, r.RotateMode),
           RotateTween(target, startRotation + r.By, r.Duration, r.RotateMode), onStart, onComplete);
}

void UIAnimator::ScaleLoop(engine::RectTransform& target, const UIAnimation& animation, Callback onStart,
                           Callback onComplete) {
  const ScaleAnimation& r = animation.Scale;
  if (animation.AnimationType != Type::Loop || !r.Enabled) return;
  // The swing runs between the record's From and To; By is not used, which is why no start scale
  // is passed in.
  PlayLoop(target, AnimationAction::Scale, r, ScaleTween(target, r.From, r.Duration * 0.5f),
           ScaleTween(target, Flat(r.To), r.Duration), onStart, onComplete);
}

void UIAnimator::FadeLoop(engine::RectTransform& target, UIAnimation& animation, Callback onStart,
                          Callback onComplete) {
  // Like ScaleLoop, this works from the record's From and To, so no start alpha is needed.
  FadeAnimation& r = animation.Fade;
  if (animation.AnimationType != Type::Loop || !r.Enabled) return;
  engine::CanvasGroup& group = GroupOf(target);
  engine::Tween intro = engine::UiTweens::Fade(group, r.From, r.Duration * 0.5f);
  r.From = engine::Clamp01(r.From);
  r.To = engine::Clamp01(r.To);
  PlayLoop(target, AnimationAction::Fade, r, intro, engine::UiTweens::Fade(group, r.To, r.Duration), onStart,
           onComplete);
}

// ---- punches and states ----

namespace {

// Plays a single tween for a punch or a state. Unlike the shows and hides it sets no starting
// value, so the tween sets out from wherever the element is. Punches pass false for ease, which
// leaves the record's ease settings unused; states pass true.
template <class R>
void PlayOne(engine::RectTransform& target, Type type, AnimationAction action, const R& r, engine::Tween t,
             bool ease, const Callback& onStart, const Callback& onComplete) {
  engine::Sequence s = NewSequence(target, type, action, onStart, onComplete);
  Settings(t).SetDelay(r.StartDelay);
  if (ease) Eased(t, r);
  s.Append(t).Play();
}

}  // namespace

void UIAnimator::MovePunch(engine::RectTransform& target, const UIAnimation& animation, Callback onStart,
                           Callback onComplete) {
  const MoveAnimation& r = animation.Move;
  if (animation.AnimationType != Type::Punch || !r.Enabled) return;
  // The punch works on the transform, not on the anchored position that the other moves drive.
  // Vibrato and Elasticity are read from the record only by the punches.
  PlayOne(target, Type::Punch, AnimationAction::Move, r,
          engine::Tweens::PunchPosition(target.GetTransform(), r.By, r.Duration, r.Vibrato, r.Elasticity), false,
          onStart, onComplete);
}

void UIAnimator::RotatePunch(engine::RectTransform& target, const UIAnimation& animation, Callback onStart,
                             Callback onComplete) {
  const RotateAnimation& r = animation.Rotate;
  if (animation.AnimationType != Type::Punch || !r.Enabled) return;
  // A punch comes back to where it began, so it needs no start angle from the caller.
  PlayOne(target, Type::Punch, AnimationAction::Rotate, r,
          engine::Tweens::PunchRotation(target.GetTransform(), r.By, r.Duration, r.Vibrato, r.Elasticity), false,
          onStart, onComplete);
}

void UIAnimator::ScalePunch(engine::RectTransform& target, const UIAnimation& animation, Callback onStart,
                            Callback onComplete) {
  const ScaleAnimation& r = animation.Scale;
  if (animation.AnimationType != Type::Punch || !r.Enabled) return;
  PlayOne(target, Type::Punch, AnimationAction::Scale, r,
          engine::Tweens::PunchScale(target.GetTransform(), r.By, r.Duration, r.Vibrato, r.Elasticity), false,
          onStart, onComplete);
}

void UIAnimator::MoveState(engine::RectTransform& target, const UIAnimation& animation, Vector3 startPosition,
                           Callback onStart, Callback onComplete) {
  const MoveAnimation& r = animation.Move;
  if (animation.AnimationType != Type::State || !r.Enabled) return;
  // Measured from the passed start and not from the current position, so repeating a state does
  // not add up: start x 100 with By.x 10 gives 110 each time. By.z is ignored.
  Vector3 to{startPosition.x + r.By.x, startPosition.y + r.By.y, startPosition.z};
  PlayOne(target, Type::State, AnimationAction::Move, r, MoveTween(target, to, r.Duration), true, onStart,
          onComplete);
}

void UIAnimator::RotateState(engine::RectTransform& target, const UIAnimation& animation, Vector3 startRotation,
                             Callback onStart, Callback onComplete) {
  const RotateAnimation& r = animation.Rotate;
  if (animation.AnimationType != Type::State || !r.Enabled) return;
  // Adds By on all three axes to the passed start angles, so here too a repeat ends at the same
  // rotation.
  PlayOne(target, Type::State, AnimationAction::Rotate, r,
          RotateTween(target, startRotation + r.By, r.Duration, r.RotateMode), true, onStart, onComplete);
}

void UIAnimator::ScaleState(engine::RectTransform& target, const UIAnimation& animation, Vector3 startScale,
                            Callback onStart, Callback onComplete) {
  const ScaleAnimation& r = animation.Scale;
  if (animation.AnimationType != Type::State || !r.Enabled) return;
  // Flat comes after the sum, so By.z has no effect: (1, 1, 1) plus (0.5, 0.5, 2) gives (1.5, 1.5,
  // 1).
  PlayOne(target, Type::State, AnimationAction::Scale, r, ScaleTween(target, Flat(startScale + r.By), r.Duration),
          true, onStart, onComplete);
}

void UIAnimator::FadeState(engine::RectTransform& target, const UIAnimation& animation, Callback onStart,
                           Callback onComplete) {
  const FadeAnimation& r = animation.Fade;
  if (animation.AnimationType != Type::State || !r.Enabled) return;
  // By is the alpha to reach, not an offset: 0.5 fades to 0.5 from any current alpha, and 1.5 is
  // clamped to 1.
  PlayOne(target, Type::State, AnimationAction::Fade, r,
          engine::UiTweens::Fade(GroupOf(target), engine::Clamp01(r.By), r.Duration), true, onStart, onComplete);
}

// ---- from and to ----

Vector3 UIAnimator::GetAnimationMoveFrom(const engine::RectTransform& target, const UIAnimation& animation,
                                         Vector3 startValue) {
  const MoveAnimation& r = animation.Move;
  switch (animation.AnimationType) {
    // A show comes in from the side its direction names and ends at rest; a hide runs the other
    // way. The custom flag replaces both ends with the record's own, so this method and
    // GetAnimationMoveTo must treat it alike.
    case Type::Show: return r.UseCustomFromAndTo ? r.From : GetToPositionByDirection(target, animation, startValue);
    case Type::Hide: return r.UseCustomFromAndTo ? r.From : startValue;
    // Loops, punches and states compute their own targets and have no from and to here.
    default: return Vector3(0);
  }
}

Vector3 UIAnimator::GetAnimationMoveTo(const engine::RectTransform& target, const UIAnimation& animation,
                                       Vector3 startValue) {
  const MoveAnimation& r = animation.Move;
  switch (animation.AnimationType) {
    case Type::Show: return r.UseCustomFromAndTo ? r.To : startValue;
    // For an element resting at x 50 without custom values, a hide starts at 50 and ends at the
    // position derived from the direction.
    case Type::Hide: return r.UseCustomFromAndTo ? r.To : GetToPositionByDirection(target, animation, startValue);
    default: return Vector3(0);
  }
}

Vector3 UIAnimator::GetAnimationRotateFrom(const UIAnimation& animation, Vector3 startValue) {
  const RotateAnimation& r = animation.Rotate;
  switch (animation.AnimationType) {
    // There is no direction to derive a hidden angle from, so the record's From is used with or
    // without the custom flag; the flag only decides the resting end.
    case Type::Show: return r.From;
    case Type::Hide: return r.UseCustomFromAndTo ? r.From : startValue;
    default: return Vector3(0);
  }
}

Vector3 UIAnimator::GetAnimationRotateTo(const UIAnimation& animation, Vector3 startValue) {
  const RotateAnimation& r = animation.Rotate;
  switch (animation.AnimationType) {
    case Type::Show: return r.UseCustomFromAndTo ? r.To : startValue;
    // The mirror of the show: the hidden end always comes from the record.
    case Type::Hide: return r.To;
    default: return Vector3(0);
  }
}

Vector3 UIAnimator::GetAnimationScaleFrom(const UIAnimation& animation, Vector3 startValue) {
  const ScaleAnimation& r = animation.Scale;
  switch (animation.AnimationType) {
    case Type::Show: return Flat(r.From);
    // Without custom values a hide starts at the resting scale: x and y of 1.5 stay 1.5, while z
    // is forced to 1.
    case Type::Hide: return Flat(r.UseCustomFromAndTo ? r.From : startValue);
    // The neutral scale; a zero here would collapse an element it was applied to.
    default: return Vector3(1);
  }
}

Vector3 UIAnimator::GetAnimationScaleTo(const UIAnimation& animation, Vector3 startValue) {
  const ScaleAnimation& r = animation.Scale;
  switch (animation.AnimationType) {
    case Type::Show: return Flat(r.UseCustomFromAndTo ? r.To : startValue);
    case Type::Hide: return Flat(r.To);
    default: return Vector3(1);
  }
}

float UIAnimator::GetAnimationFadeFrom(const UIAnimation& animation, float startValue) {
  const FadeAnimation& r = animation.Fade;
  switch (animation.AnimationType) {
    // Returned unclamped; Fade brings both ends into range before using them.
    case Type::Show: return r.From;
    case Type::Hide: return r.UseCustomFromAndTo ? r.From : startValue;
    // Other types get full opacity, the same value as DEFAULT_START_ALPHA.
    default: return 1;
  }
}

float UIAnimator::GetAnimationFadeTo(const UIAnimation& animation, float startValue) {
  const FadeAnimation& r = animation.Fade;
  switch (animation.AnimationType) {
    case Type::Show: return r.UseCustomFromAndTo ? r.To : startValue;
    case Type::Hide: return r.To;
    default: return 1;
  }
}

Vector3 UIAnimator::GetToPositionByDirection(const engine::RectTransform& target, const UIAnimation& animation,
                                             Vector3 startValue) {
  // Stays zero when there is no canvas, no root or no root rectangle; the offsets below then
  // depend on the element's own size alone.
  engine::Vector2 rootSize{0, 0};
  if (engine::Canvas* own = target.OwningCanvas()) {
    if (engine::Canvas* root = own->RootCanvas(); root && root->Rect()) rootSize = root->Rect()->Size();
  }
  engine::Vector2 size = target.Size();
  engine::Vector2 pivot = target.Pivot();
  // Half the root canvas plus the part of the element before its pivot. A 1920 by 1080 root and a
  // 400 by 200 element with its pivot at 0.5 give x = 960 + 200 = 1160 and y = 540 + 100 = 640.
  float x = rootSize.x / 2 + size.x * pivot.x;
  float y = rootSize.y / 2 + size.y * pivot.y;
  float z = startValue.z;
  using D = Korvane::UI::Direction;
  switch (animation.Move.Direction) {
    // The four plain sides keep the element's resting value on the other axis, whereas the Middle
    // and Center cases put that axis at 0. Resting at y 50 in the example above, Left gives
    // (-1160, 50) and MiddleLeft (-1160, 0).
    case D::Left: return {-x, startValue.y, z};
    case D::Right: return {x, startValue.y, z};
    case D::Top: return {startValue.x, y, z};
    case D::Bottom: return {startValue.x, -y, z};
    case D::TopLeft: return {-x, y, z};
    case D::TopCenter: return {0, y, z};
    case D::TopRight: return {x, y, z};
    case D::MiddleLeft: return {-x, 0, z};
    case D::MiddleCenter: return {0, 0, z};
    case D::MiddleRight: return {x, 0, z};
    case D::BottomLeft: return {-x, -y, z};
    case D::BottomCenter: return {0, -y, z};
    case D::BottomRight: return {x, -y, z};
    // Taken whole, z included, with neither the canvas nor the resting value involved.
    case D::CustomPosition: return animation.Move.CustomPosition;
  }
  // Reached only by a value outside the cases above. Leaving out a default lets compilers warn
  // when a new direction has no case.
  return Vector3(0);
}

Korvane::UI::Direction UIAnimator::ReverseDirection(Korvane::UI::Direction direction) {
  using D = Korvane::UI::Direction;
  // Mirrors both axes, so TopLeft becomes BottomRight. Reversing twice gives back the first
  // direction; MiddleCenter and CustomPosition map to themselves.
  switch (direction) {
    case D::Left: return D::Right;
    case D::Right: return D::Left;
    case D::Top: return D::Bottom;
    case D::Bottom: return D::Top;
    case D::TopLeft: return D::BottomRight;
    case D::TopCenter: return D::BottomCenter;
    case D::TopRight: return D::BottomLeft;
    case D::MiddleLeft: return D::MiddleRight;
    case D::MiddleCenter: return D::MiddleCenter;
    case D::MiddleRight: return D::MiddleLeft;
    case D::BottomLeft: return D::TopRight;
    case D::BottomCenter: return D::TopCenter;
    case D::BottomRight: return D::TopLeft;
    case D::CustomPosition: return D::CustomPosition;
  }
  // The fallback for an unlisted value equals DefaultDirection.
  return D::Left;
}

void UIAnimator::StopAnimations(engine::RectTransform* target, AnimationType type, bool complete) {
  if (!target) return;
  // Each channel has its own id, so a channel added to the animator must be added here or it would
  // keep running. Other types are untouched: stopping Show leaves a Loop playing on the same
  // element.
  for (AnimationAction a : {AnimationAction::Move, AnimationAction::Rotate, AnimationAction::Scale,
                            AnimationAction::Fade})
    engine::Tweens::Kill(GetTweenId(*target, type, a), complete);
}

void UIAnimator::ResetCanvasGroup(engine::RectTransform* target, bool interactable, bool blocksRaycasts) {
  if (!target) return;
  // Looks the group up without adding one, unlike GroupOf, so an element that never had a group is
  // left as it is. The alpha is not reset.
  auto group = target->Owner().GetComponent<engine::CanvasGroup>();
  if (!group) return;
  group->interactable = interactable;
  group->blocksRaycasts = blocksRaycasts;
}

}  // namespace Korvane::UI
