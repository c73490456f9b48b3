#pragma once
// The editor-set tuning of one animation: delay, target (a vector or a number), duration, loops
// and the ease or curve. No operation applies a whole record; each user reads what it needs.

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/types.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

struct TweenSettings {
  static void Describe(engine::Fields<TweenSettings>& f) {
    f.Edit("delay", &TweenSettings::delay)
        .Edit("useFloatValue", &TweenSettings::useFloatValue)
        .Edit("value", &TweenSettings::value)
        .Edit("floatValue", &TweenSettings::floatValue)
        .Edit("duration", &TweenSettings::duration)
        .Edit("LoopType", &TweenSettings::LoopType)
        .Edit("loopsCount", &TweenSettings::loopsCount)
        .Edit("useAnimationCurve", &TweenSettings::useAnimationCurve)
        .Edit("ease", &TweenSettings::ease)
        .Edit("curve", &TweenSettings::curve);
  }

  float delay = 0;
  bool useFloatValue = false;
  engine::Vector3 value{0};
  float floatValue = 0;
  float duration = 0;
  engine::LoopType LoopType = engine::LoopType::Yoyo;
  int32_t loopsCount = -1;
  bool useAnimationCurve = false;
  engine::Ease ease = engine::Ease::Unset;
  engine::AnimationCurve curve;
};

/// A slow-down of the game's time: the scale, how long it holds, and its tweens in and out.
struct TimeScaleChangeSettings {
  static void Describe(engine::Fields<TimeScaleChangeSettings>& f) {
    f.Edit("timeScale", &TimeScaleChangeSettings::timeScale)
        .Edit("slowTimeDuration", &TimeScaleChangeSettings::slowTimeDuration)
        .Edit("inTween", &TimeScaleChangeSettings::inTween)
        .Edit("outTween", &TimeScaleChangeSettings::outTween);
  }
  float timeScale = 1;
  float slowTimeDuration = 0;  ///< seconds
  TweenSettings inTween;
  TweenSettings outTween;
};
