#pragma once
// Two checks of the remote A/B values: whether a test's value is a given text, and the value as a
// whole number.

#include <string_view>

#include "services/remote/ab_test_id.h"

namespace Korvane {

class RemoteUtils {
 public:
  /// True when the test's remote text is exactly `value` (an unset value equals an empty one).
  static bool Assert(AbTestId key, std::string_view value);
  /// The test's remote text as a 32-bit integer, or -1 when it is not one.
  static int GetInt(AbTestId key);
};

}  // namespace Korvane
