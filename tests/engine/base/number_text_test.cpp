// Number text is the same on every device: written in a round-trip form without exponent, read by
// the en-US rules after turning decimal commas into points.

#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>

namespace {

namespace NT = engine::NumberText;

// Shortest means the fewest digits that still read back as the same float, with zeros filling the
// places an exponent would have covered. The largest float is exactly
// 340282346638528859811704183484516925440, yet the digits 34028235 identify it and the rest are
// zeros. Negative zero keeps its sign.
TEST(NumberText, FloatsAreWrittenShortestWithoutExponent) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.1f, "0.1"},
      {0.85f, "0.85"},
      {-2.0f, "-2"},
      {1.5f, "1.5"},
      {16777216.0f, "16777216"},
      {1e-5f, "0.00001"},
      {1e20f, "100000000000000000000"},
      {std::numeric_limits<float>::max(), "340282350000000000000000000000000000000"},
      {std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001"},
      {NAN, "NaN"},
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(NT::Format(value), text);
  // A double has to be formatted at its own precision. Going through float would give the digits
  // of 0.1f widened, 0.10000000149011612.
  EXPECT_EQ(NT::Format(0.1), "0.1");
  // The minimum is built by subtraction because 9223372036854775808 without its sign does not fit
  // in int64_t.
  EXPECT_EQ(NT::Format(int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
  EXPECT_EQ(NT::Format(int32_t{42}), "42");
}

TEST(NumberText, EveryFloatReadsBackExactly) {
  // A spread of bit patterns over every exponent, both signs, subnormals included.
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFull; bits += 0x00012345) {
    // The counter has 64 bits because a 32-bit one would wrap before passing 0xFFFFFFFF and the
    // loop would not end. The step gives about 57,600 patterns, and as it is odd the low mantissa
    // bits vary too.
    float v = std::bit_cast<float>(static_cast<uint32_t>(bits));
    // Text does not carry a NaN's payload bits, so NaN is left to the isnan check after the loop.
    if (std::isnan(v)) continue;
    std::string text = NT::Format(v);
    ASSERT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
    float back = NT::ParseFloat(text);
    // Comparing bits rather than values also catches a lost sign on zero.
    ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << text;
  }
  for (double v : {0.1, 1e-300, 1.7976931348623157e308, 123456789.123456789}) EXPECT_EQ(NT::ParseDouble(NT::Format(v)), v);
  EXPECT_TRUE(std::isnan(NT::ParseFloat(NT::Format(NAN))));
}

TEST(NumberText, ParseFloatFollowsTheEnUsRules) {
  // A sign may stand before or after the number but not on both sides, and blanks may come before
  // a trailing sign but not directly after a leading one: " 5 - " is -5 while "- 5" is refused. A
  // refused text and a true zero both come back as 0, so a caller cannot tell them apart from the
  // result.
  const std::pair<const char*, float> cases[] = {
      {"2,5", 2.5f},       // a decimal comma from another device
      {" 1.5\t", 1.5f},    {"-1.5", -1.5f},     {"1.5-", -1.5f},    {"+3", 3.0f},      {".5", 0.5f},
      {"5.", 5.0f},        {"$4.25", 4.25f},    {"4.25$", 4.25f},   {"-$4", -4.0f},    {"$-4", -4.0f},
      {"-$ 4", -4.0f},     {" 5 - ", -5.0f},    {"007", 7.0f},      {"1e-5", 1e-5f},   {"2.5E+20", 2.5e20f},
      {"1E3", 1000.0f},    {"1e39", INFINITY},  {"-1e39", -INFINITY}, {"1e-50", 0.0f}, {"Infinity", INFINITY},
      {" -infinity ", -INFINITY},
      // Not numbers: 0.
      {"", 0.0f},          {" ", 0.0f},         {".", 0.0f},        {"abc", 0.0f},     {"- 5", 0.0f},
      {"--1", 0.0f},       {"1-2", 0.0f},       {"-1-", 0.0f},      {"$$1", 0.0f},     {"0x10", 0.0f},
      {"1e", 0.0f},        {"e5", 0.0f},        {"1e+", 0.0f},      {"(5)", 0.0f},     {"1 000", 0.0f},
      {"1,234.5", 0.0f},   // the comma became a second decimal point
      {"1.5.", 0.0f},      {",5,", 0.0f},
  };
  for (auto [text, expected] : cases) EXPECT_EQ(NT::ParseFloat(text), expected) << '"' << text << '"';
  // NaN equals nothing, itself included, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(NT::ParseFloat("NaN")));
  EXPECT_EQ(NT::ParseDouble("2,5"), 2.5);
}

// Here a comma separates groups instead of becoming a point, so "1,234.5" is 1234.5 while
// ParseFloat gives 0 for it. Group sizes are not checked, hence "1,2,3" is 123, but a comma before
// the first digit or after the point is refused.
TEST(NumberText, TryParseEnUsTakesThousandsSeparators) {
  double d = 0;
  ASSERT_TRUE(NT::TryParseEnUs("1,234.5", d));
  EXPECT_EQ(d, 1234.5);
  ASSERT_TRUE(NT::TryParseEnUs("1,2,3", d));
  EXPECT_EQ(d, 123);
  d = 9;
  EXPECT_FALSE(NT::TryParseEnUs(",123", d));
  EXPECT_FALSE(NT::TryParseEnUs("1.2,3", d));
  EXPECT_EQ(d, 9);
}

TEST(NumberText, WholeNumbers) {
  const std::pair<const char*, int64_t> good[] = {
      {"42", 42}, {" -7 ", -7}, {"+8", 8}, {"0009", 9},
      {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
  };
  for (auto [text, expected] : good) {
    int64_t v = 0;
    ASSERT_TRUE(NT::TryParseInt(text, v)) << text;
    EXPECT_EQ(v, expected);
  }
  const char* bad[] = {"", " ", "-", "+", "+-1", "--1", "1.0", "1,000", "1 2", "0x1", "1e3", "9223372036854775808", "x"};
  for (const char* text : bad) {
    int64_t v = 5;
    EXPECT_FALSE(NT::TryParseInt(text, v)) << text;
    EXPECT_EQ(v, 5);
  }
  int32_t i = 0;
  EXPECT_TRUE(NT::TryParseInt("-2147483648", i));
  EXPECT_EQ(i, INT32_MIN);
  // One above INT32_MAX still fits in 64 bits, so the 32-bit overload needs a range check of its
  // own.
  EXPECT_FALSE(NT::TryParseInt("2147483648", i));
  EXPECT_EQ(i, INT32_MIN);
}

TEST(NumberText, SameUnderADecimalCommaLocale) {
  // The locale goes by different spellings on different systems, and setlocale returns null for a
  // name it does not know.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
    GTEST_SKIP() << "no de_DE locale on this machine";
  EXPECT_EQ(NT::Format(1.5f), "1.5");
  EXPECT_EQ(NT::Format(1234567.0), "1234567");
  EXPECT_EQ(NT::ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(NT::ParseFloat("1,5"), 1.5f);
  double d = 0;
  EXPECT_TRUE(NT::TryParseEnUs("2.25", d));
  EXPECT_EQ(d, 2.25);
  // The locale belongs to the whole process, so it is put back for the tests that run later. The
  // checks above are EXPECT rather than ASSERT, so a failure still reaches this line.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
