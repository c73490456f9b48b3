/*
 * Moves and fades one medal with two routines that can run at once, a slide and a move between
 * points. Both add only their own change since the last frame to the local position, so neither
 * overwrites the other. They share _slideRemaining, the part of the slide still to come, which
 * lets a move aim at the final resting place and a new slide take over from an interrupted one.
 * When the object is inactive, both skip the animation and set the end state directly.
 */
#include "screens/medals/medal_animator.h"

#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace Korvane::UI {

void MedalAnimator::Describe(engine::Fields<MedalAnimator>& f) {
  f.Edit("lifetime", &MedalAnimator::lifetime)
      .Edit("scaleMultipier", &MedalAnimator::scaleMultipier)
      .Edit("animationDuration", &MedalAnimator::animationDuration)
      .Edit("horizontalMovingDuration", &MedalAnimator::horizontalMovingDuration)
      .Edit("image", &MedalAnimator::image)
      .Edit("animationCurve", &MedalAnimator::animationCurve)
      .Edit("currentPoint", &MedalAnimator::currentPoint)
      .Edit("goingOut", &MedalAnimator::goingOut);
}

void MedalAnimator::Update() {
  if (goingOut) return;
  _elapsedTime += engine::Time::UnscaledDeltaTime();
  if (_elapsedTime < lifetime) return;
  // Raised before GoOut so that the listener can drop the medal from its stack first. GoOut sets
  // goingOut, which stops this from being reached again.
  onDestroy.Raise(*this);
  GoOut();
}

void MedalAnimator::GoIn(float offset) {
  _offset = offset;
  StartSlide(offset, true);
}

void MedalAnimator::GoOut() {
  goingOut = true;
  StartSlide(-_offset, false);
}

void MedalAnimator::StartSlide(float offset, bool goIn) {
  StopRoutine(_animationRoutine);
  // Example: a slide of -50 stopped after -20 leaves -30; leaving adds +50, so the new slide
  // covers +20 and the medal ends at the height where it began.
  _animationRoutine = {};
  // What a slide that is cut short had still to go is carried into the new one, so that the medal
  // ends where the two slides together would have put it.
  _slideRemaining += offset;
  if (!IsActiveAndEnabled()) {
    // A hidden stack cannot animate: the slide ends at once.
    engine::Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y + _slideRemaining, p.z});
    _slideRemaining = 0;
    if (image) image->color.a = goIn ? 1.0f : 0.0f;
    if (!goIn) engine::Destroy(&Owner());
    return;
  }
  _animationRoutine = StartRoutine(Slide(_slideRemaining, goIn));
}

engine::Task<> MedalAnimator::Slide(float total, bool goIn) {
  const float from = goIn ? 0.0f : 1.0f;
  const float to = goIn ? 1.0f : 0.0f;
  auto eased = [this](float progress) {
    // A medal without a curve slides evenly.
    float k = animationCurve.Keys().empty() ? progress : animationCurve.Evaluate(progress);
    return engine::Clamp01(k);
  };
  float applied = 0;
  float t = 0;
  float progress = 0;
  while (progress < 1) {
    co_await engine::NextFrame();
    t += engine::Time::UnscaledDeltaTime();
    // A duration of 0 finishes on the first frame instead of dividing by zero.
    progress = animationDuration > 0 ? t / animationDuration : 1;
    float k = eased(engine::Clamp01(progress));
    float want = total * k;
    engine::Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y + (want - applied), p.z});
    applied = want;
    // Kept up to date each frame, because StartSlide and GoToPoint may read it at any point of the
    // slide.
    _slideRemaining = total - applied;
    if (image) image->color.a = from + (to - from) * k;
  }
  _slideRemaining = 0;
  _animationRoutine = {};
  if (!goIn) engine::Destroy(&Owner());
}

void MedalAnimator::GoToPoint(const engine::Vector3& point, const engine::Vector3& scale) {
  StopRoutine(_goToPointRoutine);
  _goToPointRoutine = {};
  if (!IsActiveAndEnabled()) {
    // Set back by what the slide still owes, so that adding the rest later lands on the point.
    GetTransform().SetLocalPosition(point + engine::Vector3(0, -_slideRemaining, 0));
    GetTransform().SetLocalScale(scale);
    return;
  }
  _goToPointRoutine = StartRoutine(MoveTo(point, scale));
}

// Example: at y 80 with -30 still to slide, the medal would rest at 50. For a point at y 0 the
// move therefore covers -50, and both motions together end at 0.
engine::Task<> MedalAnimator::MoveTo(engine::Vector3 point, engine::Vector3 scale) {
  engine::Transform& tr = GetTransform();
  const engine::Vector3 startScale = tr.LocalScale();
  // The move aims at where the medal will rest once a running slide has added what it still has.
  const engine::Vector3 total = point - (tr.LocalPosition() + engine::Vector3(0, _slideRemaining, 0));
  engine::Vector3 applied(0);
  float t = 0;
  float progress = 0;
  while (progress < 1) {
    co_await engine::NextFrame();
    t += engine::Time::UnscaledDeltaTime();
    progress = horizontalMovingDuration > 0 ? engine::Clamp01(t / horizontalMovingDuration) : 1;
    engine::Vector3 want = total * progress;
    tr.SetLocalPosition(tr.LocalPosition() + (want - applied));
    applied = want;
    tr.SetLocalScale(engine::Lerp(startScale, scale, progress));
  }
  _goToPointRoutine = {};
}

}  // namespace Korvane::UI
