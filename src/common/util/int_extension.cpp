#include "common/util/int_extension.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/base/number_text.h"

namespace {

constexpr std::array<std::string_view, 57> kSuffixes = {
    "",   "k",  "M",  "B",  "T",  "q",  "Q",  "s",  "S",  "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am", "an",
    "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az", "ba", "bb", "bc", "bd", "be", "bf", "bg",
    "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz"};

}  // namespace

std::string IntExtension::Round(int64_t aLong) {
  // The steps are made in 32-bit floats, as the counters always were: that is what makes 999999
  // show as "0.9M" and the largest 64-bit number as "9.2Q".
  float v = static_cast<float>(aLong);
  size_t i = 0;
  if (aLong >= 900) {
    do {
      ++i;
      v = std::floor(v / 100.0f) / 10.0f;
    } while (i < kSuffixes.size() && v >= 900.0f);
  }
  std::string text = v != std::floor(v) ? fmt::format("{:.1f}", v) : engine::NumberText::Format(v);
  return text + std::string(kSuffixes[std::min(i, kSuffixes.size() - 1)]);
}
