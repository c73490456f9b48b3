/*
 * Shows a revive button and a menu button according to one flag, which tells whether this level's
 * revive is used up. Show subscribes to the buttons and starts the routine that arranges them; a
 * revive press sets the flag, and it survives Hide until ResetRevive clears it.
 */
#include "screens/fail/fail_view.h"

#include "engine/async/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Korvane::UI {

void FailView::Describe(engine::Fields<FailView>& f) {
  f.Edit("menuButton", &FailView::menuButton)
      .Edit("reviveButton", &FailView::reviveButton)
      .Edit("menuButtonShowDelay", &FailView::menuButtonShowDelay);
}

void FailView::OnCreate() {
  UIView::OnCreate();
  if (menuButton) _menuButtonImage = menuButton->GetComponent<engine::Image>();
}

void FailView::Show(bool instant) {
  if (!_isHasHandlers) {
    _isHasHandlers = true;
    if (menuButton) menuButton->onClick.Add(this, &FailView::MenuClick);
    if (reviveButton) reviveButton->onClick.Add(this, &FailView::ReviveClick);
  }
  ShowView(instant);
  // Switches only the picture; ButtonsRoutine decides whether the button's object is active.
  if (_menuButtonImage) _menuButtonImage->SetEnabled(_isPlayerRevived);
  // A show while the last one's wait still runs starts the buttons over.
  if (_buttonsRoutine) StopRoutine(_buttonsRoutine);
  // The handle is emptied when the view is inactive, so a later Show has no old routine to stop.
  _buttonsRoutine = IsActiveAndEnabled() ? StartRoutine(ButtonsRoutine()) : engine::RoutineHandle{};
}

void FailView::Hide(bool instant) {
  if (_isHasHandlers) {
    _isHasHandlers = false;
    if (menuButton) menuButton->onClick.Remove(this, &FailView::MenuClick);
    if (reviveButton) reviveButton->onClick.Remove(this, &FailView::ReviveClick);
  }
  HideView(instant);
}

engine::Task<> FailView::ButtonsRoutine() {
  if (_isPlayerRevived) {
    if (menuButton) menuButton->Owner().SetActive(true);
    if (reviveButton) reviveButton->Owner().SetActive(false);
    co_return;
  }
  if (reviveButton) reviveButton->Owner().SetActive(true);
  if (menuButton) menuButton->Owner().SetActive(false);
  // With the default delay of 1, the menu button follows the revive button after one second.
  co_await engine::Seconds(menuButtonShowDelay);
  if (menuButton) menuButton->Owner().SetActive(true);
}

void FailView::ReviveClick() {
  // Set before the event, so a listener asking IsPlayerRevived already gets true.
  _isPlayerRevived = true;
  EventRevive.Raise();
}

}  // namespace Korvane::UI
