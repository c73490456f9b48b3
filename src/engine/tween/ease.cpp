/*
 * Turns linear progress into eased progress with one closed formula per named ease. EaseValue
 * settles the ends first, so the formulas and helpers run only for t strictly between 0 and 1. Out
 * shapes mirror the in shapes as 1 - f(1 - t), and in-out shapes join two half-size pieces at t =
 * 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace engine {

namespace {

// Sets how far the back eases overshoot: InBack dips to about -0.1 near t = 0.42. The in-out form
// halves its curve, so it needs the larger factor to keep that same tenth.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at 1. The second has its low point 0.75 at t = 1.5 /
// d and is back at 1 half a d-th later, since n / (d * d) is 1. Changing n, d or an offset alone
// opens a jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Expects n of at least 1; anything lower returns t itself.
float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// Both halves give 0.5 at the middle; for n = 2, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875.
float InOutPower(float t, int n) {
  if (t < 0.5f) return 0.5f * Power(2 * t, n);
  return 1 - 0.5f * Power(2 - 2 * t, n);
}

}  // namespace

// The first test is negated so that NaN also yields 0.
float EaseValue(Ease ease, float t) {
  // The ends are exact for every named ease, whatever rounding the formulas below do near them.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(kPi * t));
    case Ease::Unset:
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InQuad: return InPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // Near t = 0 this is still about 0.001, so the exact 0 comes from the early return.
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                      : 0.5f * (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)));
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
      }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::InElastic: {
      constexpr float c = 2 * kPi / 3;
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c);
    }
    case Ease::OutElastic: {
      constexpr float c = 2 * kPi / 3;
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c) + 1;
    }
    // At t = 0.5 the sine's argument is -1.125 * c, a negative quarter turn, so both branches give
    // 0.5.
    case Ease::InOutElastic: {
      constexpr float c = 2 * kPi / 4.5f;
      if (t < 0.5f) return -0.5f * std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c);
      return 0.5f * std::exp2(10 - 20 * t) * std::sin((20 * t - 11.125f) * c) + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * (1 + OutBounce(2 * t - 1));
  }
  // Reached only by a value outside the enum, which plays as the default ease.
  return OutPower(t, 2);
}

}  // namespace engine
