#pragma once
// Debug command: adds money to the player's purse through the game's money event, so the level's
// money grows with it. Setting it up also places the gesture switch of the console.

#include "engine/base/ref.h"
#include "engine/debug/debug_command.h"

namespace Vantor {

class GameManager;

class MoneyCheat : public engine::DebugCommand {
 public:
  static void Describe(engine::Fields<MoneyCheat>& f);

  int32_t money = 999999999;

  void Execute() override;
  /// Makes the object "ConsoleGestureSwitch" with a ConsoleHelper, kept across scene loads.
  void InitDefaultVariableValue() override;

 private:
  engine::Ref<GameManager> _gameManager;
};

}  // namespace Vantor
