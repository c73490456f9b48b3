/*
 * Forwards calls to a view that it creates in AddedToEngine and gives up in RemovedFromEngine.
 * Each forwarder tests the view first, so without one the commands do nothing and the queries
 * answer zero or false. The chaining methods return the controller in either case, so a chain of
 * calls works with or without a view.
 */
#include "template_screens/touch_stick/touch_stick_controller.h"

#include "core/framework/zarn_inject.h"
#include "engine/widgets/ui_root.h"
#include "template_screens/kit/template_screen.h"

namespace Korvane {

void TouchStickController::Describe(engine::Fields<TouchStickController>& f) {
  f.InjectProperty("WidgetRoot", &TouchStickController::SetWidgetRoot);
}

void TouchStickController::AddedToEngine() {
  // Injection has to come first: it supplies _widgetRoot, which the next line passes on as the
  // view's parent.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<TouchStickView>(kViewPath, _widgetRoot, false, false);
  // Fades the sprites only. The view's shown state, which Show and Hide change, is a separate
  // matter.
  if (_view) _view->SetVisible(false);
}

void TouchStickController::RemovedFromEngine() { TemplateScreen::DestroyView(_view); }

void TouchStickController::Show() {
  if (_view) _view->Show();
}

void TouchStickController::Hide() {
  if (_view) _view->Hide();
}

TouchStickController& TouchStickController::SetEnable(bool aEnable) {
  if (_view) _view->SetEnable(aEnable);
  return *this;
}

TouchStickController& TouchStickController::SetVisible(bool aVisible) {
  if (_view) _view->SetVisible(aVisible);
  return *this;
}

// A callback that arrives while there is no view is dropped, not kept for later. The view holds
// one touch callback, so a later call replaces the earlier one.
TouchStickController& TouchStickController::OnTouch(TouchStickView::TouchStickViewDelegate aCallback) {
  if (_view) _view->OnTouch(std::move(aCallback));
  return *this;
}

TouchStickController& TouchStickController::OnRelease(TouchStickView::TouchStickViewDelegate aCallback) {
  if (_view) _view->OnRelease(std::move(aCallback));
  return *this;
}

TouchStickController& TouchStickController::Reset() {
  if (_view) _view->Reset();
  return *this;
}

float TouchStickController::StickOffset() const { return _view ? _view->StickOffset() : 0.0f; }

void TouchStickController::SetStickOffset(float aOffset) {
  if (_view) _view->SetStickOffset(aOffset);
}

engine::Vector2 TouchStickController::Direction() const { return _view ? _view->Direction() : engine::Vector2(0, 0); }

float TouchStickController::Angle() const { return _view ? _view->Angle() : 0.0f; }

float TouchStickController::Force() const { return _view ? _view->Force() : 0.0f; }

bool TouchStickController::IsTouched() const { return _view && _view->IsTouched(); }

}  // namespace Korvane
