/*
 * Creates the cover view, keeps it hidden, and turns its finished shows and hides into events and
 * one-shot callbacks. Show and Hide each hand the view a lambda that raises the controller's event
 * and then runs the stored callback. The setters return the controller for chaining and skip their
 * work when there is no view.
 */
#include "screens/transition/transition_controller.h"

#include <utility>

#include "core/app/game.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "screens/transition/preloader_view.h"
#include "screens/transition/transition_view.h"
#include "screens/view/view_parent.h"

namespace Korvane {

void TransitionController::Describe(engine::Fields<TransitionController>& f) { f.Inject(&TransitionController::game); }

void TransitionController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = ObjectFactory::Create<UI::TransitionView>(kViewPath, UI::ViewParent(game, "[TransitionController]"));
  // The view subscribes its completions in its own Show, so this first hide reports nothing.
  if (_view) _view->HideView(true);
}

void TransitionController::RemovedFromEngine() { Destroy(); }

void TransitionController::Destroy() {
  if (!_view) return;
  // The view's pending completions call back into this controller: they go first.
  _view->OnShowComplete({});
  _view->OnHideComplete({});
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

void TransitionController::Show(bool instant) {
  if (!_view) return;
  _view->OnShowComplete([this] {
    EventShowComplete.Raise();
    // The slot is emptied before the call, so a callback may store its successor without losing
    // it. The event is raised earlier, so a callback stored by one of its subscribers runs in this
    // same completion.
    auto callback = std::exchange(_finishShowingCallback, nullptr);
    if (callback) callback();
  });
  _view->Show(instant);
}

void TransitionController::Hide(bool instant) {
  // A cover that is already hiding does not count as visible, so a second Hide neither restarts it
  // nor replaces the completion.
  if (!_view || !isVisible()) return;
  _view->OnHideComplete([this] {
    EventHideComplete.Raise();
    auto callback = std::exchange(_finishHidingCallback, nullptr);
    if (callback) callback();
  });
  _view->Hide(instant);
}

// Stores the callback without starting anything. Set it before calling Show, since a show that
// finishes at once would find the slot empty.
TransitionController& TransitionController::OnShowComplete(std::function<void()> callback) {
  _finishShowingCallback = std::move(callback);
  return *this;
}

TransitionController& TransitionController::OnHideComplete(std::function<void()> callback) {
  _finishHidingCallback = std::move(callback);
  return *this;
}

bool TransitionController::isVisible() const {
  return _view && _view->Owner().IsActiveSelf() && (_view->IsVisible() || _view->IsShowing());
}

TransitionController& TransitionController::ShowAnimationPanel(bool visible) {
  if (_view) _view->ShowAnimationPanel(visible);
  return *this;
}

TransitionController& TransitionController::SetBackgroundColor(const engine::Color& color) {
  if (_view) _view->SetBackgroundColor(color);
  return *this;
}

TransitionController& TransitionController::SetBackgroundSprite(const std::string& sprite) {
  if (_view) _view->SetBackgroundSprite(sprite);
  return *this;
}

TransitionController& TransitionController::SetText(const std::string& text) {
  if (_view) _view->SetText(text);
  return *this;
}

TransitionController& TransitionController::ShowPreloader(bool visible) {
  if (_view && _view->preloader) {
    if (visible) _view->preloader->Show(true);
    else _view->preloader->Hide(true);
  }
  return *this;
}

TransitionController& TransitionController::ShowPreloaderImmediately(bool visible) {
  if (_view && _view->preloader) {
    if (visible) _view->preloader->Show(false);
    else _view->preloader->Hide(false);
  }
  return *this;
}

}  // namespace Korvane
