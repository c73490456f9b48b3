// The logger's level filter as a table of (level, variant) cases, and its exact layout.

#include "common/log/a_debug.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/test_world.h"

namespace {

// Calls the logger's variants under different settings and compares what a log capture receives.
// Each variant is wrapped in a function without arguments, so the level table can run it once per
// level, and two fixture helpers reduce a call to whether it logged or to its exact text. The
// settings belong to the run that the fixture's world sets up, so a test may change them freely
// without affecting the next one.
struct Variant {
  const char* name;
  std::function<void()> call;
};

class ADebugTest : public ::testing::Test {
 protected:
  vantor::test::TestWorld world;
  // Refers to the run's live settings, not to a copy, so an assignment takes effect on the next
  // log call. The world is declared first because it sets up the run.
  ADebug::Settings& s = ADebug::Config();

  // A new capture for each call keeps messages of earlier calls out of the answer.
  bool Logs(const std::function<void()>& call) {
    engine::LogCapture capture;
    call();
    return !capture.Messages().empty();
  }
  std::string Text(const std::function<void()>& call) {
    engine::LogCapture capture;
    call();
    // The placeholder keeps a suppressed message apart from one logged with empty text, and only
    // the first message is returned.
    return capture.Messages().empty() ? "(nothing)" : capture.Messages().front().text;
  }
};

TEST_F(ADebugTest, LevelTable) {
  std::vector<Variant> variants = {
      {"Log", [] { ADebug::Log("m"); }},
      {"LogForce", [] { ADebug::LogForce("m"); }},
      {"Verbose", [] { ADebug::Verbose("m"); }},
      {"Warning", [] { ADebug::Warning("m"); }},
      {"Error", [] { ADebug::Error("m"); }},
  };
  struct Row {
    Verbosity level;
    std::vector<bool> logs;  // in the order of `variants`
  };
  std::vector<Row> rows = {
      {Verbosity::None, {false, true, false, false, false}},
      {Verbosity::Verbose, {true, true, true, true, true}},
      {Verbosity::Normal, {true, true, false, true, true}},
      {Verbosity::ErrorsAndWarnings, {false, true, false, true, true}},
      {Verbosity::Errors, {false, true, false, false, true}},
  };
  for (const Row& row : rows) {
    s.verbosity = row.level;
    for (size_t i = 0; i < variants.size(); ++i) {
      EXPECT_EQ(Logs(variants[i].call), row.logs[i])
          << variants[i].name << " at level " << static_cast<int>(row.level);
    }
  }
  s.verbosity = Verbosity::Verbose;
  // The main switch ranks above the level: with it off, even LogForce writes nothing.
  s.enabled = false;
  EXPECT_FALSE(Logs([] { ADebug::LogForce("m"); }));
  s.enabled = true;
}

TEST_F(ADebugTest, EditorVariantsFollowTheirOwnLevel) {
  s.editorVerbosity = Verbosity::None;
  EXPECT_FALSE(Logs([] { ADebug::Editor::Log("m"); }));
  EXPECT_TRUE(Logs([] { ADebug::Editor::LogForce("m"); }));
  // The two levels are independent: with the editor's at None, a plain Log still follows the
  // normal level and appears.
  EXPECT_TRUE(Logs([] { ADebug::Log("m"); }));
  s.editorVerbosity = Verbosity::Normal;
  EXPECT_EQ(Text([] { ADebug::Editor::Log("m", "[S]"); }), "[Editor] <color=#6b854a>[S]</color> ► m");
}

TEST_F(ADebugTest, Layout) {
  EXPECT_EQ(Text([] { ADebug::Log("just this"); }), "just this");
  EXPECT_EQ(Text([] { ADebug::Log("m", "[S]", nullptr, "ff0000"); }), "<color=#ff0000><color=#6b854a>[S]</color> ► m</color>");
  // A colour is accepted with or without the leading hash and gives the same tag, as the line
  // above shows. With an empty sender, the arrow goes too.
  EXPECT_EQ(Text([] { ADebug::Log("m", {}, nullptr, "#ff0000"); }), "<color=#ff0000>m</color>");
  s.verbosity = Verbosity::Verbose;
  EXPECT_EQ(Text([] { ADebug::Verbose("m", "[S]"); }), "<color=#666666><color=#6b854a>[S]</color> ► m</color>");
  s.editorVerbosity = Verbosity::Verbose;
  // Verbose messages have a fixed grey, so the colour passed here is ignored.
  EXPECT_EQ(Text([] { ADebug::Editor::Verbose("m", {}, nullptr, "ff0000"); }), "<color=#666666>[Editor] m</color>");
  EXPECT_EQ(Text([] { ADebug::Important::High("M", "S", nullptr, "C0FFEE"); }),
            "<b><color=#f4c560><size=14>★ </size></color></b><size=14><b><color=#C0FFEE><color=#785814>S</color> ► "
            "M</color></b></size>");
  EXPECT_EQ(Text([] { ADebug::Important::Log("M"); }), "<b><color=#f4c560><size=14>★ </size></color></b><b>M</b>");
  s.stripHtmlTags = true;
  // Stripping removes the tags only; the star, the arrow and the spaces between the parts stay.
  EXPECT_EQ(Text([] { ADebug::Important::High("M", "S", nullptr, "C0FFEE"); }), "★ S ► M");
}

TEST_F(ADebugTest, WarningsAndErrorsReachTheirLogLevels) {
  engine::LogCapture capture;
  ADebug::Warning("w", "[S]");
  ADebug::Error("e");
  ASSERT_EQ(capture.Messages().size(), 2u);
  EXPECT_EQ(capture.Messages()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(capture.Messages()[1].level, engine::LogLevel::Error);
}

TEST_F(ADebugTest, TheSwitchesReadAndWriteTheRunsSettings) {
  // Each run starts from the class's set-up values.
  EXPECT_TRUE(ADebug::verbosity == Verbosity::Normal);
  EXPECT_TRUE(ADebug::editorVerbosity == Verbosity::Normal);
  EXPECT_TRUE(ADebug::enabled);
  EXPECT_FALSE(ADebug::stripHtmlTags);
  ADebug::verbosity = Verbosity::Errors;
  ADebug::stripHtmlTags = true;
  // The static switches and the settings object are two ways to the same values, so a write
  // through one is read back through the other.
  EXPECT_EQ(s.verbosity, Verbosity::Errors);
  EXPECT_TRUE(s.stripHtmlTags);
  EXPECT_FALSE(Logs([] { ADebug::Warning("w"); }));
  EXPECT_EQ(Text([] { ADebug::Error("e", "[S]"); }), "[S] ► e");  // tags stripped
  ADebug::enabled = false;
  EXPECT_FALSE(Logs([] { ADebug::LogForce("f"); }));
}

TEST_F(ADebugTest, AssertReportsOnlyWhenItsConditionIsTrue) {
  // The condition is the reverse of the standard assert: false stays silent, and true reports.
  EXPECT_FALSE(Logs([] { ADebug::Assert(false, "fine"); }));
#ifdef VANTOR_DEBUG_CHECKS
  EXPECT_EQ(Text([] { ADebug::Assert(true, "broken", "[S]", nullptr, false); }), "Assertion failed: <b>[S]</b> ► broken");
#else
  // Without the debug checks the call does nothing, even when its condition is true.
  EXPECT_FALSE(Logs([] { ADebug::Assert(true, "broken"); }));
#endif
}

}  // namespace
