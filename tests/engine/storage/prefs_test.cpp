// The game reaches the store through Prefs; a new Engine over the same save folder sees what the
// last one left, flushed or not.

#include "engine/storage/prefs.h"

#include <gtest/gtest.h>

#include "engine/storage/preference_store.h"
#include "support/test_world.h"

namespace {

using engine::Prefs;

TEST(Prefs, ARestartOverTheSameFolderSeesTheLastRunsValues) {
  vantor::test::TempDir save;
  {
    vantor::test::TestWorld world({}, 1, save.Path());
    EXPECT_FALSE(Prefs::HasKey("displayLevelIndex"));
    Prefs::SetInt("displayLevelIndex", 7);
    Prefs::SetString("Money_value", "150");
    ASSERT_TRUE(Prefs::Flush());
    Prefs::SetFloat("SoundManager.volume", 0.5f);  // left for the engine's teardown to flush
    world.Step();
  }
  vantor::test::TestWorld world({}, 1, save.Path());
  EXPECT_EQ(Prefs::Store().FilePath(), save.Path() / "prefs.db");
  EXPECT_EQ(Prefs::GetInt("displayLevelIndex", 1), 7);
  EXPECT_EQ(Prefs::GetString("Money_value"), "150");
  EXPECT_EQ(Prefs::GetFloat("SoundManager.volume", 1), 0.5f);
  EXPECT_EQ(Prefs::GetInt("Money_value", -1), -1);
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("displayLevelIndex"));
}

TEST(Prefs, WithoutASaveFolderNothingIsKept) {
  {
    vantor::test::TestWorld world;
    EXPECT_TRUE(Prefs::Store().InMemory());
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
  }
  vantor::test::TestWorld world;
  EXPECT_FALSE(Prefs::HasKey("a"));
}

}  // namespace
