#pragma once
// Debug command: sets the level number shown to the player, so that the next level load picks
// the level of that number.

#include "engine/debug/debug_command.h"

namespace Vantor {

class LevelCheat : public engine::DebugCommand {
 public:
  static void Describe(engine::Fields<LevelCheat>& f) { f.Edit("level", &LevelCheat::level); }

  int32_t level = 0;

  void Execute() override;
};

}  // namespace Vantor
