#pragma once
// One medal of the HUD's multi-kill stack. It slides down onto the stack's main point while it
// fades in, moves down the column as newer medals arrive, and after its lifetime (or when pushed off
// the last point) fades out upwards and destroys itself. Its motions run on unscaled time, so the
// stack keeps moving while the game is paused. A slide and a move between points add up: a medal
// leaving from the last point reaches it and rises from there.

#include <cstdint>

#include "engine/async/task.h"
#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Korvane::UI {

class MedalAnimator : public engine::Component {
 public:
  static void Describe(engine::Fields<MedalAnimator>& f);

  /// Seconds on the stack before it leaves by itself.
  float lifetime = 3;
  float scaleMultipier = 0.8f;
  /// Seconds of a slide in or out.
  float animationDuration = 0.3f;
  /// Seconds of a move from one point of the stack to the next.
  float horizontalMovingDuration = 0.2f;
  engine::Ref<engine::Image> image;
  /// Shapes the slides and fades over [0, 1].
  engine::AnimationCurve animationCurve;
  /// Raised when its lifetime ends, before it leaves.
  engine::Event<MedalAnimator&> onDestroy;
  /// -1 for a medal that has not reached the stack yet.
  int32_t currentPoint = -1;
  bool goingOut = false;

  /// Slides by `offset` units along y while fading in.
  void GoIn(float offset);
  /// Slides back by the in-slide's offset while fading out, then destroys its object.
  void GoOut();
  /// Moves to a point's local position and scale.
  void GoToPoint(const engine::Vector3& point, const engine::Vector3& scale);

 protected:
  void Update() override;

 private:
  engine::Task<> Slide(float offset, bool goIn);
  engine::Task<> MoveTo(engine::Vector3 point, engine::Vector3 scale);
  void StartSlide(float offset, bool goIn);

  float _elapsedTime = 0;
  float _offset = 0;
  /// What the running slide has still to add to the local y.
  float _slideRemaining = 0;
  engine::RoutineHandle _animationRoutine;
  engine::RoutineHandle _goToPointRoutine;
};

}  // namespace Korvane::UI
