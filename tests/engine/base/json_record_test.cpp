// Described records as JSON: members in field order, unknown or missing members harmless,
// malformed text refused.

#include "engine/base/json_record.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct Timer {
  bool isActive = true;
  std::string name;
  int64_t startTime = 0;
  float duration = 0;
  bool isLooped = false;

  // The order of these calls is the order of the members in the written text, so moving one
  // changes the expected JSON below.
  static void Describe(engine::Fields<Timer>& f) {
    f.Edit("isActive", &Timer::isActive)
        .Edit("name", &Timer::name)
        .Edit("startTime", &Timer::startTime)
        .Edit("duration", &Timer::duration)
        .Edit("isLooped", &Timer::isLooped);
  }
  bool operator==(const Timer&) const = default;
};

// Wraps the list in a record because the top level of the text has to be an object; a bare array
// is refused.
struct ActiveTimers {
  std::vector<Timer> timers;
  static void Describe(engine::Fields<ActiveTimers>& f) { f.Edit("timers", &ActiveTimers::timers); }
};

enum class Shade { Light, Dark };

struct Look {
  engine::Vector3 offset{0, 0, 0};
  engine::Quaternion turn = engine::IdentityRotation();
  engine::Color tint = engine::Color::White();
  Shade shade = Shade::Light;
  std::vector<int32_t> counts;
  double weight = 0;
  int32_t hidden = 3;  // not described: never written

  static void Describe(engine::Fields<Look>& f) {
    f.Edit("offset", &Look::offset)
        .Edit("turn", &Look::turn)
        .Edit("tint", &Look::tint)
        .Edit("shade", &Look::shade)
        .Edit("counts", &Look::counts)
        .Edit("weight", &Look::weight);
  }
};

TEST(JsonRecord, WritesMembersInFieldOrder) {
  ActiveTimers list;
  // The duration 0.1f must come out as 0.1, not as the longer digits it has when widened to
  // double, and still read back as the same float. Whole floats keep a decimal part, as in 3600.0.
  list.timers.push_back({true, "chest", 638448479981230000, 0.1f, false});
  list.timers.push_back({false, "q\"uote", -1, 3600, true});
  const std::string text = engine::JsonRecord::Write(list);
  EXPECT_EQ(text,
            R"({"timers":[{"isActive":true,"name":"chest","startTime":638448479981230000,"duration":0.1,"isLooped":false},)"
            R"({"isActive":false,"name":"q\"uote","startTime":-1,"duration":3600.0,"isLooped":true}]})");
  ActiveTimers back;
  ASSERT_TRUE(engine::JsonRecord::Read(text, back));
  EXPECT_EQ(back.timers, list.timers);
  EXPECT_EQ(engine::JsonRecord::Write(ActiveTimers{}), R"({"timers":[]})");
}

TEST(JsonRecord, UnknownMissingAndMistypedMembersKeepDefaults) {
  Timer t;
  t.name = "keep";
  t.duration = 5;
  // A text where a number belongs, or a number where a text belongs, leaves that field as it was,
  // and reading goes on: startTime and isLooped are still taken.
  ASSERT_TRUE(engine::JsonRecord::Read(
      R"({"extra": [1, 2], "name": 7, "startTime": 12, "duration": "long", "isLooped": true, "isActive": 1})", t));
  EXPECT_EQ(t, (Timer{true, "keep", 12, 5, true}));

  Timer range;
  // 1e30 is far above the largest 64-bit integer, about 9.2e18, so startTime keeps its default. A
  // whole number is accepted for a float field.
  ASSERT_TRUE(engine::JsonRecord::Read(R"({"startTime": 1e30, "duration": 2})", range));
  EXPECT_EQ(range.startTime, 0);
  EXPECT_EQ(range.duration, 2);
}

TEST(JsonRecord, MalformedTextReturnsFalseAndChangesNothing) {
  // Cut-off text, top levels that are not objects, faults inside a nested list, and characters
  // after the closing brace.
  const char* bad[] = {"", "{", "[1]", "null", "\"text\"", R"({"timers": })", R"({"timers": [}])", "{}x"};
  for (const char* text : bad) {
    ActiveTimers list;
    // Filled beforehand, so that a reader which cleared or changed the list before finding the
    // fault would be noticed.
    list.timers.push_back({true, "stay", 1, 1, true});
    EXPECT_FALSE(engine::JsonRecord::Read(text, list)) << text;
    ASSERT_EQ(list.timers.size(), 1u) << text;
    EXPECT_EQ(list.timers[0].name, "stay");
  }
}

TEST(JsonRecord, VectorsColoursEnumsAndListsRoundTrip) {
  engine::Enums::Register<Shade>({{"Light", Shade::Light}, {"Dark", Shade::Dark}});
  Look look;
  look.offset = {1.5f, -2, 0.25f};
  look.turn = engine::Euler(0, 90, 0);
  look.tint = {1, 0.5f, 0, 0.75f};
  look.shade = Shade::Dark;
  look.counts = {3, 0, 5};
  // Too small for a float, where it would turn into 0, so it survives only if the field is handled
  // as a double throughout.
  look.weight = 1e-300;
  // Differs from the default of 3, so that a value carried over by mistake would show in the
  // record read back.
  look.hidden = 9;
  std::string text = engine::JsonRecord::Write(look);
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(text.find(R"("offset":{"x":1.5,"y":-2.0,"z":0.25})"), std::string::npos) << text;
  // Enums are stored by number, and Dark is 1, even though names are registered.
  EXPECT_NE(text.find(R"("shade":1)"), std::string::npos) << text;
  Look back;
  ASSERT_TRUE(engine::JsonRecord::Read(text, back));
  EXPECT_EQ(back.offset, look.offset);
  EXPECT_EQ(back.turn, look.turn);
  EXPECT_EQ(back.tint, look.tint);
  EXPECT_EQ(back.shade, Shade::Dark);
  EXPECT_EQ(back.counts, look.counts);
  EXPECT_EQ(back.weight, look.weight);
  EXPECT_EQ(back.hidden, 3);
}

TEST(JsonRecord, FloatsAreWrittenTheSameUnderADecimalCommaLocale) {
  // The name of the same locale is spelled differently between systems. setlocale returns null for
  // one that is not installed, and with neither present the test is skipped.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
    GTEST_SKIP() << "no de_DE locale on this machine";
  Timer t{true, "t", 0, 2.5f, false};
  std::string text = engine::JsonRecord::Write(t);
  Timer back;
  bool read = engine::JsonRecord::Read(text, back);
  // The locale belongs to the whole process, so it is put back before the checks: a failing
  // ASSERT_TRUE leaves the test at once and would pass the decimal comma on to later tests.
  // Writing and reading are both done by then, so both ran under it.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_NE(text.find(R"("duration":2.5)"), std::string::npos) << text;
  ASSERT_TRUE(read);
  EXPECT_EQ(back.duration, 2.5f);
}

}  // namespace
