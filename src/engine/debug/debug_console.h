#pragma once
// The in-game debug console, without a face of its own yet: a registry of commands that the game
// adds to (callables by name, and the command objects of the content) and a way to run one command
// line, from a test, from the playtest runner or, later, from a one-line prompt in the window. It
// is on in debug builds and off otherwise unless a program switches it on, so that the cheats
// never reach players. Everything belongs to the current run.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class DebugCommand;

class DebugConsole {
 public:
  /// Gets the words of the line after the command's name.
  using Action = std::function<void(const std::vector<std::string>& args)>;

  struct CommandInfo {
    std::string name;
    std::string description;
  };

  static bool Enabled();
  static void SetEnabled(bool enabled);

  /// Adds or replaces a command by name.
  static void Register(std::string name, std::string description, Action action);
  /// Adds a command object under its asset name and runs its set-up step.
  static void Register(DebugCommand& command);
  static bool Unregister(std::string_view name);
  /// Every command, by name, the content's command objects included.
  static std::vector<CommandInfo> Commands();

  /// Runs "name arg arg ..." (words split at spaces; "double quotes" keep spaces). A command
  /// object takes its arguments as `field=value` settings of its editable fields. False, with a
  /// warning that says why, when the console is off, the command is unknown, an argument does not
  /// fit, or the command fails (then an error).
  static bool Run(std::string_view commandLine);

  /// The words of a command line.
  static std::vector<std::string> Split(std::string_view commandLine);
};

}  // namespace engine
