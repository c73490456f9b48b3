#pragma once
// The show and hide animation that the template popups share. Showing fades the dark background in
// to its alpha, then pops the dialog panel in (fading, and growing from half size with a little
// overshoot), and slides the top bar down into its resting place under the top edge. Hiding
// reverses it and deactivates the view when the top bar has slid out. Each property's running
// tween is killed before its next one starts, so a show that interrupts a hide takes over (and the
// hide's deactivation never comes), and the reverse.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class Widget;
}  // namespace engine

namespace Korvane {

class UIElement;
class UIButtonTrigger;

/// The numbers of one popup's animation.
struct PopupTiming {
  /// The background's alpha when shown.
  float backgroundAlpha = 0.75f;
  /// Seconds before the panel pops in.
  float showDelay = 0.5f;
  /// Seconds before the background and the top bar go.
  float hideDelay = 0.25f;
  /// The tweens run on unscaled time (they go on while the game is paused).
  bool unscaled = false;
  /// Without a top bar: whether the hide deactivates the view when the background has faded.
  bool deactivateWithoutTop = false;
};

class PopupAnimator {
 public:
  /// The dark full-screen background, the dialog panel and the bar along the top (optional).
  engine::Ref<engine::Widget> background;
  engine::Ref<engine::Widget> popup;
  engine::Ref<engine::Widget> top;

  void Show(UIElement& aView, const PopupTiming& aTiming);
  void Hide(UIElement& aView, const PopupTiming& aTiming);
  /// Kills every tween of the animation where it stands.
  void Kill();
  /// The handle of the background's alpha tween (the leaderboard calls its background the fade).
  engine::Tween& BackgroundTween() { return _tweenBgAlpha; }

  /// Where the top bar rests: (0, Hv/2 - Ht/2 + 10, 0), Hv and Ht the view's and the bar's heights.
  static engine::Vector3 TopRestingPlace(const engine::Widget& aView, const engine::Widget& aTop);
  /// Above the top edge, out of sight: (0, Hv/2 + Ht/2, 0).
  static engine::Vector3 TopHiddenPlace(const engine::Widget& aView, const engine::Widget& aTop);

  /// Shows a popup's button (activates it and fades it in) or hides it (fades it out, then
  /// deactivates it), through `aHandle`, the button's own tween handle.
  static void ShowButton(UIButtonTrigger& aButton, bool aShow, engine::Tween& aHandle, bool aUnscaled = false);

 private:
  engine::Tween _tweenBgAlpha, _tweenPopupAlpha, _tweenPopupScale, _tweenTopAlpha, _tweenTopPosition;
};

}  // namespace Korvane
