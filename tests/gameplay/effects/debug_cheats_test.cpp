// The game's debug commands run through the console on the shipped game: the level number (and
// with it the level that the next load picks), the money (saved and of the level), every weapon opened, and the console's gesture switch made when
// the commands are taken up.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/persistence/save_box.h"
#include "common/util/console_helper.h"
#include "common/util/settings.h"
#include "engine/debug/debug_console.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/data/level_library.h"
#include "gameplay/data/weapon_library.h"
#include "gameplay/flow/game_manager.h"
#include "support/test_world.h"

namespace {

class DebugCheatsTest : public ::testing::Test {
 protected:
  DebugCheatsTest() : world(1, save.Path()) { engine::DebugConsole::SetEnabled(true); }
  vantor::test::TempDir save;
  vantor::test::GameWorld world;
};

TEST_F(DebugCheatsTest, TheLevelCheatSetsTheLevelNumberTheNextLoadChoosesBy) {
  auto library = Settings::GetReference<Vantor::LevelLibrary>();
  ASSERT_TRUE(library);
  // Level 12, or the last authored one while the campaign is shorter.
  int level = static_cast<int>(std::min<size_t>(12, library->levels.size()));
  ASSERT_GE(level, 2);
  // A level load asks the library for the level of the shown number; a fresh save is at level 1.
  EXPECT_EQ(library->GetCurrentLevelData().Get(), library->levels[0].Get());
  EXPECT_TRUE(engine::DebugConsole::Run("LevelCheat level=" + std::to_string(level)));
  EXPECT_EQ(Korvane::SaveBoxLoader::Load().displayLevelIndex, level);
  EXPECT_EQ(library->GetCurrentLevelData().Get(), library->levels[static_cast<size_t>(level - 1)].Get());
  EXPECT_NE(library->GetCurrentLevelData().Get(), library->levels[0].Get());
}

TEST_F(DebugCheatsTest, TheMoneyCheatPaysIntoThePurseAndTheLevel) {
  auto hub = Vantor::GameManager::Instance();
  hub->CallEventStartLevel();
  int64_t before = hub->money->Value();
  EXPECT_TRUE(engine::DebugConsole::Run("MoneyCheat"));
  EXPECT_EQ(hub->money->Value(), before + 999999999);
  EXPECT_EQ(hub->levelMoney(), 999999999);
  EXPECT_TRUE(engine::DebugConsole::Run("MoneyCheat money=5"));
  EXPECT_EQ(hub->money->Value(), before + 999999999 + 5);
  // Taking the commands up placed the console's gesture switch, kept across scene loads.
  auto& kept = world.Engine().Scenes().DontDestroyOnLoadScene();
  bool found = false;
  world.Engine().ForEachObject([&](engine::SceneObject& o) {
    if (o.Name() == "ConsoleGestureSwitch" && o.GetScene() == &kept && o.GetComponent<ConsoleHelper>()) found = true;
  });
  EXPECT_TRUE(found);
}

TEST_F(DebugCheatsTest, TheWeaponCheatOpensEveryWeapon) {
  auto library = Settings::GetReference<Vantor::WeaponLibrary>();
  ASSERT_TRUE(library);
  EXPECT_TRUE(engine::DebugConsole::Run("WeaponCheat"));
  EXPECT_EQ(library->OwnedWeapons().size(), library->topWeapons.size() + library->bottomWeapons.size());
  EXPECT_TRUE(engine::DebugConsole::Run("AdDebuggerCheat"));
}

}  // namespace
