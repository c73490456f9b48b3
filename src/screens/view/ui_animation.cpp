/*
 * Fills, resets and describes the records of a view animation, and sums up its four channels. A
 * UIAnimation owns one record per channel and stamps its own type on them, in Reset or, once
 * content has been read through Describe, in AfterRead. Enabled, StartDelay and TotalDuration then
 * look only at the channels that are switched on. RegisterUIAnimationTypes makes the enums and
 * records known to the engine.
 */
#include "screens/view/ui_animation.h"

#include <algorithm>
#include <utility>

namespace Korvane::UI {

namespace {

using Type = Korvane::UI::AnimationType;

/// A disabled channel counts as this late when the earliest start delay is sought.
constexpr float kDisabledStartDelay = 10000;

/// The fields that every channel record shares, described in one place.
template <class R>
void DescribeCommon(engine::Fields<R>& f) {
  // Works by field name alone, so From, To and By may be vectors in one record and floats in the
  // fade. A record that lacks one of these names does not compile.
  f.Edit("AnimationType", &R::AnimationType)
      .Edit("Enabled", &R::Enabled)
      .Edit("From", &R::From)
      .Edit("To", &R::To)
      .Edit("By", &R::By)
      .Edit("UseCustomFromAndTo", &R::UseCustomFromAndTo)
      .Edit("NumberOfLoops", &R::NumberOfLoops)
      .Edit("LoopType", &R::LoopType)
      .Edit("EaseType", &R::EaseType)
      .Edit("Ease", &R::Ease)
      .Edit("AnimationCurve", &R::AnimationCurve)
      .Edit("StartDelay", &R::StartDelay)
      .Edit("Duration", &R::Duration);
}

/// The reset values that every channel record shares.
template <class R>
void ResetCommon(R& r, Type type) {
  // From, To and By are left to the callers, since their types and start values differ between
  // channels. Every channel starts switched off, so a fresh record plays nothing until it is
  // enabled.
  r.AnimationType = type;
  r.Enabled = false;
  r.UseCustomFromAndTo = false;
  // A tween given -1 loops repeats without end.
  r.NumberOfLoops = -1;
  r.LoopType = engine::LoopType::Yoyo;
  // The named ease is selected, so the empty curve set below is not the one in use until EaseType
  // is changed.
  r.EaseType = Korvane::UI::EaseType::Ease;
  r.Ease = engine::Ease::Linear;
  r.AnimationCurve = engine::AnimationCurve();
  r.StartDelay = 0;
  // A disabled record thus already has a TotalDuration of 1, which is why UIAnimation tests
  // Enabled before counting it.
  r.Duration = 1;
}

}  // namespace

// ---- move ----

void MoveAnimation::Describe(engine::Fields<MoveAnimation>& f) {
  DescribeCommon(f);
  // These fields follow the shared ones; a field added to the struct needs a line here to be
  // described, and one in Reset to get a start value.
  f.Edit("Vibrato", &MoveAnimation::Vibrato)
      .Edit("Elasticity", &MoveAnimation::Elasticity)
      .Edit("Direction", &MoveAnimation::Direction)
      .Edit("CustomPosition", &MoveAnimation::CustomPosition);
}

// Takes every field and so does not call Reset. The initialisers follow the order of declaration
// in the struct, which is the order C++ runs them in; keep the two alike when adding a field. The
// curve is passed by value and moved in.
MoveAnimation::MoveAnimation(Type animationType, bool enabled, engine::Vector3 from, engine::Vector3 to,
                             engine::Vector3 by, bool useCustomFromAndTo, int32_t vibrato, float elasticity,
                             int32_t numberOfLoops, engine::LoopType loopType, Korvane::UI::Direction direction,
                             engine::Vector3 customPosition, Korvane::UI::EaseType easeType, engine::Ease ease,
                             engine::AnimationCurve animationCurve, float startDelay, float duration)
    : AnimationType(animationType),
      Enabled(enabled),
      From(from),
      To(to),
      By(by),
      UseCustomFromAndTo(useCustomFromAndTo),
      Vibrato(vibrato),
      Elasticity(elasticity),
      NumberOfLoops(numberOfLoops),
      LoopType(loopType),
      Direction(direction),
      CustomPosition(customPosition),
      EaseType(easeType),
      Ease(ease),
      AnimationCurve(std::move(animationCurve)),
      StartDelay(startDelay),
      Duration(duration) {}

void MoveAnimation::Reset(Type type) {
  // Together with the lines below this sets every field, so nothing survives from earlier use. The
  // short constructors call Reset too, so these values win over the initialisers written in the
  // struct.
  ResetCommon(*this, type);
  From = To = By = engine::Vector3(0);
  Vibrato = 10;
  Elasticity = 1;
  // The full name is needed: inside the struct, Direction means the field, which hides the enum.
  Direction = Korvane::UI::Direction::Left;
  CustomPosition = engine::Vector3(0);
}

// ---- rotate ----

void RotateAnimation::Describe(engine::Fields<RotateAnimation>& f) {
  DescribeCommon(f);
  // Has a rotate mode where the move channel has a direction and a custom position.
  f.Edit("Vibrato", &RotateAnimation::Vibrato)
      .Edit("Elasticity", &RotateAnimation::Elasticity)
      .Edit("RotateMode", &RotateAnimation::RotateMode);
}

// Same parameter order as the move record, except that one rotate mode stands between the loop
// type and the ease type.
RotateAnimation::RotateAnimation(Type animationType, bool enabled, engine::Vector3 from, engine::Vector3 to,
                                 engine::Vector3 by, bool useCustomFromAndTo, int32_t vibrato, float elasticity,
                                 int32_t numberOfLoops, engine::LoopType loopType, engine::RotateMode rotateMode,
                                 Korvane::UI::EaseType easeType, engine::Ease ease,
                                 engine::AnimationCurve animationCurve, float startDelay, float duration)
    : AnimationType(animationType),
      Enabled(enabled),
      From(from),
      To(to),
      By(by),
      UseCustomFromAndTo(useCustomFromAndTo),
      Vibrato(vibrato),
      Elasticity(elasticity),
      NumberOfLoops(numberOfLoops),
      LoopType(loopType),
      RotateMode(rotateMode),
      EaseType(easeType),
      Ease(ease),
      AnimationCurve(std::move(animationCurve)),
      StartDelay(startDelay),
      Duration(duration) {}

void RotateAnimation::Reset(Type type) {
  ResetCommon(*this, type);
  // Angles start at zero on all three axes, for the absolute values as well as for By.
  From = To = By = engine::Vector3(0);
  Vibrato = 10;
  Elasticity = 1;
  RotateMode = engine::RotateMode::Beyond360;
}

// ---- scale ----

void ScaleAnimation::Describe(engine::Fields<ScaleAnimation>& f) {
  DescribeCommon(f);
  // The scale channel adds just these two to the shared fields; it has neither a direction nor a
  // mode.
  f.Edit("Vibrato", &ScaleAnimation::Vibrato).Edit("Elasticity", &ScaleAnimation::Elasticity);
}

// Sets all fields directly, as the other full constructors do. The two floats before the loop
// count and the two at the end are easy to swap unnoticed: elasticity comes early, start delay and
// duration last.
ScaleAnimation::ScaleAnimation(Type animationType, bool enabled, engine::Vector3 from, engine::Vector3 to,
                               engine::Vector3 by, bool useCustomFromAndTo, int32_t vibrato, float elasticity,
                               int32_t numberOfLoops, engine::LoopType loopType, Korvane::UI::EaseType easeType,
                               engine::Ease ease, engine::AnimationCurve animationCurve, float startDelay,
                               float duration)
    : AnimationType(animationType),
      Enabled(enabled),
      From(from),
      To(to),
      By(by),
      UseCustomFromAndTo(useCustomFromAndTo),
      Vibrato(vibrato),
      Elasticity(elasticity),
      NumberOfLoops(numberOfLoops),
      LoopType(loopType),
      EaseType(easeType),
      Ease(ease),
      AnimationCurve(std::move(animationCurve)),
      StartDelay(startDelay),
      Duration(duration) {}

void ScaleAnimation::Reset(Type type) {
  ResetCommon(*this, type);
  // These are scales of 0, not the neutral 1, so the wanted sizes have to be set along with
  // Enabled.
  From = To = By = engine::Vector3(0);
  Vibrato = 10;
  Elasticity = 1;
}

// ---- fade ----

void FadeAnimation::Describe(engine::Fields<FadeAnimation>& f) { DescribeCommon(f); }

// From, to and by are plain floats, since alpha is a single number, and there is no vibrato or
// elasticity.
FadeAnimation::FadeAnimation(Type animationType, bool enabled, float from, float to, float by,
                             bool useCustomFromAndTo, int32_t numberOfLoops, engine::LoopType loopType,
                             Korvane::UI::EaseType easeType, engine::Ease ease, engine::AnimationCurve animationCurve,
                             float startDelay, float duration)
    : AnimationType(animationType),
      Enabled(enabled),
      From(from),
      To(to),
      By(by),
      UseCustomFromAndTo(useCustomFromAndTo),
      NumberOfLoops(numberOfLoops),
      LoopType(loopType),
      EaseType(easeType),
      Ease(ease),
      AnimationCurve(std::move(animationCurve)),
      StartDelay(startDelay),
      Duration(duration) {}

void FadeAnimation::Reset(Type type) {
  ResetCommon(*this, type);
  From = 0;
  To = 0;
  // The one channel whose By does not start at zero: half of the full alpha range.
  By = 0.5f;
}

// ---- the animation ----

void UIAnimation::Describe(engine::Fields<UIAnimation>& f) {
  // The four channels are nested records, each described by its own Describe.
  f.Edit("AnimationType", &UIAnimation::AnimationType)
      .Edit("Move", &UIAnimation::Move)
      .Edit("Rotate", &UIAnimation::Rotate)
      .Edit("Scale", &UIAnimation::Scale)
      .Edit("Fade", &UIAnimation::Fade);
}

UIAnimation::UIAnimation(Type type, MoveAnimation move, RotateAnimation rotate, ScaleAnimation scale,
                         FadeAnimation fade) {
  // Of this reset only the animation's own type remains, as all four records are replaced next.
  // They keep the type they came with: a move record made for Hide stays Hide inside a Show
  // animation until AfterRead or Reset is called.
  Reset(type);
  Move = std::move(move);
  Rotate = std::move(rotate);
  Scale = std::move(scale);
  Fade = std::move(fade);
}

void UIAnimation::Reset(Type type) {
  AnimationType = type;
  // Each channel is built anew and therefore disabled, so Enabled() is false after a reset
  // whatever the type.
  Move = MoveAnimation(type);
  Rotate = RotateAnimation(type);
  Scale = ScaleAnimation(type);
  Fade = FadeAnimation(type);
}

void UIAnimation::AfterRead() {
  // Has to run after the fields are read. If content says Show on the animation and nothing on the
  // channels, they still hold Undefined until this point. Only the type is copied; a different
  // type given on a channel is overwritten.
  Move.AnimationType = AnimationType;
  Rotate.AnimationType = AnimationType;
  Scale.AnimationType = AnimationType;
  Fade.AnimationType = AnimationType;
}

bool UIAnimation::Enabled() const {
  // The type decides which channels count. Undefined falls to the default and gives false even
  // with channels switched on.
  switch (AnimationType) {
    case Type::Show:
    case Type::Hide:
    case Type::Loop:
    case Type::State: return Move.Enabled || Rotate.Enabled || Scale.Enabled || Fade.Enabled;
    // Fade is left out: a punch with only its fade switched on counts as not enabled.
    case Type::Punch: return Move.Enabled || Rotate.Enabled || Scale.Enabled;
    default: return false;
  }
}

float UIAnimation::StartDelay() const {
  // Without this test an animation with nothing enabled would report the placeholder of 10000
  // seconds.
  if (!Enabled()) return 0;
  // Begins above any usual delay, so the first enabled channel replaces it. With move at 0.3 and
  // fade at 0.1 it goes from 10000 to 0.3 to 0.1. A delay above 10000 would be reported as 10000.
  float d = kDisabledStartDelay;
  if (Move.Enabled) d = std::min(d, Move.StartDelay);
  if (Rotate.Enabled) d = std::min(d, Rotate.StartDelay);
  if (Scale.Enabled) d = std::min(d, Scale.StartDelay);
  if (Fade.Enabled) d = std::min(d, Fade.StartDelay);
  return d;
}

float UIAnimation::TotalDuration() const {
  // The channels run side by side, so the longest counts, not the sum. Move with delay 0.3 and
  // duration 0.5 ends at 0.8, fade with 0.1 and 1 ends at 1.1, and the result is 1.1. Delays are
  // included, repeats are not: NumberOfLoops plays no part.
  float d = 0;
  if (Move.Enabled) d = std::max(d, Move.TotalDuration());
  if (Rotate.Enabled) d = std::max(d, Rotate.TotalDuration());
  if (Scale.Enabled) d = std::max(d, Scale.TotalDuration());
  if (Fade.Enabled) d = std::max(d, Fade.TotalDuration());
  return d;
}

void RegisterUIAnimationTypes() {
  // Each string is paired with its enum value by hand, so a value added to an enum needs an entry
  // here as well.
  engine::Enums::Register<Type>({{"Undefined", Type::Undefined},
                                 {"Show", Type::Show},
                                 {"Hide", Type::Hide},
                                 {"Loop", Type::Loop},
                                 {"Punch", Type::Punch},
                                 {"State", Type::State}});
  engine::Enums::Register<AnimationAction>({{"Move", AnimationAction::Move},
                                            {"Rotate", AnimationAction::Rotate},
                                            {"Scale", AnimationAction::Scale},
                                            {"Fade", AnimationAction::Fade}});
  engine::Enums::Register<EaseType>({{"Ease", EaseType::Ease}, {"AnimationCurve", EaseType::AnimationCurve}});
  using D = Korvane::UI::Direction;
  // Top and TopCenter are separate values, as are the other edge and middle pairs, so each has its
  // own entry.
  engine::Enums::Register<D>({{"Left", D::Left},
                              {"Right", D::Right},
                              {"Top", D::Top},
                              {"Bottom", D::Bottom},
                              {"TopLeft", D::TopLeft},
                              {"TopCenter", D::TopCenter},
                              {"TopRight", D::TopRight},
                              {"MiddleLeft", D::MiddleLeft},
                              {"MiddleCenter", D::MiddleCenter},
                              {"MiddleRight", D::MiddleRight},
                              {"BottomLeft", D::BottomLeft},
                              {"BottomCenter", D::BottomCenter},
                              {"BottomRight", D::BottomRight},
                              {"CustomPosition", D::CustomPosition}});
  // The four channel records come first, then the animation that is made of them.
  engine::Types::Register<MoveAnimation>();
  engine::Types::Register<RotateAnimation>();
  engine::Types::Register<ScaleAnimation>();
  engine::Types::Register<FadeAnimation>();
  engine::Types::Register<UIAnimation>();
}

}  // namespace Korvane::UI
