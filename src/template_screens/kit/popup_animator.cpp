/*
 * Animates a popup's background, panel and top bar with one tween handle per animated property.
 * Show and Hide both begin by killing all five handles, then start tweens only for the widgets
 * that are set. The top bar also needs the view's widget, because its two places are computed from
 * the view's height. Hide attaches the view's deactivation to a single tween, chosen by which
 * parts exist.
 */
#include "template_screens/kit/popup_animator.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/tween_extensions.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/kit/ui_element.h"

namespace Korvane {

using engine::Ease;

namespace {
constexpr float kFade = 0.25f;
constexpr float kSlide = 0.5f;
constexpr float kPopupStartScale = 0.5f;
constexpr float kTopMargin = 10;
}  // namespace

// For a view 1792 high and a bar 200 high, y is 896 - 100 + 10 = 806; the hidden place is 896 +
// 100 = 996, so the slide covers 190 units.
engine::Vector3 PopupAnimator::TopRestingPlace(const engine::Widget& aView, const engine::Widget& aTop) {
  float hv = static_cast<float>(aView.Height()), ht = static_cast<float>(aTop.Height());
  return {0, hv / 2 - ht / 2 + kTopMargin, 0};
}

engine::Vector3 PopupAnimator::TopHiddenPlace(const engine::Widget& aView, const engine::Widget& aTop) {
  float hv = static_cast<float>(aView.Height()), ht = static_cast<float>(aTop.Height());
  return {0, hv / 2 + ht / 2, 0};
}

void PopupAnimator::Kill() {
  for (engine::Tween* t : {&_tweenBgAlpha, &_tweenPopupAlpha, &_tweenPopupScale, &_tweenTopAlpha, &_tweenTopPosition}) t->Kill();
}

void PopupAnimator::Show(UIElement& aView, const PopupTiming& aTiming) {
  Kill();
  bool u = aTiming.unscaled;
  if (background)
    _tweenBgAlpha = WidgetTweenExtension::DoAlpha(*background, 0, aTiming.backgroundAlpha, kFade)
                           .SetEase(Ease::OutSine)
                           .SetUnscaled(u);
  if (popup) {
    // The from-form writes alpha 0 immediately, not after the delay, so the panel stays invisible
    // while it waits.
    _tweenPopupAlpha = WidgetTweenExtension::DoAlpha(*popup, 0, 1, kFade)
                      .SetDelay(aTiming.showDelay)
                      .SetEase(Ease::OutSine)
                      .SetUnscaled(u);
    _tweenPopupScale = WidgetTweenExtension::DoScale(*popup, engine::Vector3(kPopupStartScale), engine::Vector3(1), kFade)
                      .SetDelay(aTiming.showDelay)
                      .SetEase(Ease::OutBack)
                      .SetUnscaled(u);
  }
  engine::Ref<engine::Widget> view = aView.Widget();
  if (top && view) {
    _tweenTopAlpha = WidgetTweenExtension::DoAlpha(*top, 0, 1, kSlide).SetDelay(kFade).SetEase(Ease::OutSine).SetUnscaled(u);
    _tweenTopPosition =
        WidgetTweenExtension::DoPosition(*top, TopHiddenPlace(*view, *top), TopRestingPlace(*view, *top), kSlide)
            .SetEase(Ease::OutCubic)
            .SetUnscaled(u);
  }
}

void PopupAnimator::Hide(UIElement& aView, const PopupTiming& aTiming) {
  Kill();
  bool u = aTiming.unscaled;
  float d = aTiming.hideDelay;
  engine::Ref<UIElement> self(&aView);
  // Runs when a tween ends, after this call has returned, so the reference is tested again before
  // use.
  auto deactivate = [self] {
    if (self) self->SetActive(false);
  };
  engine::Ref<engine::Widget> view = aView.Widget();
  bool lastIsTop = top && view;
  if (background) {
    _tweenBgAlpha =
        WidgetTweenExtension::DoAlpha(*background, 0, kFade).SetDelay(d).SetEase(Ease::InSine).SetUnscaled(u);
    // The background ends the hide only when no top bar does. If neither condition attaches the
    // callback, the view stays active after the fades.
    if (!lastIsTop && aTiming.deactivateWithoutTop) _tweenBgAlpha.OnComplete(deactivate);
  }
  if (popup) {
    _tweenPopupAlpha = WidgetTweenExtension::DoAlpha(*popup, 0, kFade).SetEase(Ease::OutSine).SetUnscaled(u);
    _tweenPopupScale =
        WidgetTweenExtension::DoScale(*popup, engine::Vector3(kPopupStartScale), kFade).SetEase(Ease::InSine).SetUnscaled(u);
  }
  if (lastIsTop) {
    _tweenTopAlpha = WidgetTweenExtension::DoAlpha(*top, 0, kFade).SetDelay(d).SetEase(Ease::InSine).SetUnscaled(u);
    // The slide is the last to finish, at 0.25 + 0.5 = 0.75 s by default against 0.5 s for the
    // background, so it carries the deactivation.
    _tweenTopPosition = WidgetTweenExtension::DoPosition(*top, TopHiddenPlace(*view, *top), kSlide)
                       .SetDelay(d)
                       .SetEase(Ease::InCubic)
                       .SetUnscaled(u)
                       .OnComplete(deactivate);
  }
}

void PopupAnimator::ShowButton(UIButtonTrigger& aButton, bool aShow, engine::Tween& aHandle, bool aUnscaled) {
  // The caller must pass the same handle for the same button each time: killing it is what cancels
  // an unfinished hide and its deactivation.
  aHandle.Kill();
  if (aShow) {
    aButton.SetActive(true);
    aHandle = UIButtonTriggerExtension::DoAlpha(aButton, 0, 1, kFade).SetEase(Ease::OutSine).SetUnscaled(aUnscaled);
    return;
  }
  engine::Ref<UIButtonTrigger> button(&aButton);
  aHandle = UIButtonTriggerExtension::DoAlpha(aButton, 0, kFade)
                .SetEase(Ease::InSine)
                .SetUnscaled(aUnscaled)
                .OnComplete([button] {
                  if (button) button->SetActive(false);
                });
}

}  // namespace Korvane
