// The compact money text at the edges of its steps, for both widths of whole number.

#include "common/util/int_extension.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(IntExtension, RoundShortensByThousandsAndAlwaysRoundsDown) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {899, "899"},
      {900, "0.9k"},
      {999, "0.9k"},
      {1000, "1k"},
      {1234, "1.2k"},
      {1999, "1.9k"},
      {10000, "10k"},
      {12345, "12.3k"},
      {899999, "899.9k"},
      {999999, "0.9M"},
      {1000000, "1M"},
      {1500000, "1.5M"},
      {123456789, "123.4M"},
      {std::numeric_limits<int32_t>::max(), "2.1B"},
      {std::numeric_limits<int64_t>::max(), "9.2Q"},
      {-5000, "-5000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(IntExtension::Round(value), text) << value;
  EXPECT_EQ(IntExtension::Round(int32_t{1234}), "1.2k");
}

}  // namespace
