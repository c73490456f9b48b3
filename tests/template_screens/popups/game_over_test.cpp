// The game-over popup: a showing reads the level and offers skip; restart runs the one-shot restart
// callback and raises EventRestart but loads nothing, and any hide drops the callback; skip moves
// the record on by one level (clamped to TotalLevels - 1 past the preset) and loads it on the
// booted game.

#include "template_screens/popups/game_over_controller.h"

#include "core/app/level_manager.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/widgets/label_widget.h"
#include "support/test_world.h"
#include "template_screens/kit/ui_button_trigger.h"
#include "template_screens/template_popups_fixture.h"

namespace {

using vantor::test::TemplatePopupsTest;

class GameOverTest : public TemplatePopupsTest {
 protected:
  void SetUp() override {
    TemplatePopupsTest::SetUp();
    RegisterIdleLevelManager();
    gameOver = menu->Create<Korvane::GameOverController>();
    ASSERT_TRUE(gameOver->View());
    view = gameOver->View().Get();
  }
  std::shared_ptr<Korvane::GameOverController> gameOver;
  Korvane::GameOverView* view = nullptr;
};

TEST_F(GameOverTest, RestartRunsItsCallbackOnceRaisesTheEventAndLoadsNothing) {
  Korvane::SaveBox box;
  box.displayLevelIndex = 4;
  box.levelIndex = 3;
  Korvane::SaveBoxLoader::Write(box);
  int restarts = 0, events = 0;
  gameOver->EventRestart.Add([&] { ++events; });
  gameOver->OnRestart([&] { ++restarts; }).Show();
  gameOver->Show();  // twice: the handlers are there once
  world.StepSeconds(1);
  EXPECT_EQ(view->lblLevel->Text(), "level 4");
  EXPECT_TRUE(view->btnSkip->Owner().IsActiveSelf());
  EXPECT_NEAR(view->btnSkip->Alpha(), 1, 1e-4);

  Tap(*view->btnRestart);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(events, 1);
  world.StepSeconds(1);
  EXPECT_FALSE(view->Active());
  EXPECT_EQ(Record().levelIndex, 3);

  // A callback set and then dropped by a hide never runs.
  gameOver->OnRestart([&] { restarts += 10; }).Show();
  gameOver->Hide();
  gameOver->Show();
  world.StepSeconds(1);
  Tap(*view->btnRestart);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(events, 2);
}

class GameOverGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.Booted());
    world.StepSeconds(1.5);
    auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
    ASSERT_TRUE(menu);
    gameOver = menu->Create<Korvane::GameOverController>();
    view = gameOver->View().Get();
    ASSERT_TRUE(view);
    levels = gameOver->LevelManager().Get();
    ASSERT_TRUE(levels);
  }
  vantor::test::GameWorld world;
  std::shared_ptr<Korvane::GameOverController> gameOver;
  Korvane::GameOverView* view = nullptr;
  Korvane::LevelManager* levels = nullptr;
};

TEST_F(GameOverGameTest, SkipMovesTheRecordOnAndLoadsTheLevelClampedPastThePreset) {
  int total = levels->TotalLevels();
  struct Case {
    int from, stored;
  };
  for (const Case& c : {Case{0, 1}, Case{total - 1, total - 1}}) {
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.levelIndex = c.from;
    box.displayLevelIndex = c.from + 1;
    Korvane::SaveBoxLoader::Write(box);
    gameOver->Show();
    world.StepSeconds(1);
    view->btnSkip->OnClick();
    world.StepSeconds(3);
    Korvane::SaveBox after = Korvane::SaveBoxLoader::Load();
    EXPECT_EQ(after.levelIndex, c.stored) << "from " << c.from;
    EXPECT_EQ(after.displayLevelIndex, c.from + 2);
    EXPECT_FALSE(view->Active());
  }
  EXPECT_EQ(levels->LastScene().rfind("Level_", 0), 0u);
}

}  // namespace
