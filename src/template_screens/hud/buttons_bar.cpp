/*
 * Slides and fades the container between a raised, transparent state and its resting place, and
 * listens to the button only between Show and Hide. Hide removes the handler before the animation
 * starts, so a click during the fade-out raises nothing.
 */
#include "template_screens/hud/buttons_bar.h"

#include "engine/widgets/widget.h"
#include "template_screens/kit/tween_extensions.h"
#include "template_screens/kit/ui_button_trigger.h"

namespace Korvane {

using engine::Ease;

namespace {
constexpr engine::Vector3 kRaised{0, 60, 0};
constexpr float kDuration = 0.25f;
}  // namespace

void ButtonsBar::Describe(engine::Fields<ButtonsBar>& f) {
  f.Edit("container", &ButtonsBar::container).Edit("btnSetings", &ButtonsBar::btnSetings);
}

void ButtonsBar::AddHandlers() {
  // The flag keeps a repeated Show from subscribing twice, which would raise EventSettings twice
  // for one click.
  if (_isHasHandlers) return;
  _isHasHandlers = true;
  if (btnSetings) btnSetings->EventClick.Add(this, &ButtonsBar::SettingsClickHandler);
}

void ButtonsBar::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (btnSetings) btnSetings->EventClick.Remove(this, &ButtonsBar::SettingsClickHandler);
}

void ButtonsBar::SettingsClickHandler() { EventSettings.Raise(); }

void ButtonsBar::Show() {
  AddHandlers();
  SetActive(true);
  if (!container) return;
  // Stopping a Hide in progress keeps its completion from deactivating the bar while it is being
  // shown.
  _tweenPosition.Kill();
  _tweenAlpha.Kill();
  _tweenPosition = WidgetTweenExtension::DoPosition(*container, kRaised, engine::Vector3(0), kDuration).SetEase(Ease::OutSine);
  _tweenAlpha = WidgetTweenExtension::DoAlpha(*container, 0, 1, kDuration).SetEase(Ease::OutSine);
}

void ButtonsBar::Hide() {
  RemoveHandlers();
  // Without a container no tween runs, so no completion would come to deactivate the bar.
  if (!container) {
    SetActive(false);
    return;
  }
  _tweenPosition.Kill();
  _tweenAlpha.Kill();
  engine::Ref<ButtonsBar> self(this);
  _tweenPosition = WidgetTweenExtension::DoPosition(*container, kRaised, kDuration).SetEase(Ease::InSine);
  _tweenAlpha = WidgetTweenExtension::DoAlpha(*container, 0, kDuration).SetEase(Ease::InSine).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace Korvane
