// The debug console: commands by name with their words, command objects of the content that take
// field=value settings (all or nothing) and are set up once at the first use, the list, and the
// refusals: a console that is off, an unknown command, a setting that does not fit, a failing one.

#include "engine/debug/debug_console.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/debug/debug_command.h"
#include "support/test_world.h"

namespace {

// Runs console lines against plain callbacks and against a command object loaded from content. The
// object counts its own runs and set-ups, so the tests can tell a refused line from one that
// reached `Execute`. The fixture registers the types once for the suite, then writes the content
// file and builds a new world for each test, so a test starts again from the values in the file.
// Outcomes are read from the result of `Run`, the command's fields and the captured log.
enum class Speed : int32_t { Slow = 0, Fast = 1 };

class TuneCommand : public engine::DebugCommand {
 public:
  static void Describe(engine::Fields<TuneCommand>& f) {
    f.Edit("level", &TuneCommand::level)
        .Edit("scale", &TuneCommand::scale)
        .Edit("loud", &TuneCommand::loud)
        .Edit("label", &TuneCommand::label)
        .Edit("speed", &TuneCommand::speed)
        .Edit("point", &TuneCommand::point);
  }
  int32_t level = 1;
  float scale = 1;
  bool loud = false;
  std::string label;
  Speed speed = Speed::Slow;
  engine::Vector3 point{0};
  // The counters and `fail` are left out of `Describe`: they belong to the tests and are not
  // settings.
  int runs = 0;
  int setUps = 0;
  bool fail = false;
  // Counts the call and touches no field, so the level of 3 from content is still there after
  // set-up.
  void InitDefaultVariableValue() override { ++setUps; }
  void Execute() override {
    // Counted before the throw, so a run that fails still counts as a run.
    ++runs;
    if (fail) throw std::runtime_error("the tune went wrong");
  }
};

class DebugConsoleTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is constructed. That matters because the constructor already
  // loads content naming `TuneCommand`.
  static void SetUpTestSuite() {
    engine::Enums::Register<Speed>({{"Slow", Speed::Slow}, {"Fast", Speed::Fast}});
    engine::Types::Register<TuneCommand, engine::DebugCommand>();
  }
  // `Content()` writes the file before the world reads it. The console is switched on for each
  // test because one of them switches it off.
  DebugConsoleTest() : world(Content()) { engine::DebugConsole::SetEnabled(true); }
  static std::filesystem::path Content() {
    // Static, so the folder is shared by the suite's tests and outlives each world; the file is
    // written again each time.
    static vantor::test::TempDir dir;
    dir.Write("data/commands.yaml", R"(
assets:
  - type: TuneCommand
    name: Tune
    description: tunes the test
    level: 3
)");
    return dir.Path();
  }
  // Returns the loaded asset itself, not a copy, so tests see what the console changed and can set
  // `fail` on it.
  TuneCommand& Tune() { return *world.Engine().GetContent().Asset<TuneCommand>("Tune"); }

  vantor::test::TestWorld world;
};

TEST_F(DebugConsoleTest, ACommandGetsTheWordsOfItsLineQuotesKeepingSpaces) {
  std::vector<std::string> got;
  // The callback writes to a local by reference, so it must be unregistered before the test
  // returns, as it is below.
  engine::DebugConsole::Register("say", "says it", [&](const std::vector<std::string>& args) { got = args; });
  EXPECT_TRUE(engine::DebugConsole::Run(R"(say hello  "big world" "")"));
  // Two spaces in a row add no empty word, but a pair of quotes with nothing between them does.
  // The command's own name is not among the words.
  EXPECT_EQ(got, (std::vector<std::string>{"hello", "big world", ""}));
  EXPECT_TRUE(engine::DebugConsole::Run("say"));
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(engine::DebugConsole::Unregister("say"));
  EXPECT_FALSE(engine::DebugConsole::Unregister("say"));
}

TEST_F(DebugConsoleTest, TheContentsCommandObjectsAreListedAndSetUpOnceAtTheFirstUse) {
  // Building the world and loading the content do not set the command up; asking for the list
  // does.
  EXPECT_EQ(Tune().setUps, 0);
  auto list = engine::DebugConsole::Commands();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Tune");
  EXPECT_EQ(list[0].description, "tunes the test");
  EXPECT_EQ(Tune().setUps, 1);
  EXPECT_TRUE(engine::DebugConsole::Run("Tune"));
  EXPECT_TRUE(engine::DebugConsole::Run("help"));
  EXPECT_EQ(Tune().setUps, 1);
  EXPECT_EQ(Tune().runs, 1);
  EXPECT_EQ(Tune().level, 3);  // as content set it
}

TEST_F(DebugConsoleTest, SettingsOfACommandObjectAreReadByTheirFieldsTypes) {
  EXPECT_TRUE(engine::DebugConsole::Run("Tune level=12 scale=0.5 loud=true label=\"two words\" speed=Fast"));
  EXPECT_EQ(Tune().level, 12);
  EXPECT_FLOAT_EQ(Tune().scale, 0.5f);
  EXPECT_TRUE(Tune().loud);
  EXPECT_EQ(Tune().label, "two words");
  EXPECT_EQ(Tune().speed, Speed::Fast);
  EXPECT_EQ(Tune().runs, 1);
}

TEST_F(DebugConsoleTest, ASettingThatDoesNotFitChangesNothingAndRunsNothing) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Each line begins with `level=7`, which would fit, and then goes wrong. If settings were
  // applied as they were read, level would end up 7 and not stay at 3. `point` is a described
  // field, yet its type cannot be set from the console.
  const Case cases[] = {
      {"Tune level=7 scale=fast", "it takes a number"},
      {"Tune level=7 level=seven", "it takes a whole number"},
      {"Tune level=7 loud=maybe", "it takes true or false"},
      {"Tune level=7 speed=Warp", "member name of"},
      {"Tune level=7 point=1", "cannot be set from the console"},
      {"Tune level=7 colour=red", "names none of its fields"},
      {"Tune level=7 7", "names none of its fields"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::DebugConsole::Run(c.line)) << c.line;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.says)) << c.line;
    EXPECT_EQ(Tune().level, 3) << c.line;
  }
  EXPECT_EQ(Tune().runs, 0);
}

TEST_F(DebugConsoleTest, RefusalsSayWhy) {
  engine::LogCapture log;
  EXPECT_FALSE(engine::DebugConsole::Run("Nothing at=all"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown debug command `Nothing`"));
  EXPECT_FALSE(engine::DebugConsole::Run("   "));

  // An exception from a command is caught by the console: `Run` returns false and the text is
  // logged as an error. The same holds for a plain callback below.
  Tune().fail = true;
  EXPECT_FALSE(engine::DebugConsole::Run("Tune"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the tune went wrong"));
  engine::DebugConsole::Register("boom", "", [](const std::vector<std::string>&) { throw std::runtime_error("boom"); });
  EXPECT_FALSE(engine::DebugConsole::Run("boom"));

  engine::DebugConsole::SetEnabled(false);
  // Drops the earlier messages, so the check below sees just what the switched-off console logs.
  log.Clear();
  EXPECT_FALSE(engine::DebugConsole::Run("Tune"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The debug console is off"));
  // The one run is the failed one above; the console that was off did not reach the command.
  EXPECT_EQ(Tune().runs, 1);
}

}  // namespace
