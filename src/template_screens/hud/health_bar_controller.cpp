/*
 * Passes health bar requests on to a view that it creates when added and destroys when removed.
 * Callers get a bar index from RequestBar and use it in the later calls. The World variants
 * convert the point to UI space first and then go through the plain ones. Without a view the
 * forwarding calls do nothing.
 */
#include "template_screens/hud/health_bar_controller.h"

#include "core/framework/zarn_inject.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/kit/ui_space.h"

namespace Korvane {

void HealthBarController::Describe(engine::Fields<HealthBarController>& f) {
  f.InjectProperty("Game", &HealthBarController::SetGame);
}

void HealthBarController::AddedToEngine() {
  _worldCamera = engine::Camera::Main();
  // The Game has to be injected before the view is created, because RootOf takes the parent from
  // it.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<HealthBarView>(kViewPath, TemplateScreen::RootOf(_game));
}

void HealthBarController::RemovedFromEngine() { TemplateScreen::DestroyView(_view); }

void HealthBarController::Show() {
  if (!_view) return;
  // This is set before the view's Show, so the bars follow the new rule from the start of the
  // fade.
  _view->hideThenFull = false;
  _view->Show();
}

void HealthBarController::Hide() {
  if (_view) _view->Hide();
}

// An index of -1 means that there is no view to give out a bar.
int HealthBarController::RequestBar(HealthBarKind aKind) { return _view ? _view->RequestBar(aKind) : -1; }

void HealthBarController::ReleaseBar(int aIndex) {
  if (_view) _view->ReleaseBar(aIndex);
}

void HealthBarController::ReleaseAllBars() {
  if (_view) _view->ReleaseAllBars();
}

void HealthBarController::SetVisible(int aIndex, bool aValue) {
  if (_view) _view->SetVisible(aIndex, aValue);
}

void HealthBarController::SetPositionWorld(int aBarIndex, engine::Vector3 aWorldPosition) {
  SetPosition(aBarIndex, ConvertToUICoordinates(aWorldPosition));
}

void HealthBarController::SetPosition(int aBarIndex, engine::Vector3 aPosition) {
  if (_view) _view->SetPosition(aBarIndex, aPosition);
}

void HealthBarController::UpdateBarWorld(int aBarIndex, float aValue, engine::Vector3 aWorldPosition) {
  UpdateBar(aBarIndex, aValue, ConvertToUICoordinates(aWorldPosition));
}

void HealthBarController::UpdateBar(int aBarIndex, float aValue, engine::Vector3 aPosition) {
  if (_view) _view->UpdateBar(aBarIndex, aValue, aPosition);
}

// The controller returns itself even when there is no view, so flag, name and scale can be set in
// one chain.
HealthBarController& HealthBarController::SetFlag(int aBarIndex, Flags aFlag) {
  if (_view) _view->SetFlag(aBarIndex, aFlag);
  return *this;
}

HealthBarController& HealthBarController::SetPlayerName(int aBarIndex, const std::string& aName) {
  if (_view) _view->SetPlayerName(aBarIndex, aName);
  return *this;
}

HealthBarController& HealthBarController::SetScale(int aBarIndex, float aValue) {
  if (_view) _view->SetScale(aBarIndex, aValue);
  return *this;
}

engine::Vector3 HealthBarController::ConvertToUICoordinates(engine::Vector3 aWorldPosition) {
  // The camera is not looked up again here, so a different main camera is used only after the
  // controller has been added anew.
  return UISpace::ConvertToUICoordinates(_worldCamera, TemplateScreen::RootOf(_game).Get(), aWorldPosition);
}

}  // namespace Korvane
