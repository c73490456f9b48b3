/*
 * Converts colours between float channels, bytes, text and hue-saturation-value form. ToColor
 * picks one of two text formats by whether a "#" occurs in the text. The brightness and saturation
 * changes go through ToHsv, scale one component and return through FromHsv, so those two must
 * agree on the hue range and the order of the components.
 */
#include "core/framework/utils/color_extension.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"

namespace Zarnhold::Extensions {

namespace {
uint8_t Byte(float v) { return engine::ChannelToByte(v); }
int Nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string ColorExtension::ToHex(const engine::Color& aColor, bool aIncludeAlpha) {
  return ToHex(ToBytes(aColor), aIncludeAlpha);
}

std::string ColorExtension::ToHex(const Color32& c, bool aIncludeAlpha) {
  // Eight digits and the terminating zero. The bytes 255, 128, 0, 64 give "FF8000", or "FF800040"
  // with alpha.
  char buf[9];
  if (aIncludeAlpha) {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  } else {
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
  }
  return buf;
}

Color32 ColorExtension::ToColor(std::string_view aText) {
  std::string text(aText);
  if (text.find('#') != std::string::npos) {
    std::string hex;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '#') continue;
      // Both characters of a lower-case "0x" are skipped, so "#0xFF8000" leaves "FF8000".
      if (text[i] == '0' && i + 1 < text.size() && text[i + 1] == 'x') {
        ++i;
        continue;
      }
      hex.push_back(text[i]);
    }
    auto pair = [&](size_t at, uint8_t& out) {
      int hi = Nibble(hex[at]), lo = Nibble(hex[at + 1]);
      if (hi < 0 || lo < 0) return false;
      out = static_cast<uint8_t>(hi * 16 + lo);
      return true;
    };
    Color32 c{0, 0, 0, 255};
    // The length test must come first, because pair reads two characters without checking bounds.
    // Alpha is read only at exactly eight digits and otherwise stays 255.
    if (hex.size() < 6 || !pair(0, c.r) || !pair(2, c.g) || !pair(4, c.b) || (hex.size() == 8 && !pair(6, c.a))) {
      engine::Log::Warning("ColorExtension: `" + text + "` is not a colour; read as transparent black");
      return {};
    }
    return c;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  // With <= a trailing space yields a last empty part, so "1 0 0 " counts as four parts.
  while (start <= text.size()) {
    size_t sp = text.find(' ', start);
    if (sp == std::string::npos) sp = text.size();
    parts.push_back(text.substr(start, sp - start));
    start = sp + 1;
  }
  if (parts.size() < 4) return {};
  float ch[4];
  for (int i = 0; i < 4; ++i) {
    const std::string& p = parts[static_cast<size_t>(i)];
    float v = 0;
    auto r = std::from_chars(p.data(), p.data() + p.size(), v);
    // A part has to parse to its last character, else the channel counts as 1: "0,5" stops at the
    // comma and gives 1, not 0.
    ch[i] = r.ec == std::errc() && r.ptr == p.data() + p.size() && !p.empty() ? v : 1.0f;
  }
  return {Byte(ch[0]), Byte(ch[1]), Byte(ch[2]), Byte(ch[3])};
}

engine::Vector3 ColorExtension::ToHsv(const engine::Color& c) {
  float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  float delta = mx - mn;
  float h = 0;
  // A grey has no hue; it keeps 0, which also avoids dividing by zero.
  if (delta > 0) {
    if (mx == c.r) {
      h = (c.g - c.b) / delta;
    } else if (mx == c.g) {
      h = 2 + (c.b - c.r) / delta;
    } else {
      h = 4 + (c.r - c.g) / delta;
    }
    h /= 6;
    // The red branch goes negative when blue exceeds green: (1, 0, 0.5) gives -0.5 / 6, about
    // -0.083, which wraps to 0.917.
    if (h < 0) h += 1;
  }
  return {h, mx > 0 ? delta / mx : 0, mx};
}

engine::Color ColorExtension::FromHsv(const engine::Vector3& hsv) {
  // Hue wraps round while the other two are clamped: 1.25 reads as 0.25, and -0.25 as 0.75.
  float h = hsv.x - std::floor(hsv.x), s = engine::Clamp01(hsv.y), v = engine::Clamp01(hsv.z);
  float sector = h * 6;
  // The remainder matters when a tiny negative hue rounds up to exactly 1: sector is then 6 and
  // must count as 0. For hue 0.25 at full saturation and value, sector is 1.5, so case 1 gives
  // (0.5, 1, 0).
  int i = static_cast<int>(sector) % 6;
  float f = sector - std::floor(sector);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

engine::Color ColorExtension::ChangeBrightness(const engine::Color& aColor, float aFactor,
                                               std::optional<float> aAlpha) {
  engine::Vector3 hsv = ToHsv(aColor);
  // Scaling the value keeps the channels' proportions even at the limit: (0.5, 0.25, 0) times 3
  // gives (1, 0.5, 0).
  hsv.z = engine::Clamp01(hsv.z * aFactor);
  return SetAlpha(FromHsv(hsv), aAlpha.value_or(1.0f));
}

engine::Color ColorExtension::ChangeSaturation(const engine::Color& aColor, float aFactor,
                                               std::optional<float> aAlpha) {
  engine::Vector3 hsv = ToHsv(aColor);
  // The largest channel stays as it is, so factor 0 turns (1, 0.5, 0) into white. A grey has
  // saturation 0 and is not changed by any factor.
  hsv.y = engine::Clamp01(hsv.y * aFactor);
  return SetAlpha(FromHsv(hsv), aAlpha.value_or(1.0f));
}

}  // namespace Zarnhold::Extensions
