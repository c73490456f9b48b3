#pragma once
// One show, hide, loop, punch or state animation of a canvas view, as four channel records: move,
// rotate, scale and fade. Each record says whether its channel plays, from where to where (or by
// how much, for loops and punches), with which ease or curve, after which delay and for how long.
// Records are plain values set on the view templates; the animator turns them into tweens, and
// nothing here moves anything by itself.

#include <cstdint>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/types.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Korvane::UI {

enum class AnimationType : int32_t { Undefined = 0, Show = 1, Hide = 2, Loop = 3, Punch = 4, State = 5 };
/// The channel of an animation.
enum class AnimationAction : int32_t { Move = 0, Rotate = 1, Scale = 2, Fade = 3 };
/// Whether a channel eases by a named ease or by its own curve.
enum class EaseType : int32_t { Ease = 0, AnimationCurve = 1 };
/// Where a move starts (shows) or ends (hides), relative to the root canvas.
enum class Direction : int32_t {
  Left = 0,
  Right = 1,
  Top = 2,
  Bottom = 3,
  TopLeft = 4,
  TopCenter = 5,
  TopRight = 6,
  MiddleLeft = 7,
  MiddleCenter = 8,
  MiddleRight = 9,
  BottomLeft = 10,
  BottomCenter = 11,
  BottomRight = 12,
  CustomPosition = 13,
};

/// The move channel: the anchored position.
struct MoveAnimation {
  static void Describe(engine::Fields<MoveAnimation>& f);

  MoveAnimation() { Reset(Korvane::UI::AnimationType::Undefined); }
  explicit MoveAnimation(Korvane::UI::AnimationType type) { Reset(type); }
  MoveAnimation(Korvane::UI::AnimationType animationType, bool enabled, engine::Vector3 from, engine::Vector3 to,
                engine::Vector3 by, bool useCustomFromAndTo, int32_t vibrato, float elasticity, int32_t numberOfLoops,
                engine::LoopType loopType, Korvane::UI::Direction direction, engine::Vector3 customPosition,
                Korvane::UI::EaseType easeType, engine::Ease ease, engine::AnimationCurve animationCurve,
                float startDelay, float duration);

  void Reset(Korvane::UI::AnimationType type);
  MoveAnimation Copy() const { return *this; }
  float TotalDuration() const { return StartDelay + Duration; }

  Korvane::UI::AnimationType AnimationType = Korvane::UI::AnimationType::Undefined;
  bool Enabled = false;
  engine::Vector3 From{0};
  engine::Vector3 To{0};
  engine::Vector3 By{0};
  bool UseCustomFromAndTo = false;
  int32_t Vibrato = 10;
  float Elasticity = 1;
  int32_t NumberOfLoops = -1;
  engine::LoopType LoopType = engine::LoopType::Yoyo;
  Korvane::UI::Direction Direction = Korvane::UI::Direction::Left;
  engine::Vector3 CustomPosition{0};
  Korvane::UI::EaseType EaseType = Korvane::UI::EaseType::Ease;
  engine::Ease Ease = engine::Ease::Linear;
  engine::AnimationCurve AnimationCurve;
  float StartDelay = 0;  ///< seconds
  float Duration = 1;    ///< seconds
};

/// The rotate channel: local Euler angles in degrees.
struct RotateAnimation {
  static void Describe(engine::Fields<RotateAnimation>& f);

  RotateAnimation() { Reset(Korvane::UI::AnimationType::Undefined); }
  explicit RotateAnimation(Korvane::UI::AnimationType type) { Reset(type); }
  RotateAnimation(Korvane::UI::AnimationType animationType, bool enabled, engine::Vector3 from, engine::Vector3 to,
                  engine::Vector3 by, bool useCustomFromAndTo, int32_t vibrato, float elasticity,
                  int32_t numberOfLoops, engine::LoopType loopType, engine::RotateMode rotateMode,
                  Korvane::UI::EaseType easeType, engine::Ease ease, engine::AnimationCurve animationCurve,
                  float startDelay, float duration);

  void Reset(Korvane::UI::AnimationType type);
  RotateAnimation Copy() const { return *this; }
  float TotalDuration() const { return StartDelay + Duration; }

  Korvane::UI::AnimationType AnimationType = Korvane::UI::AnimationType::Undefined;
  bool Enabled = false;
  engine::Vector3 From{0};
  engine::Vector3 To{0};
  engine::Vector3 By{0};
  bool UseCustomFromAndTo = false;
  int32_t Vibrato = 10;
  float Elasticity = 1;
  int32_t NumberOfLoops = -1;
  engine::LoopType LoopType = engine::LoopType::Yoyo;
  engine::RotateMode RotateMode = engine::RotateMode::Beyond360;
  Korvane::UI::EaseType EaseType = Korvane::UI::EaseType::Ease;
  engine::Ease Ease = engine::Ease::Linear;
  engine::AnimationCurve AnimationCurve;
  float StartDelay = 0;
  float Duration = 1;
};

