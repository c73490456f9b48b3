#pragma once
// The one place where the gameplay, the screens and the services meet: a boot-scene component that
// lives for the whole run while level scenes come and go. It owns the game's events, the flags that
// say whether a level is running or over, the money earned in the current level, the count of
// missile volleys, and the saved money value. Every event is raised by the method of the same name
// with Call in front; a level ends once, and later level-complete calls are ignored until the next
// level is prepared or the player is revived.

#include <cstdint>

#include "common/persistence/int_variable.h"
#include "common/util/master_singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Vantor {

class GameManager : public MasterSingleton<GameManager> {
 public:
  static constexpr int kCreationOrder = -9999;
  static void Describe(engine::Fields<GameManager>& f) { f.Edit("money", &GameManager::money); }

  engine::Event<> EventStartGame;
  engine::Event<> EventPrepareGame;
  engine::Event<> EventGamePrepared;
  engine::Event<int64_t> EventMoneyChange;
  engine::Event<> EventMoneyChanged;
  engine::Event<bool> EventLoadLevel;  ///< showMenu
  engine::Event<> EventPrepareLevel;
  engine::Event<> EventLevelPrepared;
  engine::Event<> EventSpawnInitialObjects;
  engine::Event<> EventStartLevel;
  engine::Event<> EventResumeLevel;
  engine::Event<> EventShowMenu;
  engine::Event<bool> EventLevelComplete;  ///< isPlayerWin
  engine::Event<engine::Vector3> EventSpawnPortal;
  engine::Event<> EventPlayerRevive;

  /// The player's saved money.
  engine::Ref<IntVariable> money;

  bool gameOver() const { return _gameOver; }
  void SetGameOver(bool v) { _gameOver = v; }
  bool levelStarted() const { return _levelStarted; }
  void SetLevelStarted(bool v) { _levelStarted = v; }
  int32_t levelMoney() const { return _levelMoney; }
  void SetLevelMoney(int32_t v) { _levelMoney = v; }
  int32_t launcherShootsCount() const { return _launcherShootsCount; }
  void SetLauncherShootsCount(int32_t v) { _launcherShootsCount = v; }

  void CallEventStartGame() { EventStartGame.Raise(); }
  void CallEventPrepareGame() { EventPrepareGame.Raise(); }
  void CallEventGamePrepared() { EventGamePrepared.Raise(); }
  /// Adds to the level's money (wrapping at 32 bits), then passes the change on to the saved money.
  void CallEventMoneyChange(int32_t value);
  void CallEventLoadLevel(bool showMenu) { EventLoadLevel.Raise(showMenu); }
  void CallEventLevelPrepare();
  void CallEventLevelPrepared() { EventLevelPrepared.Raise(); }
  void CallEventSpawnInitialObjects() { EventSpawnInitialObjects.Raise(); }
  void CallEventStartLevel();
  void CallEventResumeLevel();
  void CallEventShowMenu() { EventShowMenu.Raise(); }
  /// Ignored while the level is already over.
  void CallEventLevelComplete(bool isPlayerWin);
  void CallEventSpawnPortal(const engine::Vector3& position) { EventSpawnPortal.Raise(position); }
  void CallEventPlayerRevive() { EventPlayerRevive.Raise(); }
  bool HasMoney(int32_t value) const { return money && money->Value() >= value; }

 protected:
  void Start() override;

 private:
  bool _gameOver = false;
  bool _levelStarted = false;
  int32_t _levelMoney = 0;
  int32_t _launcherShootsCount = 0;
};

/// Two counters that nothing reads.
struct GameStats {
  static inline int32_t turnsInRound = 0;
  static inline int32_t blocksDestroyed = 0;
  static void Reset() {
    turnsInRound = 0;
    blocksDestroyed = 0;
  }
};

}  // namespace Vantor
