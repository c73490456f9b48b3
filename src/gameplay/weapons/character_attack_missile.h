#pragma once
// The HUD's missile button on the player's aircraft. From the level that the weapon library names
// on, the button shows; a press disables it and turns the drum to the launcher, the launcher fires
// one volley of homing missiles as soon as it is up, the button's cooldown starts, and a moment
// later the drum turns back to the gun.

#include <memory>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class BattleMaster;
class CharacterMaster;
class InGameController;
class WeaponLibrary;

class CharacterAttackMissile : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterAttackMissile>& f);

  /// Shows the HUD's weapon button when the displayed level has reached the launcher's level.
  void UpdateButtonVisibility();
  /// Whether the displayed level has reached the level from which the launcher is offered.
  bool IsLauncherOffered() const;
  /// The button's press: disables the button and asks for the next weapon (the launcher).
  void AttackWithMissile();
  /// After each weapon change: when the launcher is up, fires it, starts the button's cooldown and
  /// turns back to the gun twice the launcher's attack delay later.
  void TryAttack();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> TryAttackAsync();

  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<WeaponLibrary> _weaponLibrary;
  std::weak_ptr<InGameController> _inGameController;
};

}  // namespace Vantor
