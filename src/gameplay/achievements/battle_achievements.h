#pragma once
// The kill-chain medals of a level: kills that follow each other within the medal library's time
// window make a chain; the kill that starts a chain counts 0, and from the third quick kill on each
// one earns the next medal, shown on the HUD and tallied for the win screen. A kill after the window
// starts a new chain; kills once the level is over count for nothing. On the level scene's hub.

#include <cstdint>
#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class AchievementLibrary;
class BattleMaster;
class CharacterMaster;
class GameManager;
class InGameController;

class BattleAchievements : public engine::Component {
 public:
  static void Describe(engine::Fields<BattleAchievements>& f);

  /// One enemy or medal-worthy ground target destroyed.
  void UpdateAchievements();
  /// Forgets the medals of the level (and the chain under way).
  void ResetAchievements();

  int32_t KillsCount() const { return _killsCount; }
  float LastKillTime() const { return _lastKillTime; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The HUD, found in the menu when first needed (the level scene may load before it exists).
  std::shared_ptr<InGameController> Hud();

  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  /// An aircraft hub on the same object, if any; the chain counts every kill alike.
  engine::Ref<CharacterMaster> _characterMaster;
  std::weak_ptr<InGameController> _inGameController;
  engine::Ref<AchievementLibrary> _achievementLibrary;
  int32_t _killsCount = 0;
  float _lastKillTime = 0;
};

}  // namespace Vantor
