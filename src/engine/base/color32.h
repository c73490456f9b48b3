#pragma once
// A colour of four 8-bit channels, as textures store their pixels and as colour text is written.
// Converting from a float colour clamps each channel to [0, 1], scales it by 255 and rounds half to
// even; converting back divides by 255.

#include <cmath>
#include <cstdint>

#include "engine/base/math.h"

namespace engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

inline uint8_t ChannelToByte(float v) { return static_cast<uint8_t>(std::nearbyint(Clamp01(v) * 255.0f)); }
inline Color32 ToColor32(const Color& c) {
  return {ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a)};
}
inline Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace engine
