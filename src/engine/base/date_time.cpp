/*
 * Converts between calendar fields, tick counts and the packed 64-bit form. FromCalendar counts
 * days with DaysFromCivil; Year, Month, Day and ToInvariantText go back through CivilFromDays, and
 * both take 0001-01-01 as day 0. ToBinary and FromBinary share one bit layout, and a local time
 * comes back unchanged only if both get the same offset.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr uint64_t kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << kKindShift;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

/// Days from 0001-01-01 to the given date.
int64_t DaysFromCivil(int y, int m, int d) {
  static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int64_t py = y - 1;
  // Leap days of the earlier years: every fourth, less centuries, plus every fourth century. For
  // 2001-01-01 that is 2000 * 365 + 500 - 20 + 5 = 730485.
  int64_t days = py * 365 + py / 4 - py / 100 + py / 400 + kBefore[m - 1] + (d - 1);
  if (m > 2 && IsLeap(y)) ++days;
  return days;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
  int64_t n400 = days / 146097;
  days %= 146097;
  int64_t n100 = days / 36524;
  // The fourth century of a cycle is one day longer, so the cycle's last day, 146096, divides to 4
  // but still belongs to century 3.
  if (n100 == 4) n100 = 3;
  days -= n100 * 36524;
  int64_t n4 = days / 1461;
  days %= 1461;
  int64_t n1 = days / 365;
  // Likewise day 1460 of a 4-year cycle is the last day of its leap year, not the start of a fifth
  // year.
  if (n1 == 4) n1 = 3;
  days -= n1 * 365;
  year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  month = 1;
  while (days >= DaysInMonth(year, month)) {
    days -= DaysInMonth(year, month);
    ++month;
  }
  day = static_cast<int>(days) + 1;
}

}  // namespace

bool DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, int millisecond,
                            DateTimeKind kind, DateTime& out) {
  // The month is checked before DaysInMonth, which uses it as a table index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return false;
  int64_t t = DaysFromCivil(year, month, day) * kTicksPerDay;
  t += ((int64_t{hour} * 60 + minute) * 60 + second) * kTicksPerSecond + int64_t{millisecond} * kTicksPerMillisecond;
  out = {t, kind};
  return true;
}

int64_t DateTime::ToBinary(int64_t localOffsetTicks) const {
  if (kind == DateTimeKind::Local) {
    int64_t stored = ticks - localOffsetTicks;
    // Near year 1 an offset ahead of UTC takes the instant below zero: ticks 0 at one hour ahead
    // is stored as 2^62 - 36,000,000,000.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<int64_t>((static_cast<uint64_t>(stored) & kTicksMask) | (uint64_t{2} << kKindShift));
  }
  // Ticks are not masked here, so they must already lie in 0 to kMaxTicks or they would spill into
  // the kind bits.
  return static_cast<int64_t>(static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << kKindShift));
}

bool DateTime::FromBinary(int64_t binary, DateTime& out, int64_t localOffsetTicks) {
  auto u = static_cast<uint64_t>(binary);
  auto t = static_cast<int64_t>(u & kTicksMask);
  uint64_t kindBits = u >> kKindShift;
  if (kindBits >= 2) {
    // Stored as the UTC instant; a value just below zero was wrapped up to the ceiling.
    if (t > kMaxTicks) t -= kTicksCeiling;
    // The range is tested after the offset is added, because an instant just before year 1 in UTC
    // can be a valid local time.
    t += localOffsetTicks;
    if (t < 0 || t > kMaxTicks) return false;
    out = {t, DateTimeKind::Local};
    return true;
  }
  if (t > kMaxTicks) return false;
  out = {t, kindBits == 1 ? DateTimeKind::Utc : DateTimeKind::Unspecified};
  return true;
}

int DateTime::Year() const {
  int y, m, d;
  // The division drops the time of day and leaves whole days.
  CivilFromDays(ticks / kTicksPerDay, y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks / kTicksPerDay, y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks / kTicksPerDay, y, m, d);
  return d;
}

std::string DateTime::ToInvariantText() const {
  int y, m, d;
  CivilFromDays(ticks / kTicksPerDay, y, m, d);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", m, d, y, Hour(), Minute(), Second());
}

}  // namespace engine
