#pragma once
// Turns a recipe into samples. Layers are rendered as events (one for a one-shot layer, one per
// note of a sequence), each with its own oscillator, envelope and sweeps, then filtered, driven and
// echoed as a whole, summed, and normalised to the recipe's peak. A loop is rendered as a circle:
// every event's tail wraps onto the start, filters and echoes run round it until they settle, and
// layers that sound throughout play whole periods, so the last sample leads into the first.

#include <cstdint>
#include <vector>

#include "recipe.h"

namespace soundsynth {

inline constexpr int kSampleRate = 44100;

/// Mono samples in -1..1.
std::vector<float> Render(const Recipe& recipe);

/// Rounds to 16-bit samples.
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace soundsynth