/// The scale channel: local scale (z is always 1).
struct ScaleAnimation {
  static void Describe(engine::Fields<ScaleAnimation>& f);

  ScaleAnimation() { Reset(Korvane::UI::AnimationType::Undefined); }
  explicit ScaleAnimation(Korvane::UI::AnimationType type) { Reset(type); }
  ScaleAnimation(Korvane::UI::AnimationType animationType, bool enabled, engine::Vector3 from, engine::Vector3 to,
                 engine::Vector3 by, bool useCustomFromAndTo, int32_t vibrato, float elasticity,
                 int32_t numberOfLoops, engine::LoopType loopType, Korvane::UI::EaseType easeType, engine::Ease ease,
                 engine::AnimationCurve animationCurve, float startDelay, float duration);

  void Reset(Korvane::UI::AnimationType type);
  ScaleAnimation Copy() const { return *this; }
  float TotalDuration() const { return StartDelay + Duration; }

  Korvane::UI::AnimationType AnimationType = Korvane::UI::AnimationType::Undefined;
  bool Enabled = false;
  engine::Vector3 From{0};
  engine::Vector3 To{0};
  engine::Vector3 By{0};
  bool UseCustomFromAndTo = false;
  int32_t Vibrato = 10;
  float Elasticity = 1;
  int32_t NumberOfLoops = -1;
  engine::LoopType LoopType = engine::LoopType::Yoyo;
  Korvane::UI::EaseType EaseType = Korvane::UI::EaseType::Ease;
  engine::Ease Ease = engine::Ease::Linear;
  engine::AnimationCurve AnimationCurve;
  float StartDelay = 0;
  float Duration = 1;
};

/// The fade channel: the alpha of the view's canvas group.
struct FadeAnimation {
  static void Describe(engine::Fields<FadeAnimation>& f);

  FadeAnimation() { Reset(Korvane::UI::AnimationType::Undefined); }
  explicit FadeAnimation(Korvane::UI::AnimationType type) { Reset(type); }
  FadeAnimation(Korvane::UI::AnimationType animationType, bool enabled, float from, float to, float by, bool useCustomFromAndTo,
                int32_t numberOfLoops, engine::LoopType loopType, Korvane::UI::EaseType easeType, engine::Ease ease,
                engine::AnimationCurve animationCurve, float startDelay, float duration);

  void Reset(Korvane::UI::AnimationType type);
  FadeAnimation Copy() const { return *this; }
  float TotalDuration() const { return StartDelay + Duration; }

  Korvane::UI::AnimationType AnimationType = Korvane::UI::AnimationType::Undefined;
  bool Enabled = false;
  float From = 0;
  float To = 0;
  float By = 0.5f;
  bool UseCustomFromAndTo = false;
  int32_t NumberOfLoops = -1;
  engine::LoopType LoopType = engine::LoopType::Yoyo;
  Korvane::UI::EaseType EaseType = Korvane::UI::EaseType::Ease;
  engine::Ease Ease = engine::Ease::Linear;
  engine::AnimationCurve AnimationCurve;
  float StartDelay = 0;
  float Duration = 1;
};

/// The four channels of one animation, and what they add up to.
struct UIAnimation {
  static void Describe(engine::Fields<UIAnimation>& f);

  UIAnimation() { Reset(Korvane::UI::AnimationType::Undefined); }
  explicit UIAnimation(Korvane::UI::AnimationType type) { Reset(type); }
  /// Resets for `type`, then takes the four records as given.
  UIAnimation(Korvane::UI::AnimationType type, MoveAnimation move, RotateAnimation rotate, ScaleAnimation scale,
              FadeAnimation fade);

  void Reset(Korvane::UI::AnimationType type);
  UIAnimation Copy() const { return *this; }
  /// Content gives the type once, on the animation: the channels follow it.
  void AfterRead();

  /// Show, Hide, Loop and State: any channel enabled; Punch: move, rotate or scale; else false.
  bool Enabled() const;
  /// The earliest start delay of the enabled channels; 0 when none is enabled.
  float StartDelay() const;
  /// The latest end (delay plus duration) of the enabled channels; 0 when none is enabled.
  float TotalDuration() const;

  Korvane::UI::AnimationType AnimationType = Korvane::UI::AnimationType::Undefined;
  MoveAnimation Move;
  RotateAnimation Rotate;
  ScaleAnimation Scale;
  FadeAnimation Fade;
};

/// Registers the enums and records of view animations (the folder's registration calls it).
void RegisterUIAnimationTypes();

}  // namespace Korvane::UI
