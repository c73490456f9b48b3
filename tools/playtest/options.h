#pragma once
// The playtest's command line: every option with its default, read and checked in one place. A
// bad value gets one message that names the option, what it takes and what it got.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantor::playtest {

enum class PilotKind { Ace, Idle };

struct Options {
  PilotKind pilot = PilotKind::Ace;
  /// Stop at the menu after this many level results.
  int levels = 1;
  /// The displayed level number to start at; none keeps the save's.
  std::optional<int> level;
  bool noShop = false;
  /// Stop after this many frames instead of after `levels` results.
  std::optional<int64_t> frames;
  uint64_t seed = 1;
  int fps = 60;
  int width = 414;
  int height = 896;
  std::string save;
  std::string content;
  std::string shots;
  std::string gallery;
  bool window = false;
  std::string ads = "reward";
  std::vector<std::string> console;
};

/// What became of the command line: options to run with, or an exit code (help shown, or a bad
/// option already reported on stderr).
struct ParsedOptions {
  Options options;
  std::optional<int> exitCode;
};

ParsedOptions ParseOptions(int argc, char** argv);

/// A whole number in [min, max] written in decimal digits alone (a leading minus where min < 0);
/// none for anything else, including numbers too large for any type.
std::optional<int64_t> ParseWhole(const std::string& text, int64_t min, int64_t max);
std::optional<uint64_t> ParseUnsigned(const std::string& text);
/// "WIDTHxHEIGHT", each from 64 to 8192.
bool ParseSize(const std::string& text, int& width, int& height);

}  // namespace vantor::playtest
