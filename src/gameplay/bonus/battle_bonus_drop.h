#pragma once
// Decides which kills drop a bonus pickup and drops it: every `rewardDropInterval`-th enemy that
// the player kills in this level scene drops one of that enemy's bonuses, from the displayed level
// `rewardDropMinLevel` on, where the enemy's model was, turned to face the player. Kills below that
// level still count. On the level scene's hub beside BattleMaster.

#include <cstdint>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class BattleMaster;
class CharacterMaster;
class GameSettings;

class BattleBonusDrop : public engine::Component {
 public:
  /// Counts the kill; drops a pickup when the count and the level say so (it arrives later).
  void DropBonus(engine::Ref<CharacterMaster> enemy);

  /// Kills counted in this level scene.
  int32_t CurrentIndex() const { return _currentIndex; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> DropBonusAsync(engine::Ref<CharacterMaster> enemy);

  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<GameSettings> _gameSettings;
  int32_t _currentIndex = 0;
};

}  // namespace Vantor
