/*
 * Creates the toast view when the controller joins the engine, passes text and show requests on to
 * it, and deactivates it once the view raises its completion event. Without a view the calls do
 * nothing, so callers need no check.
 */
#include "template_screens/popups/popup_notify_controller.h"

#include "core/framework/zarn_inject.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/kit/template_screen.h"

namespace Korvane {

void PopupNotifyController::Describe(engine::Fields<PopupNotifyController>& f) {
  f.InjectProperty("Game", &PopupNotifyController::SetGame);
}

void PopupNotifyController::AddedToEngine() {
  // Injection comes first because it fills `_game`, whose UI root the next line uses as the view's
  // parent.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<PopupNotifyView>(kViewPath, TemplateScreen::RootOf(_game));
  if (_view) _view->EventComplete.Add(this, &PopupNotifyController::CompleteHandler);
}

void PopupNotifyController::RemovedFromEngine() {
  if (_view) _view->EventComplete.Remove(this, &PopupNotifyController::CompleteHandler);
  TemplateScreen::DestroyView(_view);
}

void PopupNotifyController::CompleteHandler() {
  if (_view) _view->SetActive(false);
}

PopupNotifyController& PopupNotifyController::SetDescription(const std::string& aValue) {
  if (_view) _view->SetDescription(aValue);
  return *this;
}

void PopupNotifyController::Show() {
  if (!_view) return;
  _view->SetActive(true);
  _view->Show();
}

void PopupNotifyController::Hide() {
  if (_view) _view->Hide();
}

}  // namespace Korvane
