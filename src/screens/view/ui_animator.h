#pragma once
// Turns the channel records of a view animation into tweens on the view's rectangle: for each
// channel it works out where the element starts and ends (from the record, the element's resting
// value and, for moves, the edges of the root canvas), then builds one sequence under an id made of
// the element, the animation type and the channel, so that a show, a hide and a loop of one view can
// be stopped apart. Views are its only caller while the game runs; punches and states serve tools.

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "screens/view/ui_animation.h"

namespace engine {
class RectTransform;
}

namespace Korvane::UI {

/// Where the preset database sits among the resources.
struct UIPath {
  static constexpr const char* UI_ANIMATIONS = "UIAnimations";
  static constexpr const char* RESOURCES_PATH = "Assets/Resources";
  static std::string UI_ANIMATIONS_RESOURCES_PATH();
};

class UIAnimator {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Vector3 DEFAULT_START_POSITION{0, 0, 0};
  static constexpr engine::Vector3 DEFAULT_START_ROTATION{0, 0, 0};
  static constexpr engine::Vector3 DEFAULT_START_SCALE{1, 1, 1};
  static constexpr float DEFAULT_START_ALPHA = 1;
  static constexpr bool DefaultAnimationEnabledState = false;
  static constexpr Korvane::UI::Direction DefaultDirection = Korvane::UI::Direction::Left;
  static constexpr engine::RotateMode DefaultRotateMode = engine::RotateMode::Beyond360;
  static constexpr engine::LoopType DefaultLoopType = engine::LoopType::Yoyo;
  static constexpr Korvane::UI::EaseType DefaultEaseType = Korvane::UI::EaseType::Ease;
  static constexpr engine::Ease DefaultEase = engine::Ease::Linear;
  static constexpr float DefaultDuration = 1;
  static constexpr float DefaultStartDelay = 0;
  static constexpr int DefaultNumberOfLoops = -1;
  static constexpr float DefaultDurationOnComplete = 0.05f;
  static constexpr int DefaultVibrato = 10;
  static constexpr float DefaultElasticity = 1;

  /// "<instance id>-<type>-<channel>", e.g. "4711-Show-Move".
  static std::string GetTweenId(const engine::RectTransform& target, AnimationType type, AnimationAction action);

  // One channel of a show or a hide: nothing for a disabled channel; the end value at once (then
  // both callbacks) when instant; else a tween from `from` to `to`.
  static void Move(engine::RectTransform& target, const UIAnimation& animation, engine::Vector3 from,
                   engine::Vector3 to, bool instantAction, Callback onStart = {}, Callback onComplete = {});
  static void Rotate(engine::RectTransform& target, const UIAnimation& animation, engine::Vector3 from,
                     engine::Vector3 to, bool instantAction, Callback onStart = {}, Callback onComplete = {});
  static void Scale(engine::RectTransform& target, const UIAnimation& animation, engine::Vector3 from,
                    engine::Vector3 to, bool instantAction, Callback onStart = {}, Callback onComplete = {});
  static void Fade(engine::RectTransform& target, const UIAnimation& animation, float from, float to,
                   bool instantAction, Callback onStart = {}, Callback onComplete = {});

  // One channel of a loop (an animation of type Loop only): it settles at start - By, then swings
  // to start + By and back as the record's loops say.
  static void MoveLoop(engine::RectTransform& target, const UIAnimation& animation, engine::Vector3 startPosition,
                       Callback onStart = {}, Callback onComplete = {});
  static void RotateLoop(engine::RectTransform& target, const UIAnimation& animation, engine::Vector3 startRotation,
                         Callback onStart = {}, Callback onComplete = {});
  static void ScaleLoop(engine::RectTransform& target, const UIAnimation& animation, Callback onStart = {},
                        Callback onComplete = {});
  /// Clamps the fade record's From and To into 0..1 (writing them back) before it loops.
  static void FadeLoop(engine::RectTransform& target, UIAnimation& animation, Callback onStart = {},
                       Callback onComplete = {});

  // Punches (an animation of type Punch) swing the property by `By` and back; states (type State)
  // move it to start + By, or the alpha to By.
  static void MovePunch(engine::RectTransform& target, const UIAnimation& animation, Callback onStart = {},
                        Callback onComplete = {});
  static void RotatePunch(engine::RectTransform& target, const UIAnimation& animation, Callback onStart = {},
                          Callback onComplete = {});
  static void ScalePunch(engine::RectTransform& target, const UIAnimation& animation, Callback onStart = {},
                         Callback onComplete = {});
  static void MoveState(engine::RectTransform& target, const UIAnimation& animation, engine::Vector3 startPosition,
                        Callback onStart = {}, Callback onComplete = {});
  static void RotateState(engine::RectTransform& target, const UIAnimation& animation,
                          engine::Vector3 startRotation, Callback onStart = {}, Callback onComplete = {});
  static void ScaleState(engine::RectTransform& target, const UIAnimation& animation, engine::Vector3 startScale,
                         Callback onStart = {}, Callback onComplete = {});
  static void FadeState(engine::RectTransform& target, const UIAnimation& animation, Callback onStart = {},
                        Callback onComplete = {});

  static engine::Vector3 GetAnimationMoveFrom(const engine::RectTransform& target, const UIAnimation& animation,
                                              engine::Vector3 startValue);
  static engine::Vector3 GetAnimationMoveTo(const engine::RectTransform& target, const UIAnimation& animation,
                                            engine::Vector3 startValue);
  static engine::Vector3 GetAnimationRotateFrom(const UIAnimation& animation, engine::Vector3 startValue);
  static engine::Vector3 GetAnimationRotateTo(const UIAnimation& animation, engine::Vector3 startValue);
  static engine::Vector3 GetAnimationScaleFrom(const UIAnimation& animation, engine::Vector3 startValue);
  static engine::Vector3 GetAnimationScaleTo(const UIAnimation& animation, engine::Vector3 startValue);
  static float GetAnimationFadeFrom(const UIAnimation& animation, float startValue);
  static float GetAnimationFadeTo(const UIAnimation& animation, float startValue);
  /// Just outside the root canvas on the side the move's direction names (its custom position
  /// for CustomPosition).
  static engine::Vector3 GetToPositionByDirection(const engine::RectTransform& target, const UIAnimation& animation,
                                                  engine::Vector3 startValue);
  static Korvane::UI::Direction ReverseDirection(Korvane::UI::Direction direction);

  /// Kills the move, rotate, scale and fade tweens of `type` on `target` (none: nothing), each
  /// jumping to its end first when `complete`.
  static void StopAnimations(engine::RectTransform* target, AnimationType type, bool complete);
  /// Sets the two flags of the target's canvas group, when it has one.
  static void ResetCanvasGroup(engine::RectTransform* target, bool interactable, bool blocksRaycasts);
};

}  // namespace Korvane::UI
