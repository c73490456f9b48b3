#pragma once
// A command object of the debug console: a data asset whose name is the word that runs it and
// whose editable fields are its settings, which a command line may set before it runs
// ("LevelCheat level=12"). The console takes up every command object of the content when it is
// first used, and each one's set-up step runs then, once.

#include <string>

#include "engine/content/data_asset.h"

namespace engine {

class DebugCommand : public DataAsset {
 public:
  static void Describe(Fields<DebugCommand>& f) { f.Edit("description", &DebugCommand::description); }

  /// One line for the console's list.
  std::string description;

  /// Runs once, when the console takes the command up.
  virtual void InitDefaultVariableValue() {}
  virtual void Execute() = 0;
};

}  // namespace engine
