#pragma once
// The gate between the game and the phone's haptic patterns: a pulse plays only while the player's
// vibration switch is on, and the switch is read anew from the player record at every pulse, so a
// change in the settings counts at once.

#include <string_view>

#include "gameplay/feedback/feedback.h"

namespace Vantor {

class SimpleHaptic {
 public:
  /// Plays the pattern named after `vibrateType` (in lower case) when vibration is on.
  static void Vibrate(VibrateType vibrateType);
  /// Plays one of the nine named patterns; any other name (such as "none") does nothing.
  static void TriggerHaptic(std::string_view type);
};

}  // namespace Vantor
