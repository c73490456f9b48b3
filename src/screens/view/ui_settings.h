#pragma once
// The fixed settings of the view animation system: its tweens run on unscaled time, so that a
// paused game still shows and hides its screens, and they are never speed-based. A finished hide
// waits a moment of real time before the view counts as hidden.

namespace Korvane::UI {

struct UISettings {
  static constexpr bool IGNORE_TIME_SCALE = true;
  static constexpr bool SPEED_BASED_ANIMATIONS = false;
  /// Seconds of real time between the end of an animated hide and the hidden state.
  static constexpr float DISABLE_WHEN_HIDDEN_TIME_BUFFER = 0.05f;
};

}  // namespace Korvane::UI
