/*
 * Sends a configured money amount through the game manager, and separately sets up a console
 * helper object.
 */
#include "gameplay/effects/money_cheat.h"

#include "common/util/console_helper.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "gameplay/flow/game_manager.h"

namespace Vantor {

void MoneyCheat::Describe(engine::Fields<MoneyCheat>& f) {
  f.Edit("money", &MoneyCheat::money).Inject(&MoneyCheat::_gameManager);
}

void MoneyCheat::Execute() {
  // Fills _gameManager, which the next line dereferences, so injection has to come first.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _gameManager->CallEventMoneyChange(money);
}

void MoneyCheat::InitDefaultVariableValue() {
  engine::Engine& e = engine::Engine::Current();
  engine::SceneObject& helper = e.CreateObject("ConsoleGestureSwitch");
  helper.AddComponent<ConsoleHelper>();
  // Keeps the helper alive across scene loads.
  e.DontDestroyOnLoad(helper);
}

}  // namespace Vantor
