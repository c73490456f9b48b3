#pragma once
// Debug command: opens every weapon of the weapon library.

#include "engine/debug/debug_command.h"

namespace Vantor {

class WeaponCheat : public engine::DebugCommand {
 public:
  static void Describe(engine::Fields<WeaponCheat>& f) {
    f.Edit("openAllWeapons", &WeaponCheat::openAllWeapons).Edit("openAllAttacks", &WeaponCheat::openAllAttacks);
  }

  bool openAllWeapons = false;
  /// Read by nothing.
  bool openAllAttacks = false;

  void Execute() override;
};

}  // namespace Vantor
