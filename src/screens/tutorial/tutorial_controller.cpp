/*
 * Runs tutorial steps on one view: a chained call sets up the hand, text, icon or round, and may
 * lock a screen's other buttons until the player clicks. PointToButton and FlashButtons are the
 * calls that start listening for that click. The click then ends the step in ClickHandler, which
 * unlocks the buttons and runs the callback stored by OnClick. Without a view the display calls do
 * nothing but still return the controller, so chains need no checks.
 */
#include "screens/tutorial/tutorial_controller.h"

#include <algorithm>
#include <utility>

#include "core/app/game.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "screens/tutorial/tutorial_view.h"
#include "screens/view/ui_view.h"
#include "screens/view/view_parent.h"

namespace Korvane::UI {

void TutorialController::Describe(engine::Fields<TutorialController>& f) { f.Inject(&TutorialController::game); }

void TutorialController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = ObjectFactory::Create<TutorialView>(kViewPath, ViewParent(game, "[TutorialController]"));
  if (!_view) return;
  // A new view starts with hand and text hidden at once, so nothing shows before the first step.
  _view->HideHand(true);
  _view->HideText(true);
}

void TutorialController::RemovedFromEngine() {
  if (!_view) return;
  _view->EventClick.Remove(this, &TutorialController::ClickHandler);
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

// The hand goes at once whatever `instant` says; the argument reaches the text alone. Locked
// buttons and the pending click are left as they are.
void TutorialController::Hide(bool instant) {
  if (!_view) return;
  _view->HideHand(true);
  _view->HideText(instant);
}

void TutorialController::ShowTopText(const std::string& text, float duration) {
  if (_view) _view->ShowTopText(text, duration);
}

void TutorialController::ListenForClick() {
  if (!_view) return;
  // One subscription however many steps are set up: the handler unsubscribes itself once.
  _view->EventClick.Remove(this, &TutorialController::ClickHandler);
  _view->EventClick.Add(this, &TutorialController::ClickHandler);
}

// The order lets the callback set up the next step. Listening stops and the buttons are unlocked
// before it runs, so a PointToButton or LockView made inside it stays in force. Its slot is
// emptied first, so an OnClick made inside it is kept for the next click. An OnClick made by an
// EventClick subscriber, however, is picked up by this same click.
void TutorialController::ClickHandler() {
  if (_view) _view->EventClick.Remove(this, &TutorialController::ClickHandler);
  UnlockView();
  EventClick.Raise();
  auto callback = std::exchange(_onClickHandler, nullptr);
  if (callback) callback();
}

TutorialController& TutorialController::PointToButton(engine::Button& button, float delay, engine::Vector2 offset) {
  ListenForClick();
  if (_view) _view->PointToButton(button, delay, offset);
  return *this;
}

TutorialController& TutorialController::FlashButtons(engine::Button& button1, engine::Button& button2) {
  ListenForClick();
  if (_view) _view->FlashButtons(button1, button2);
  return *this;
}

// Does not listen for a click, so a callback stored with OnClick waits until a step that does.
TutorialController& TutorialController::PointAndMove(engine::Vector3 pos1, engine::Vector3 pos2) {
  if (_view) _view->PointAndMove(pos1, pos2);
  return *this;
}

TutorialController& TutorialController::ShowIcon(engine::Transform& target, engine::Vector3 offset,
                                                 const std::string& sprite) {
  if (_view) _view->ShowIcon(target, offset, sprite);
  return *this;
}

TutorialController& TutorialController::ShowText(const std::string& text, engine::RectTransform& target,
                                                 engine::Vector2 offset, const engine::Color& color, float fontSize) {
  if (_view) _view->ShowText(text, target, offset, color, fontSize);
  return *this;
}

TutorialController& TutorialController::ShowText(const std::string& text, engine::Vector3 worldPosition,
                                                 const engine::Color& color, float fontSize) {
  if (_view) _view->ShowText(text, worldPosition, color, fontSize);
  return *this;
}

TutorialController& TutorialController::ShowText(const std::string& text, engine::Vector2 anchoredPosition,
                                                 const engine::Color& color, float fontSize) {
  if (_view) _view->ShowText(text, anchoredPosition, color, fontSize);
  return *this;
}

TutorialController& TutorialController::ShowTextInCenter(const std::string& text, const engine::Color& color,
                                                         float fontSize, engine::Vector2 offset) {
  if (_view) _view->ShowTextInCenter(text, color, fontSize, offset);
  return *this;
}

TutorialController& TutorialController::AnimateText() {
  if (_view) _view->AnimateText();
  return *this;
}

TutorialController& TutorialController::HideText(bool instant) {
  if (_view) _view->HideText(instant);
  return *this;
}

TutorialController& TutorialController::HideHand() {
  if (_view) _view->HideHand(true);
  return *this;
}

TutorialController& TutorialController::ShowRound(engine::Vector3 position, float endScale, float duration,
                                                  bool needHide) {
  // The view receives a callback that hides the hand and the text at once through Hide.
  if (_view) _view->ShowRound(position, endScale, duration, needHide, [this] { Hide(true); });
  return *this;
}

TutorialController& TutorialController::HideRound() {
  if (_view) _view->HideRound();
  return *this;
}

TutorialController& TutorialController::LockView(UIView& view, engine::Button* extrudeButton) {
  // Makes a list of one. A null button matches none of the view's buttons, so every interactable
  // one is locked.
  return LockView(view, std::vector<engine::Button*>{extrudeButton});
}

TutorialController& TutorialController::LockView(UIView& view, const std::vector<engine::Button*>& extrudeButtons) {
  engine::Log::Info("LockView view = " + view.Owner().Name());
  for (auto& button : view.GetComponentsInChildren<engine::Button>(true)) {
    // Buttons that were already off are not recorded, so unlocking does not switch on something
    // the screen had disabled itself. It also keeps a second LockView from recording a button that
    // the first one locked.
    if (!button->Interactable()) continue;
    // The listed buttons stay usable, so the player can still press the one the step points at.
    if (std::find(extrudeButtons.begin(), extrudeButtons.end(), button.Get()) != extrudeButtons.end()) continue;
    button->SetInteractable(false);
    _lockedButtons.push_back(button);
  }
  return *this;
}

TutorialController& TutorialController::UnlockView() {
  engine::Log::Info("UnlockView");
  for (auto& button : _lockedButtons)
    if (button) button->SetInteractable(true);
  return *this;
}

// There is one slot: a second call before the click replaces the first callback, and an empty
// function clears it.
TutorialController& TutorialController::OnClick(std::function<void()> callback) {
  _onClickHandler = std::move(callback);
  return *this;
}

}  // namespace Korvane::UI
