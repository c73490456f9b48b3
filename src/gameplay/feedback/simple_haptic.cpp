/*
 * Turns a vibration request into a named pattern: the enum's registered name is lowered and
 * checked against a fixed list before it reaches the device. The player's switch is tested in
 * Vibrate alone, so a direct call to TriggerHaptic plays even with vibration off.
 */
#include "gameplay/feedback/simple_haptic.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "common/persistence/save_box.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/engine.h"

namespace Vantor {

namespace {

/// The player record that the gate re-reads at each pulse, made on first use.
struct HapticState {
  Korvane::SaveBox saveBox;
};

constexpr std::array<std::string_view, 9> kPatterns{"warning", "failure", "success", "light",    "medium",
                                                    "heavy",   "default", "vibrate", "selection"};

}  // namespace

void SimpleHaptic::Vibrate(VibrateType vibrateType) {
  HapticState& state = engine::Engine::Current().Slot<HapticState>();
  state.saveBox = Korvane::SaveBoxLoader::Load(&state.saveBox);
  if (!state.saveBox.enableVibro) return;
  // The registered names are capitalised and the patterns are not: "Warning" becomes "warning" and
  // matches.
  std::string name = engine::Enums::NameOf(vibrateType);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  TriggerHaptic(name);
}

void SimpleHaptic::TriggerHaptic(std::string_view type) {
  if (std::find(kPatterns.begin(), kPatterns.end(), type) == kPatterns.end()) return;
  engine::Haptics::Play(type);
}

}  // namespace Vantor
