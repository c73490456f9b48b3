/*
 * Wires the two buttons when the view is shown and unwires them when it is hidden. One flag guards
 * both directions, so repeated shows add no second handler and a hide without a show removes
 * nothing; a button assigned while the view is up stays unwired until the next show.
 */
#include "screens/transition/transition_canvas_view.h"

#include "engine/ui/button.h"

namespace Korvane::UI {

void TransitionCanvasView::Describe(engine::Fields<TransitionCanvasView>& f) {
  f.Edit("menuButton", &TransitionCanvasView::menuButton).Edit("restartButton", &TransitionCanvasView::restartButton);
}

void TransitionCanvasView::Show(bool instant) {
  if (!_isHasHandlers) {
    _isHasHandlers = true;
    if (menuButton) menuButton->onClick.Add(this, &TransitionCanvasView::MenuClick);
    if (restartButton) restartButton->onClick.Add(this, &TransitionCanvasView::RestartClick);
  }
  ShowView(instant);
}

void TransitionCanvasView::Hide(bool instant) {
  if (_isHasHandlers) {
    _isHasHandlers = false;
    if (menuButton) menuButton->onClick.Remove(this, &TransitionCanvasView::MenuClick);
    if (restartButton) restartButton->onClick.Remove(this, &TransitionCanvasView::RestartClick);
  }
  HideView(instant);
}

}  // namespace Korvane::UI
