/*
 * Connects the widgets to the view's own events while the screen is open: Show attaches the
 * private click and change methods, which pass the input on as events, and Hide detaches them.
 * Both go by _isHasHandlers, so repeated calls leave one listener per widget.
 */
#include "screens/pause/pause_view.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace Korvane::UI {

void PauseView::Describe(engine::Fields<PauseView>& f) {
  f.Edit("menuButton", &PauseView::menuButton)
      .Edit("resumeButton", &PauseView::resumeButton)
      .Edit("privacyPolicyButton", &PauseView::privacyPolicyButton)
      .Edit("audioButton", &PauseView::audioButton)
      .Edit("vibrateButton", &PauseView::vibrateButton);
}

void PauseView::Show(bool instant) {
  if (!_isHasHandlers) {
    _isHasHandlers = true;
    // Each widget is optional; one that is not set simply gets no listener.
    if (menuButton) menuButton->onClick.Add(this, &PauseView::MenuClick);
    if (resumeButton) resumeButton->onClick.Add(this, &PauseView::ResumeClick);
    if (privacyPolicyButton) privacyPolicyButton->onClick.Add(this, &PauseView::PrivacyPolicyClick);
    if (audioButton) audioButton->onValueChanged.Add(this, &PauseView::AudioChanged);
    if (vibrateButton) vibrateButton->onValueChanged.Add(this, &PauseView::VibrateChanged);
  }
  ShowView(instant);
}

void PauseView::Hide(bool instant) {
  if (_isHasHandlers) {
    _isHasHandlers = false;
    if (menuButton) menuButton->onClick.Remove(this, &PauseView::MenuClick);
    if (resumeButton) resumeButton->onClick.Remove(this, &PauseView::ResumeClick);
    if (privacyPolicyButton) privacyPolicyButton->onClick.Remove(this, &PauseView::PrivacyPolicyClick);
    if (audioButton) audioButton->onValueChanged.Remove(this, &PauseView::AudioChanged);
    if (vibrateButton) vibrateButton->onValueChanged.Remove(this, &PauseView::VibrateChanged);
  }
  // The listeners are off before the hide starts, so a click on a view that is still closing
  // raises nothing.
  HideView(instant);
}

}  // namespace Korvane::UI
