/*
 * Runs the cover's show and hide and reports when each has finished. Show hooks the completions to
 * both behaviours, and the finished hide unhooks them, so a hide with no show before it reports
 * nothing. Changes to the background and the panel last for one showing, because the finished hide
 * undoes them.
 */
#include "screens/transition/transition_view.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/transition/preloader_view.h"

namespace Korvane::UI {

void TransitionView::Describe(engine::Fields<TransitionView>& f) {
  f.Edit("preloader", &TransitionView::preloader)
      .Edit("animationPanel", &TransitionView::animationPanel)
      .Edit("background", &TransitionView::background)
      .Edit("text", &TransitionView::text);
}

void TransitionView::OnCreate() {
  UIView::OnCreate();
  // Takes the template's look before callers change it; without a background the defaults, white
  // and an empty sprite, remain and are never applied.
  if (background) {
    _backgroundColor = background->color;
    _backgroundSprite = background->sprite;
  }
}

void TransitionView::Show(bool instant) {
  showBehavior.OnFinished.Add(this, &TransitionView::ShowComplete);
  hideBehavior.OnFinished.Add(this, &TransitionView::HideComplete);
  ShowView(instant);
}

void TransitionView::Hide(bool instant) { HideView(instant); }

TransitionView& TransitionView::OnShowComplete(std::function<void()> callback) {
  _showFinishCallback = std::move(callback);
  return *this;
}

TransitionView& TransitionView::OnHideComplete(std::function<void()> callback) {
  _hideFinishCallback = std::move(callback);
  return *this;
}

void TransitionView::ShowAnimationPanel(bool visible) {
  if (animationPanel) animationPanel->SetActive(visible);
}

void TransitionView::SetBackgroundColor(const engine::Color& color) {
  if (background) background->color = color;
}

void TransitionView::SetBackgroundSprite(const std::string& sprite) {
  if (background) background->sprite = sprite;
}

void TransitionView::SetText(const std::string& value) {
  if (text) text->text = value;
}

void TransitionView::ShowComplete() {
  EventShowComplete.Raise();
  // Empties the slot first, so the callback runs once and can store the next one.
  auto callback = std::exchange(_showFinishCallback, nullptr);
  if (callback) callback();
}

void TransitionView::HideComplete() {
  EventHideComplete.Raise();
  auto callback = std::exchange(_hideFinishCallback, nullptr);
  if (callback) callback();
  // The reset comes after the event and the callback, so a colour, sprite or panel state set
  // inside either is overwritten here. The text is not reset and stays until the next SetText.
  ShowAnimationPanel(true);
  SetBackgroundColor(_backgroundColor);
  SetBackgroundSprite(_backgroundSprite);
  showBehavior.OnFinished.Remove(this, &TransitionView::ShowComplete);
  hideBehavior.OnFinished.Remove(this, &TransitionView::HideComplete);
}

}  // namespace Korvane::UI
