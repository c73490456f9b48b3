/*
 * Turns the command line into an Options value or an exit code. CLI11 splits the arguments and
 * checks the fixed word choices, while numbers and the size arrive as text and go through the
 * strict parsers here, so that each bad value gets a message in one form. Checking stops at the
 * first bad value, and an option left empty keeps the default from Options.
 */
#include "options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace vantor::playtest {

std::optional<uint64_t> ParseUnsigned(const std::string& text) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits, so longer text is refused at
  // once, leading zeros included. Signs, spaces and points fail the digit check below.
  if (text.empty() || text.size() > 20) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Twenty digits can still be too large: 18446744073709551616 passes the length check and is
  // caught here by the range error from from_chars.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int64_t> ParseWhole(const std::string& text, int64_t min, int64_t max) {
  bool negative = !text.empty() && text[0] == '-';
  // Where negatives are out of range even "-0" is refused, since the sign itself is not allowed
  // there.
  if (negative && min >= 0) return std::nullopt;
  std::optional<uint64_t> magnitude = ParseUnsigned(negative ? text.substr(1) : text);
  if (!magnitude) return std::nullopt;
  constexpr uint64_t kLimit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // The negative side reaches one further than the positive: 9223372036854775808 is accepted only
  // with a minus in front.
  if (*magnitude > kLimit + (negative ? 1 : 0)) return std::nullopt;
  // The negation is done in unsigned arithmetic, which wraps instead of overflowing: for "-5", 0 -
  // 5 becomes 2^64 - 5, and the cast turns that into -5. Negating a signed value would overflow
  // for the lowest one.
  int64_t value = negative ? static_cast<int64_t>(0 - *magnitude) : static_cast<int64_t>(*magnitude);
  if (value < min || value > max) return std::nullopt;
  return value;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first x, so "414x896x2" leaves "896x2" as the height, which is refused. The
  // outputs are written only once both halves are good.
  size_t by = text.find_first_of("xX");
  if (by == std::string::npos) return false;
  std::optional<int64_t> w = ParseWhole(text.substr(0, by), 64, 8192);
  std::optional<int64_t> h = ParseWhole(text.substr(by + 1), 64, 8192);
  if (!w || !h) return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

namespace {

// Returns false in every case, so that a caller can report and fail in one expression.
bool Bad(const char* option, const char* takes, const std::string& got) {
  std::fprintf(stderr, "vantor-playtest: %s takes %s; got `%s`\n", option, takes, got.c_str());
  return false;
}

/// Reads a whole-number option given as text into `out`; false after reporting a bad one.
template <class T>
bool ReadWhole(const std::string& text, const char* option, const char* takes, int64_t min, int64_t max, T& out) {
  // `out` changes only on success. The caller's range must fit T, because the cast does not check
  // it.
  std::optional<int64_t> v = ParseWhole(text, min, max);
  if (!v) return Bad(option, takes, text);
  out = static_cast<T>(*v);
  return true;
}

}  // namespace

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  // Empty text stands for an option that was not given. Only the pilot needs a default here,
  // because its word is checked and shown by CLI11.
  std::string pilot = "ace", levels, level, frames, seed, fps, size;
  CLI::App app{"vantor-playtest: boots the real game headless and plays it as fast as it can, with a pilot.\n"
               "Prints one JSON object a line on stdout, the log on stderr."};
  app.add_option("--pilot", pilot, "ace: plays to win, shops and takes videos; idle: only enters and leaves levels")
      ->check(CLI::IsMember({"ace", "idle"}))
      ->capture_default_str();
  app.add_option("--levels", levels, "stop at the menu after N level results (default 1)");
  app.add_option("--level", level, "set the displayed level number before starting");
  app.add_flag("--no-shop", o.noShop, "the ace buys nothing");
  app.add_option("--frames", frames, "stop after N frames instead");
  app.add_option("--seed", seed, "seed of the run's random source, 0 to 18446744073709551615 (default 1)");
  app.add_option("--fps", fps, "frames per virtual second, 1 to 1000 (default 60)");
  app.add_option("--save", o.save, "save folder (default: a fresh temporary one, removed afterwards)");
  app.add_option("--content", o.content, "content folder (default: the shipped one)");
  app.add_option("--shots", o.shots, "folder for a PNG of each screen as it settles and of every 2 s of play");
  app.add_option("--gallery", o.gallery,
                 "instead of playing, a PNG of every screen and popup at four screen shapes in this folder");
  app.add_option("--size", size, "screen size WxH in pixels, each 64 to 8192 (default 414x896)");
  app.add_flag("--window", o.window, "draw every frame in a real window, unthrottled");
  app.add_option("--ads", o.ads, "rewarded videos are watched to the end, closed early, or never load")
      ->check(CLI::IsMember({"reward", "skip", "none"}))
      ->capture_default_str();
  app.add_option("--console", o.console,
                 "run a debug console command line once the game has booted, such as \"LevelCheat level=3\" "
                 "(repeatable; `help` lists the commands)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help is itself a kind of ParseError, so it has to be caught before the general handler,
    // which would turn it into exit code 2.
    parsed.exitCode = app.exit(e);
    return parsed;
  } catch (const CLI::ParseError& e) {
    // exit() prints the message; the code it returns is dropped in favour of 2, the same code that
    // a bad value gets below.
    app.exit(e);
    parsed.exitCode = 2;
    return parsed;
  }

  constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
  bool ok = true;
  o.pilot = pilot == "idle" ? PilotKind::Idle : PilotKind::Ace;
  if (!levels.empty())
    ok = ok && ReadWhole(levels, "--levels", "a whole number from 1 to 2147483647", 1, kIntMax, o.levels);
  if (ok && !level.empty()) {
    int n = 0;
    ok = ReadWhole(level, "--level", "a whole number from 1 to 2147483647", 1, kIntMax, n);
    o.level = n;
  }
  if (ok && !frames.empty()) {
    int64_t n = 0;
    ok = ReadWhole(frames, "--frames", "a whole number from 1 to 2147483647", 1, kIntMax, n);
    o.frames = n;
  }
  if (ok && !seed.empty()) {
    // Read apart from the other numbers because a seed may use all 64 bits, beyond the int64_t
    // range that ReadWhole works in.
    std::optional<uint64_t> s = ParseUnsigned(seed);
    if (s) o.seed = *s;
    else ok = Bad("--seed", "a whole number from 0 to 18446744073709551615", seed);
  }
  if (ok && !fps.empty()) ok = ReadWhole(fps, "--fps", "a whole number from 1 to 1000", 1, 1000, o.fps);
  if (ok && !size.empty() && !ParseSize(size, o.width, o.height))
    ok = Bad("--size", "WIDTHxHEIGHT, each a whole number from 64 to 8192, such as 414x896", size);
  if (ok && !o.save.empty()) {
    // With an error_code the filesystem calls report trouble here instead of throwing.
    // create_directories also returns false for a folder that already exists, so only false
    // together with a set error is a failure.
    std::error_code ec;
    std::filesystem::path save(o.save);
    if (std::filesystem::exists(save, ec) && !std::filesystem::is_directory(save, ec)) {
      std::fprintf(stderr, "vantor-playtest: --save takes a folder; `%s` is a file\n", o.save.c_str());
      ok = false;
    } else if (!std::filesystem::create_directories(save, ec) && ec) {
      std::fprintf(stderr, "vantor-playtest: --save cannot make the folder `%s`: %s\n", o.save.c_str(),
                   ec.message().c_str());
      ok = false;
    }
  }
  if (!ok) parsed.exitCode = 2;
  return parsed;
}

}  // namespace vantor::playtest
