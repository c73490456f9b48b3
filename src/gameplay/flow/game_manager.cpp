/*
 * Updates the level flags and money before raising the matching event, so a handler that asks the
 * hub sees the new state.
 */
#include "gameplay/flow/game_manager.h"

#include "engine/scene/time.h"

namespace Vantor {

void GameManager::Start() { engine::Time::SetTargetFrameRate(60); }

void GameManager::CallEventMoneyChange(int32_t value) {
  // Unsigned addition because signed overflow is undefined: 2147483647 plus 1 becomes -2147483648.
  _levelMoney = static_cast<int32_t>(static_cast<uint32_t>(_levelMoney) + static_cast<uint32_t>(value));
  EventMoneyChange.Raise(static_cast<int64_t>(value));
  // Raised second, after the saved money's own handler has been called.
  EventMoneyChanged.Raise();
}

void GameManager::CallEventLevelPrepare() {
  _gameOver = false;
  EventPrepareLevel.Raise();
}

void GameManager::CallEventStartLevel() {
  _levelMoney = 0;
  EventStartLevel.Raise();
}

void GameManager::CallEventResumeLevel() {
  _gameOver = false;
  _levelStarted = true;
  EventResumeLevel.Raise();
}

void GameManager::CallEventLevelComplete(bool isPlayerWin) {
  if (_gameOver) return;
  _gameOver = true;
  _levelStarted = false;
  EventLevelComplete.Raise(isPlayerWin);
}

}  // namespace Vantor
