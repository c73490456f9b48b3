/*
 * Puts a chainable front on a dialog view, which is created hidden when the system is added and
 * destroyed when it is removed. The setters pass their values on to the view and do nothing to the
 * screen without one. Show subscribes the three handlers and Hide takes them off again, with
 * _subscribed keeping the two in step. The button callbacks are held here rather than in the view,
 * until a press uses them up.
 */
#include "screens/dialog/dialog_controller.h"

#include <utility>

#include "core/app/game.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "screens/dialog/dialog_view.h"
#include "screens/view/view_parent.h"

namespace Korvane::UI {

void DialogController::Describe(engine::Fields<DialogController>& f) { f.Inject(&DialogController::_game); }

void DialogController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  // Injection has to come first, because _game is passed on here to find the view's parent.
  _view = ObjectFactory::Create<DialogView>(kViewPath, ViewParent(_game, "[DialogController]"));
  if (_view) _view->HideView(true);
}

void DialogController::RemovedFromEngine() {
  if (!_view) return;
  // The handlers come off before the view is destroyed. The flag decides, not visibility, because
  // a dialog that is still showing is subscribed too.
  if (_subscribed) {
    _subscribed = false;
    _view->EventClose.Remove(this, &DialogController::CloseHandler);
    _view->EventButton1Click.Remove(this, &DialogController::Button1ClickHandler);
    _view->EventButton2Click.Remove(this, &DialogController::Button2ClickHandler);
  }
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

bool DialogController::IsVisible() const { return _view && (_view->IsVisible() || _view->IsShowing()); }

void DialogController::Show(bool instant) {
  if (!_view) return;
  _view->Show(instant);
  // A second show before a hide would otherwise run every handler twice.
  if (_subscribed) return;
  _subscribed = true;
  _view->EventClose.Add(this, &DialogController::CloseHandler);
  _view->EventButton1Click.Add(this, &DialogController::Button1ClickHandler);
  _view->EventButton2Click.Add(this, &DialogController::Button2ClickHandler);
}

void DialogController::Hide(bool instant) {
  if (!_view || !_view->IsVisible()) return;
  _view->Hide(instant);
  if (!_subscribed) return;
  _subscribed = false;
  _view->EventClose.Remove(this, &DialogController::CloseHandler);
  _view->EventButton1Click.Remove(this, &DialogController::Button1ClickHandler);
  _view->EventButton2Click.Remove(this, &DialogController::Button2ClickHandler);
}

DialogController& DialogController::Reset() {
  if (_view) _view->Reset();
  return *this;
}

DialogController& DialogController::ShowCloseButton(bool visible) {
  if (_view) _view->ShowCloseButton(visible);
  return *this;
}

DialogController& DialogController::SetTitleText(const std::string& text) {
  if (_view) _view->SetTitleText(text);
  return *this;
}

DialogController& DialogController::SetIcon(const std::string& sprite) {
  if (_view) _view->SetIcon(sprite);
  return *this;
}

DialogController& DialogController::SetDialogText(const std::string& text) {
  if (_view) _view->SetDialogText(text);
  return *this;
}

DialogController& DialogController::SetIconWithText(const std::string& sprite, const std::string& text) {
  if (_view) _view->SetIconWithText(sprite, text);
  return *this;
}

DialogController& DialogController::SetDescription(const std::string& text) {
  if (_view) _view->SetDescription(text);
  return *this;
}

DialogController& DialogController::SetButton1(const std::string& text, std::function<void()> callback,
                                               const std::string& icon) {
  if (_view) _view->SetButton1Text(text, icon);
  // Stored even when there is no view, and replaces a callback not yet used. With an empty
  // function a press only hides the dialog.
  _eventButton1Click = std::move(callback);
  return *this;
}

DialogController& DialogController::SetButton2(const std::string& text, std::function<void()> callback,
                                               const std::string& icon) {
  if (_view) _view->SetButton2Text(text, icon);
  _eventButton2Click = std::move(callback);
  return *this;
}

DialogController& DialogController::UpdateButton1Text(const std::string& text) {
  if (_view) _view->UpdateButton1Text(text);
  return *this;
}

void DialogController::CloseHandler() {
  // Listeners run before the hide, so they still find the handlers subscribed.
  EventClose.Raise();
  Hide(false);
}

void DialogController::Button1ClickHandler() {
  Hide(false);
  // Taken out before it runs, so the callback can set a new one for the next dialog without having
  // it cleared afterwards.
  auto callback = std::exchange(_eventButton1Click, nullptr);
  if (callback) callback();
}

void DialogController::Button2ClickHandler() {
  // Hiding comes first here too, so a callback that shows the dialog again is not undone by a
  // later hide.
  Hide(false);
  auto callback = std::exchange(_eventButton2Click, nullptr);
  if (callback) callback();
}

}  // namespace Korvane::UI
