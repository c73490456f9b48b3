#pragma once
// The hint hand that asks for a tap: it tilts down to tap, then tilts back while a wave grows out
// of the finger and fades, rests half a second and taps again, for ever. The loop is a cycled task
// queue started at the hand's first activation; it goes on while the hand is hidden (so the next
// showing finds it mid-tap) and ends when the hand is destroyed. It runs on game time.

#include <memory>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SpriteWidget;
class Transform;
}  // namespace engine

namespace Zarnhold::Tasks {
class ZarnTaskManager;
}

namespace Korvane {

class TutorialTapToPlay : public UIElement {
 public:
  static void Describe(engine::Fields<TutorialTapToPlay>& f);

  engine::Ref<engine::Transform> handPivot;
  /// Seconds of the tap and of the way back.
  float rotationDuration = 0.5f;
  /// Euler degrees of the hand at rest and at the tap.
  engine::Vector3 fromRotation{0, 0, 0};
  engine::Vector3 toRotation{0, 0, 0};
  /// Time over the duration to the blend between the two rotations (unclamped).
  engine::AnimationCurve rotationCurve;
  /// The wave under the finger.
  engine::Ref<engine::SpriteWidget> handWave;
  float waveDuration = 0.5f;
  engine::Vector3 fromScale{1, 1, 1};
  engine::Vector3 toScale{1, 1, 1};
  engine::AnimationCurve waveCurve;

  /// The rotate step, once a frame: true when the tap has finished.
  bool RotateStep(float aDeltaTime);
  /// The way back with the wave, once a frame: true when it has finished.
  bool ResetStep(float aDeltaTime);
  bool IsLooping() const { return static_cast<bool>(_tm); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  float _time = 0;
  /// Handles for tweening the hand and the wave; the task queue moves both by itself instead.
  engine::Tween _rotationTween;
  engine::Tween _waveTween;
  std::shared_ptr<Zarnhold::Tasks::ZarnTaskManager> _tm;
};

}  // namespace Korvane
