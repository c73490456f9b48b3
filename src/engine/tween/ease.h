#pragma once
// Eases: the shape of a tween's progress over its duration. Every named ease maps 0 to 0 and 1 to 1
// exactly; back and elastic overshoot in between. `Unset` is the kind numbered 0 that settings
// records hold when nobody chose one, and it plays as the default, out-quad. A custom ease is any
// function of the linear progress, such as a content curve.

#include <functional>

namespace engine {

enum class Ease {
  Unset = 0,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// What `Unset` plays as, and what a tween uses when no ease is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// A custom ease: linear progress in [0, 1] to eased progress.
using EaseFunction = std::function<float(float)>;

/// The eased progress of `ease` at linear progress `t`; `t` is clamped to [0, 1] first.
float EaseValue(Ease ease, float t);

}  // namespace engine
