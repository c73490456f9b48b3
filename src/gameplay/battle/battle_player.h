#pragma once
// Puts the player's aircraft into the level: when the level is prepared it makes the aircraft from
// the player's data by address under the player container, starts it on the player's path and
// tells the game the level is prepared; after a revive it replaces the destroyed aircraft with a
// new one, which on a bombing run resumes a little behind the place where the old one fell.

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class BattleMaster;
class CharacterMaster;
class GameManager;

class BattlePlayer : public engine::Component {
 public:
  static void Describe(engine::Fields<BattlePlayer>& f);

  /// Starts the spawn (it waits for the new aircraft).
  void SpawnPlayer();
  /// Starts the replacement of the player's aircraft (it waits for the new aircraft).
  void RevivePlayer();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> SpawnPlayerAsync();
  engine::Task<> RevivePlayerAsync();
  /// A new player aircraft under the player container, initialised on the player's path; none
  /// (after an error) when the data or its template is missing.
  engine::Task<engine::Ref<CharacterMaster>> MakePlayer();

  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
};

}  // namespace Vantor
