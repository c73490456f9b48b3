/*
 * Turns the two button events of the fail screen into game actions: the menu event asks the game
 * manager to load the level, and the revive event plays a rewarded ad whose result picks between a
 * revive and that same load. The view's events are listened to from Show until Hide.
 */
#include "screens/fail/fail_controller.h"

#include <utility>

#include "core/app/game.h"
#include "core/app/level_manager.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "gameplay/flow/game_manager.h"
#include "screens/fail/fail_view.h"
#include "screens/view/view_parent.h"
#include "services/ads/ad_places.h"
#include "services/ads/ad_wrapper.h"

namespace Korvane::UI {

void FailController::Describe(engine::Fields<FailController>& f) {
  f.Inject(&FailController::_game).Inject(&FailController::_gameManager).Inject(&FailController::_levelManager);
}

void FailController::AddedToEngine() {
  // Injection comes first because ViewParent on the next line is given _game.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = ObjectFactory::Create<FailView>(kViewPath, ViewParent(_game, "[FailController]"));
  if (_view) _view->HideView(true);
}

void FailController::RemovedFromEngine() {
  if (!_view) return;
  // Must come before the reset below, since unsubscribing goes through _view.
  RemoveHandlers();
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

void FailController::AddHandlers() {
  // Subscribing twice would show two videos, or load the level twice, per press.
  if (_hasHandlers || !_view) return;
  _hasHandlers = true;
  _view->EventMenu.Add(this, &FailController::MenuHandler);
  _view->EventRevive.Add(this, &FailController::ReviveHandler);
}

void FailController::RemoveHandlers() {
  if (!_hasHandlers) return;
  _hasHandlers = false;
  if (!_view) return;
  _view->EventMenu.Remove(this, &FailController::MenuHandler);
  _view->EventRevive.Remove(this, &FailController::ReviveHandler);
}

void FailController::Show(bool instant) {
  AddHandlers();
  if (_view) _view->Show(instant);
}

void FailController::Hide(bool instant) {
  // Unsubscribing before the view starts to hide means a press during a gradual hide has no effect
  // here.
  RemoveHandlers();
  if (_view) _view->Hide(instant);
}

void FailController::ResetRevive() {
  if (_view) _view->ResetRevive();
}

FailController& FailController::OnRestart(std::function<void()> callback) {
  _onRestart = std::move(callback);
  return *this;
}

void FailController::MenuHandler() {
  if (_gameManager) _gameManager->CallEventLoadLevel(true);
  Hide(false);
}

void FailController::ReviveHandler() {
  AdRewarded* rewarded = AdWrapper::Rewarded();
  if (!rewarded || !rewarded->IsReady()) return;
  // Both callbacks share this flag, which outlives the method. OnSuccess only records the reward;
  // the choice waits for OnClosed.
  auto wasRewarded = std::make_shared<bool>(false);
  // The ad may close after the controller is gone, and then the callback does nothing. This needs
  // the controller to be owned by a shared_ptr; otherwise self is empty from the start.
  std::weak_ptr<FailController> self = weak_from_this();
  rewarded->ClearCallbacks()
      .OnSuccess([wasRewarded] { *wasRewarded = true; })
      .OnClosed([self, wasRewarded] {
        auto s = self.lock();
        if (!s) return;
        if (s->_gameManager) {
          if (*wasRewarded) s->_gameManager->CallEventPlayerRevive();
          else s->_gameManager->CallEventLoadLevel(true);
        }
        s->Hide(false);
      })
      .Show(RewardPlaceTo::String(RewardPlace::DebriefingCoins));
}

}  // namespace Korvane::UI
