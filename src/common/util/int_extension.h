#pragma once
// The compact number text of the money counters: below 900 a number is shown whole; from 900 on it
// is divided by a thousand per step, keeping one decimal and always rounding down, and followed by
// the suffix of its step ("k", "M", "B", "T", "q", "Q", ...): 1234 shows as "1.2k". Negative numbers
// are never shortened. The decimal point is "." on every device.

#include <cstdint>
#include <string>

class IntExtension {
 public:
  static std::string Round(int64_t aLong);
  static std::string Round(int32_t aInt) { return Round(static_cast<int64_t>(aInt)); }
};
