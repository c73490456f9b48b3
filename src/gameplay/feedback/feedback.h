#pragma once
// One "felt" moment of the game, edited inside the data assets: an optional pooled particle effect
// with an offset, an optional sound with its volume share and pitch range, an optional haptic
// pulse and an optional camera shake preset. The feedback player plays such records.

#include <string>

#include "engine/base/math.h"
#include "engine/base/types.h"

namespace Vantor {

enum class VibrateType : int32_t {
  None = 0,
  Warning = 1,
  Failure = 2,
  Success = 3,
  Light = 4,
  Medium = 5,
  Heavy = 6,
  Default = 7,
  Vibrate = 8,
  Selection = 9,
};

enum class FeedbackTypes : int32_t {
  None = 0,
  Particle = 1,
  Sound = 2,
  Haptic = 4,
  Shake = 8,
  All = 15,
  AllWithoutParticle = 14,
  AllWithoutSound = 13,
  AllWithoutShake = 7,
};

inline bool HasFlag(FeedbackTypes set, FeedbackTypes flag) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

struct Feedback {
  static void Describe(engine::Fields<Feedback>& f) {
    f.Edit("useParticle", &Feedback::useParticle)
        .Edit("effectName", &Feedback::effectName)
        .Edit("offset", &Feedback::offset)
        .Edit("useSound", &Feedback::useSound)
        .Edit("soundName", &Feedback::soundName)
        .Edit("isLooping", &Feedback::isLooping)
        .Edit("volumeProportion", &Feedback::volumeProportion)
        .Edit("pitchRange", &Feedback::pitchRange)
        .Edit("useHaptic", &Feedback::useHaptic)
        .Edit("vibrateType", &Feedback::vibrateType)
        .Edit("shakeCamera", &Feedback::shakeCamera)
        .Edit("shakePresetName", &Feedback::shakePresetName);
  }

  bool useParticle = false;
  std::string effectName;
  engine::Vector3 offset{0};
  bool useSound = false;
  std::string soundName;
  bool isLooping = false;
  float volumeProportion = 1;
  engine::Vector2 pitchRange{1, 1};
  bool useHaptic = false;
  VibrateType vibrateType = VibrateType::Light;
  bool shakeCamera = false;
  std::string shakePresetName = "MiddleShakePreset";

  /// The same record, except that the loop flag and pitch range keep their defaults.
  Feedback GetCopy() const {
    Feedback c = *this;
    c.isLooping = false;
    c.pitchRange = {1, 1};
    return c;
  }
};

}  // namespace Vantor
