#pragma once
// Components that start a looping tween by themselves whenever they are enabled and stop it when
// disabled: a move by a distance (put back on disable), the same for a canvas element's anchored
// position, a rotation from one angle to another, and a pulse between two scales.

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace TweenUtils {

/// What the two moves share: the distance, the loop, the ease and the timing.
class TweenMoveBase : public engine::Component {
 public:
  static void Describe(engine::Fields<TweenMoveBase>& f);
  engine::Vector3 distance{0, 1, 0};
  bool loop = true;
  engine::LoopType loopType = engine::LoopType::Yoyo;
  engine::Ease ease = engine::Ease::InSine;
  float duration = 1;
  float startDelay = 0;
  bool ignoreTimeScale = false;

 protected:
  /// The ease, delay, time and loops of the fields, on a tween just made.
  void Configure(engine::Tween& tween) const;

  engine::Vector3 _position{0};
  engine::Tween _tween;
};

class TweenMove : public TweenMoveBase {
 public:
  static void Describe(engine::Fields<TweenMove>& f);
  /// Kept from content; the end is the position when enabled plus `distance` either way.
  bool relative = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// The canvas form of TweenMove: moves the anchored position by `distance` (x and y).
class TweenMoveAnchored : public TweenMoveBase {
 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

class TweenRotate : public engine::Component {
 public:
  static void Describe(engine::Fields<TweenRotate>& f);
  engine::Vector3 from{0};
  engine::Vector3 to{0};
  engine::LoopType loopType = engine::LoopType::Incremental;
  engine::Ease ease = engine::Ease::Linear;
  float duration = 1;
  float startDelay = 0;
  bool ignoreTimeScale = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween _tween;
};

class TweenScale : public engine::Component {
 public:
  static void Describe(engine::Fields<TweenScale>& f);
  engine::Vector3 from{1, 1, 1};
  engine::Vector3 to{1.2f, 1.2f, 1.2f};
  engine::LoopType loopType = engine::LoopType::Yoyo;
  engine::Ease ease = engine::Ease::InSine;
  float duration = 1;
  float startDelay = 0;
  bool ignoreTimeScale = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween _tween;
};

}  // namespace TweenUtils
