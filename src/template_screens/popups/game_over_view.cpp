/*
 * Shows the level's number and turns clicks on the two buttons into EventRestart and EventSkip for
 * its owner. Each button fades through its own tween, and the popup's opening and closing are left
 * to the base class.
 */
#include "template_screens/popups/game_over_view.h"

#include "engine/widgets/label_widget.h"
#include "template_screens/kit/ui_button_trigger.h"

namespace Korvane {

void GameOverView::Describe(engine::Fields<GameOverView>& f) {
  f.Edit("lblLevel", &GameOverView::lblLevel)
      .Edit("btnRestart", &GameOverView::btnRestart)
      .Edit("btnSkip", &GameOverView::btnSkip);
}

GameOverView& GameOverView::Show() {
  if (btnRestart) {
    // The last showing may have faded this button out. Its tween is stopped before the alpha is
    // set, or it could overwrite the 1. Skip is not restored here and needs ShowSkipButton(true).
    _tweenRestartAlpha.Kill();
    btnRestart->SetAlpha(1);
    btnRestart->SetActive(true);
  }
  ShowPopup();
  return *this;
}

GameOverView& GameOverView::Hide() {
  HidePopup();
  return *this;
}

void GameOverView::ShowSkipButton(bool aShow) {
  if (btnSkip) PopupAnimator::ShowButton(*btnSkip, aShow, _tweenSkipAlpha);
}

void GameOverView::ShowRestartButton(bool aShow) {
  if (btnRestart) PopupAnimator::ShowButton(*btnRestart, aShow, _tweenRestartAlpha);
}

void GameOverView::SetLevelValue(int aValue) {
  _levelValue = aValue;
  if (lblLevel) lblLevel->SetText("level " + std::to_string(aValue));
}

void GameOverView::SubscribeButtons(bool aSubscribe) {
  // Every Add here needs its Remove below, or a click would still arrive after unsubscribing.
  if (aSubscribe) {
    if (btnRestart) btnRestart->EventClick.Add(this, &GameOverView::RestartClickHandler);
    if (btnSkip) btnSkip->EventClick.Add(this, &GameOverView::SkipClickHandler);
  } else {
    if (btnRestart) btnRestart->EventClick.Remove(this, &GameOverView::RestartClickHandler);
    if (btnSkip) btnSkip->EventClick.Remove(this, &GameOverView::SkipClickHandler);
  }
}

void GameOverView::RestartClickHandler() {
  // A click without listeners is dropped.
  if (!EventRestart.Empty()) EventRestart.Raise();
}

void GameOverView::SkipClickHandler() {
  if (!EventSkip.Empty()) EventSkip.Raise();
}

}  // namespace Korvane
