#pragma once
// A calendar date and time as the saves keep it: 64-bit ticks of 100 ns since 0001-01-01 00:00
// (proleptic Gregorian calendar), years 1 to 9999, and a kind (unspecified, UTC or local). Its
// binary form packs the ticks into the low 62 bits and the kind into the top two (UTC = 1,
// local = 2); saves store the decimal text of that number. Nothing here reads the process locale or
// time zone: "now" comes from the engine's clocks (Time::UtcNowTicks, Time::LocalNowTicks), and
// converting local time to UTC takes the offset as an argument.

#include <cstdint>
#include <string>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 864'000'000'000;
  /// 9999-12-31 23:59:59.9999999.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  static DateTime Utc(int64_t ticks) { return {ticks, DateTimeKind::Utc}; }
  static DateTime Local(int64_t ticks) { return {ticks, DateTimeKind::Local}; }

  /// False (and `out` untouched) when a field is out of range or the day is not in its month.
  static bool FromCalendar(int year, int month, int day, int hour, int minute, int second, int millisecond,
                           DateTimeKind kind, DateTime& out);

  /// The binary form. A local time is stored as its UTC instant (ticks minus `localOffsetTicks`,
  /// wrapped into range) with the local kind, so that it means the same moment in any zone.
  int64_t ToBinary(int64_t localOffsetTicks = 0) const;
  /// Reads a binary form; false when its ticks lie beyond 9999-12-31 or a local one falls outside
  /// the calendar once `localOffsetTicks` is added back. Both top bits set reads as local.
  static bool FromBinary(int64_t binary, DateTime& out, int64_t localOffsetTicks = 0);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks / (3600 * kTicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(ticks / (60 * kTicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
  /// 0 = Sunday.
  int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

  /// "MM/dd/yyyy HH:mm:ss", the invariant general form, e.g. "03/07/2026 14:05:09".
  std::string ToInvariantText() const;

  /// Seconds from `earlier` to this one (negative when this one is earlier); kinds are not compared.
  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
  }

  bool operator==(const DateTime&) const = default;
};

}  // namespace engine
