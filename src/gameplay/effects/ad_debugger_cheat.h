#pragma once
// Debug command of the ad debugger; it does nothing.

#include "engine/debug/debug_command.h"

namespace Vantor {

class AdDebuggerCheat : public engine::DebugCommand {
 public:
  void Execute() override {}
};

}  // namespace Vantor
