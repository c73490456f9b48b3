#pragma once
// Haptic pulses by pattern name, as the game's feedback asks for them: warning, failure, success,
// light, medium, heavy, default, vibrate and selection. Each play writes one log line and, where a
// game controller or another rumble device is attached to a window on a display, rumbles it with the
// pattern's strength and length. Any other name does nothing. The player's vibration setting is the
// game's to check before it calls; the patterns played are kept for the run, for tests and playtests.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How one named pulse feels on a rumble device.
struct HapticPattern {
  std::string_view name;
  float lowStrength;   ///< 0..1 of the low-frequency (heavy) motor
  float highStrength;  ///< 0..1 of the high-frequency (sharp) motor
  uint32_t milliseconds;
};

class Haptics {
 public:
  /// Plays the named pattern; false, and nothing happens, for a name that is not one of them.
  static bool Play(std::string_view pattern);

  /// The pattern of that exact (lower-case) name, or none.
  static const HapticPattern* Find(std::string_view pattern);
  static std::span<const HapticPattern> Patterns();

  /// Names of the patterns played in this run, oldest first: the last kKeptPlays of them.
  static std::vector<std::string> LastPlayed();
  /// How many patterns this run has played in all.
  static int64_t PlayCount();
  static constexpr size_t kKeptPlays = 64;
};

}  // namespace engine
