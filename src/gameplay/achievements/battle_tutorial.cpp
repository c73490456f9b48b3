/*
 * Steps through two hints by means of flags that the event handlers check and set. Level start
 * raises the drag hint; a sideways swipe marks that step complete and starts a delayed routine for
 * the tap hint; a tap then disables the component. Level end and disabling both go through
 * HideHint, which stops the routine and takes down a lobby that this component raised.
 */
#include "gameplay/achievements/battle_tutorial.h"

#include "common/persistence/save_box.h"
#include "core/app/game.h"
#include "core/app/menu_lookup.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "gameplay/flow/game_manager.h"
#include "screens/hud/in_game_controller.h"
#include "template_screens/lobby/lobby_controller.h"

namespace Vantor {

void BattleTutorial::Describe(engine::Fields<BattleTutorial>& f) {
  f.Inject(&BattleTutorial::_gameManager).Inject(&BattleTutorial::_game);
}

std::shared_ptr<Korvane::LobbyController> BattleTutorial::Lobby() { return Korvane::FindInMenu(_lobbyController); }

void BattleTutorial::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  Lobby();
  Korvane::FindInMenu(_inGameController);
  _swipeDetector = GetComponent<engine::SwipeDetector>();
  if (!_swipeDetector) engine::Log::Error("BattleTutorial on `" + Owner().Path() + "` has no SwipeDetector beside it");
}

void BattleTutorial::OnEnable() {
  if (_gameManager) {
    _gameManager->EventStartLevel.Add(this, &BattleTutorial::TryShowTutorial);
    _gameManager->EventLevelComplete.Add(this, &BattleTutorial::OnLevelComplete);
  }
  if (_swipeDetector) {
    _swipeDetector->EventSwipe.Add(this, &BattleTutorial::OnSwipeDetected);
    _swipeDetector->EventTap.Add(this, &BattleTutorial::OnTapDetected);
  }
}

void BattleTutorial::OnDisable() {
  if (_gameManager) {
    _gameManager->EventStartLevel.Remove(this, &BattleTutorial::TryShowTutorial);
    _gameManager->EventLevelComplete.Remove(this, &BattleTutorial::OnLevelComplete);
  }
  if (_swipeDetector) {
    _swipeDetector->EventSwipe.Remove(this, &BattleTutorial::OnSwipeDetected);
    _swipeDetector->EventTap.Remove(this, &BattleTutorial::OnTapDetected);
  }
  // The level scene going away takes its hint along.
  HideHint();
}

void BattleTutorial::OnLevelComplete(bool) { HideHint(); }

void BattleTutorial::HideHint() {
  // Stopped before the early return, so a waiting tap hint cannot appear later.
  StopAllRoutines();
  _dragHintShown = false;
  // Leaves the lobby alone when something else put it up.
  if (!_hintUp) return;
  _hintUp = false;
  if (auto lobby = Lobby()) lobby->Hide();
}

void BattleTutorial::TryShowTutorial() {
  if (Korvane::SaveBoxLoader::Load().levelIndex > 0) {
    // Disabling also unsubscribes, so later level starts no longer reach it.
    SetEnabled(false);
    return;
  }
  if (auto lobby = Lobby()) {
    lobby->ShowDragTutorial(true).ShowTapTutorial(false).Show();
    _dragHintShown = true;
    _hintUp = true;
  }
}

void BattleTutorial::OnSwipeDetected(engine::SwipeDirection8 direction, engine::Vector2) {
  if (direction != engine::SwipeDirection8::Left && direction != engine::SwipeDirection8::Right) return;
  // A swipe on the menu, or one after the drag step, would bring the hint up where it has no place.
  if (!_dragHintShown || _firstTutorialComplete) return;
  // Cleared at once, so a second swipe cannot start a second routine.
  _dragHintShown = false;
  if (auto lobby = Lobby()) lobby->Hide();
  _firstTutorialComplete = true;
  // _hintUp stays true during the wait, so HideHint still treats the lobby as this tutorial's.
  StartRoutine(ShowTapHintAfterDelay());
}

engine::Task<> BattleTutorial::ShowTapHintAfterDelay() {
  co_await engine::Seconds(kTapHintDelay);
  if (auto lobby = Lobby()) lobby->ShowDragTutorial(false).ShowTapTutorial(true).Show();
}

void BattleTutorial::OnTapDetected() {
  // A tap during the 0.2 second wait counts too, and then the tap hint never shows.
  if (!_firstTutorialComplete) return;
  // Disabling also stops a tap hint still to come.
  _hintUp = false;
  // With _hintUp already false, the HideHint run by disabling does not hide the lobby a second
  // time.
  if (auto lobby = Lobby()) lobby->Hide();
  SetEnabled(false);
}

}  // namespace Vantor
