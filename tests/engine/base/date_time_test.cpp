// Saved dates are ticks since the year 1 with the kind in the top two bits of the binary form.

#include "engine/base/date_time.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTime, CalendarFieldsAndTicksAgree) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    int64_t ticks;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, "01/01/0001 00:00:00"},
      {2000, 1, 1, 0, 0, 0, 0, 630822816000000000, "01/01/2000 00:00:00"},
      {2024, 2, 29, 23, 59, 58, 123, 638448479981230000, "02/29/2024 23:59:58"},
      {9999, 12, 31, 23, 59, 59, 999, DateTime::kMaxTicks - 9999, "12/31/9999 23:59:59"},
  };
  for (const Case& c : cases) {
    DateTime t;
    ASSERT_TRUE(DateTime::FromCalendar(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc, t)) << c.text;
    EXPECT_EQ(t.ticks, c.ticks) << c.text;
    EXPECT_EQ(t.ToInvariantText(), c.text);
    EXPECT_EQ(std::vector<int>({t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second(), t.Millisecond()}),
              std::vector<int>({c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms}));
  }
  DateTime leapDay = DateTime::Utc(638448479981230000);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);  // a Thursday

  DateTime untouched = DateTime::Utc(42);
  const int invalid[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 13, 1}, {0, 1, 1}, {10000, 1, 1}, {2024, 4, 31}};
  for (auto [y, mo, d] : invalid)
    EXPECT_FALSE(DateTime::FromCalendar(y, mo, d, 0, 0, 0, 0, DateTimeKind::Utc, untouched)) << y << "-" << mo << "-" << d;
  EXPECT_FALSE(DateTime::FromCalendar(2024, 1, 1, 24, 0, 0, 0, DateTimeKind::Utc, untouched));
  EXPECT_EQ(untouched.ticks, 42);
}

TEST(DateTime, BinaryFormCarriesTheKind) {
  const int64_t t = 630822816000000000;
  EXPECT_EQ(DateTime::Utc(t).ToBinary(), 5242508834427387904);
  EXPECT_EQ(std::to_string(DateTime::Utc(t).ToBinary()), "5242508834427387904");
  EXPECT_EQ((DateTime{t, DateTimeKind::Unspecified}).ToBinary(), t);

  DateTime back;
  ASSERT_TRUE(DateTime::FromBinary(5242508834427387904, back));
  EXPECT_EQ(back, DateTime::Utc(t));
  ASSERT_TRUE(DateTime::FromBinary(t, back));
  EXPECT_EQ(back.kind, DateTimeKind::Unspecified);

  // A local time is kept as its instant: read in a zone one hour further east it is an hour later.
  const int64_t hour = 3600 * DateTime::kTicksPerSecond;
  int64_t local = DateTime::Local(t).ToBinary(2 * hour);
  EXPECT_LT(local, 0);
  ASSERT_TRUE(DateTime::FromBinary(local, back, 2 * hour));
  EXPECT_EQ(back, DateTime::Local(t));
  ASSERT_TRUE(DateTime::FromBinary(local, back, 3 * hour));
  EXPECT_EQ(back.ticks, t + hour);
  // Just after the year 1 in a zone west of UTC, the instant wraps below zero and back.
  int64_t early = DateTime::Local(hour).ToBinary(2 * hour);
  ASSERT_TRUE(DateTime::FromBinary(early, back, 2 * hour));
  EXPECT_EQ(back.ticks, hour);

  // Ticks past 9999-12-31 are not a date.
  DateTime kept = DateTime::Utc(7);
  EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1, kept));
  EXPECT_FALSE(DateTime::FromBinary(DateTime::Utc(DateTime::kMaxTicks + 1).ToBinary(), kept));
  EXPECT_EQ(kept, DateTime::Utc(7));
}

}  // namespace
