// The level to play: authored levels by number, then a replay level drawn and kept (with its scene)
// through losses and restarts until it is won; saved indices that no longer fit are drawn again.

#include "gameplay/data/level_library.h"

#include <gtest/gtest.h>

#include <set>

#include "common/persistence/save_box.h"
#include "engine/content/content.h"
#include "engine/storage/prefs.h"
#include "support/test_world.h"

namespace {

using Vantor::LevelData;
using Vantor::LevelLibrary;

class LevelLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text = "assets:\n  - {type: Vantor::LevelLibrary, name: Library, levels: [A1, A2, A3, A4, A5]}\n"
                       "  - {type: Vantor::LevelLibrary, name: Gappy, levels: [A1, ~, A5]}\n"
                       "  - {type: Vantor::LevelLibrary, name: Unmarked, levels: [A1, A2]}\n";
    for (int i = 1; i <= 5; ++i) {
      text += "  - {type: Vantor::LevelData, name: A" + std::to_string(i) + ", scenes: [S" + std::to_string(i) +
              "a, S" + std::to_string(i) + "b, S" + std::to_string(i) + "c], isAllowForRandomSelection: " +
              (i >= 4 ? "true" : "false") + "}\n";
    }
    content.Write("data/levels.yaml", text);
  }

  vantor::test::TestWorld& Run() {
    world.reset();
    world = std::make_unique<vantor::test::TestWorld>(content.Path(), ++seed, save.Path());
    world->Engine().GetContent().ActivateAssets();
    return *world;
  }
  engine::Ref<LevelLibrary> Library(const std::string& name = "Library") {
    return world->Engine().GetContent().Asset<LevelLibrary>(name);
  }
  void SetDisplayed(int n) {
    Korvane::SaveBox b = Korvane::SaveBoxLoader::Load();
    b.displayLevelIndex = n;
    Korvane::SaveBoxLoader::Write(b);
  }

  vantor::test::TempDir content, save;
  std::unique_ptr<vantor::test::TestWorld> world;
  uint64_t seed = 10;
};

TEST_F(LevelLibraryTest, AuthoredLevelsByNumberThenAKeptReplayLevel) {
  Run();
  SetDisplayed(5);
  EXPECT_EQ(Library()->GetCurrentLevelData()->Name(), "A5");
  SetDisplayed(6);
  auto drawn = Library()->GetCurrentLevelData();
  ASSERT_TRUE(drawn->isAllowForRandomSelection);
  std::string name = drawn->Name();
  std::string scene = drawn->GetRandomScene();
  for (int restart = 0; restart < 3; ++restart) {  // lost and restarted: the same level and scene
    Run();
    auto again = Library()->GetCurrentLevelData();
    EXPECT_EQ(again->Name(), name);
    EXPECT_EQ(again->GetRandomScene(), scene);
  }
  Library()->ResetRandomLevel();  // a win
  EXPECT_EQ(Library()->RandomLevelIndex(), -1);
  for (auto& level : Library()->levels) EXPECT_EQ(level->LastLevelIndex(), -1);
}

TEST_F(LevelLibraryTest, SavedIndicesThatNoLongerFitAreDrawnAgain) {
  Run();
  engine::Prefs::SetInt("Library_randomLevel", 40);
  engine::Prefs::SetInt("A4_lastLevelIndex", 9);
  engine::Prefs::Flush();
  Run();
  SetDisplayed(9);
  auto level = Library()->GetCurrentLevelData();
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->isAllowForRandomSelection);
  auto a4 = world->Engine().GetContent().Asset<LevelData>("A4");
  std::string s = a4->GetRandomScene();
  EXPECT_TRUE(s == "S4a" || s == "S4b" || s == "S4c") << s;
}

TEST_F(LevelLibraryTest, EveryReplayLevelCanBeDrawn) {
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    Run();
    SetDisplayed(7);
    seen.insert(Library()->GetCurrentLevelData()->Name());
    Library()->ResetRandomLevel();
  }
  EXPECT_EQ(seen, (std::set<std::string>{"A4", "A5"}));
}

TEST_F(LevelLibraryTest, AnEmptyAuthoredEntryOrNoMarkedLevelStillGivesALevel) {
  Run();
  // The gap at level 2 plays like a level past the list: the one marked level, kept.
  SetDisplayed(2);
  EXPECT_EQ(Library("Gappy")->GetCurrentLevelData()->Name(), "A5");
  EXPECT_EQ(Library("Gappy")->RandomLevelIndex(), 2);
  SetDisplayed(3);
  EXPECT_EQ(Library("Gappy")->GetCurrentLevelData()->Name(), "A5");

  // With nothing marked for replay any level of the list is drawn, and the content is blamed.
  engine::LogCapture log;
  SetDisplayed(3);
  auto drawn = Library("Unmarked")->GetCurrentLevelData();
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(drawn->Name() == "A1" || drawn->Name() == "A2") << drawn->Name();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level is marked for replay"));
}

}  // namespace
