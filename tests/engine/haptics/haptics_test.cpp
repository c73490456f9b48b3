// Haptic patterns by name: each known one logs a line and is kept in the run's record, anything
// else does nothing; the record is the run's own and keeps only the latest plays.

#include "engine/haptics/haptics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "support/test_world.h"

namespace {

using engine::Haptics;

// Plays haptic patterns by name inside a test world and reads back the list of latest plays, the
// total count and the log. The count and the list are checked separately because the list is
// capped while the count goes on. A name has to match exactly, and a new world starts with both
// empty.
TEST(Haptics, EachNamedPatternLogsOneLineAndIsRecordedInOrder) {
  vantor::test::TestWorld world;
  const std::vector<std::string> names = {"warning", "failure", "success", "light",    "medium",
                                          "heavy",   "default", "vibrate", "selection"};
  // Opened after the world, so lines logged during start-up are not counted among the plays.
  engine::LogCapture capture;
  for (const std::string& name : names) {
    EXPECT_TRUE(Haptics::Play(name)) << name;
    ASSERT_NE(Haptics::Find(name), nullptr) << name;
  }
  EXPECT_EQ(Haptics::LastPlayed(), names);
  EXPECT_EQ(Haptics::PlayCount(), 9);
  std::vector<std::string> lines = capture.Texts(engine::LogLevel::Info);
  ASSERT_EQ(lines.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_NE(lines[i].find(names[i]), std::string::npos) << lines[i];
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning) + capture.Count(engine::LogLevel::Error), 0u);
  // Equal sizes mean there is no pattern beyond the nine played here.
  EXPECT_EQ(Haptics::Patterns().size(), names.size());
}

TEST(Haptics, AnyOtherNameDoesNothing) {
  vantor::test::TestWorld world;
  engine::LogCapture capture;
  // Matching is exact: a different case, a space at either end or a trailing newline is enough to
  // make a name unknown.
  for (const char* name : {"none", "Medium", "HEAVY", "", " light", "light ", "buzz", "selection\n"}) {
    EXPECT_FALSE(Haptics::Play(name)) << "`" << name << "`";
    EXPECT_EQ(Haptics::Find(name), nullptr);
  }
  EXPECT_TRUE(Haptics::LastPlayed().empty());
  EXPECT_EQ(Haptics::PlayCount(), 0);
  EXPECT_TRUE(capture.Messages().empty());
}

TEST(Haptics, TheRecordBelongsToTheRunAndKeepsTheLatestPlays) {
  {
    vantor::test::TestWorld world;
    // Even plays are `heavy` and odd ones `light`. With `success` there are kKeptPlays + 6 plays,
    // so numbers 0 to 5 fall out and number 6, a `heavy`, becomes the oldest kept. Dropping one
    // too many or too few would put `light` in front.
    for (size_t i = 0; i < Haptics::kKeptPlays + 5; ++i) Haptics::Play(i % 2 ? "light" : "heavy");
    Haptics::Play("success");
    std::vector<std::string> last = Haptics::LastPlayed();
    ASSERT_EQ(last.size(), Haptics::kKeptPlays);
    EXPECT_EQ(last.back(), "success");
    EXPECT_EQ(last.front(), "heavy");
    EXPECT_EQ(Haptics::PlayCount(), static_cast<int64_t>(Haptics::kKeptPlays + 6));
  }
  // Built after the first world has gone out of scope, so anything still recorded would have
  // leaked from one run into the next.
  vantor::test::TestWorld next;
  EXPECT_TRUE(Haptics::LastPlayed().empty());
  EXPECT_EQ(Haptics::PlayCount(), 0);
}

}  // namespace
