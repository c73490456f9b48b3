// The pause screen on its shipped template: it holds the game still while gameplay goes on asking
// for time scales behind it, its switches write the player record and tell the sound manager, a
// switch that shows another state than the saved one writes it back once on opening, and the menu
// button leaves the level with the player's aircraft drawn again.

#include "screens/pause/pause_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/toggle.h"
#include "screens/main_menu/level_screens_world.h"
#include "screens/pause/pause_view.h"

namespace {

using Korvane::SaveBoxLoader;
using Korvane::UI::PauseController;
using Korvane::UI::PauseView;

class PauseScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    pause->EventSettingsChanged.Add([this] { ++changes; });
    world.gameManager->EventLoadLevel.Add([this](bool showMenu) { loads += showMenu ? 1 : 100; });
  }
  PauseView& View() { return *pause->View(); }
  void Open() {
    pause->Show();
    world.StepSeconds(0.5);
  }

  vantor::test::QuietLog log;
  vantor::test::LevelScreensWorld world;
  std::shared_ptr<PauseController> pause = world.screens.menu->Create<PauseController>();
  int changes = 0;
  int loads = 0;
};

TEST_F(PauseScreen, HoldsTheGameStillAndResumesAtTheScaleGameplayLastAskedFor) {
  engine::Time::SetTimeScale(0.3f);  // a slow motion under way
  Open();
  EXPECT_TRUE(View().IsVisible()) << "the screen opens on real time";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  float gameTime = engine::Time::GameTime();
  engine::Time::SetTimeScale(1);  // the slow motion ends behind the screen
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_FLOAT_EQ(engine::Time::GameTime(), gameTime);

  world.Press(View().resumeButton);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  world.StepSeconds(0.5);
  EXPECT_TRUE(View().IsHidden());
  EXPECT_EQ(loads, 0);
}

TEST_F(PauseScreen, TheSwitchesWriteTheRecordAndTellTheSoundManager) {
  auto* source = dynamic_cast<Lumo::Audio::ISettingsChangedSource*>(pause.get());
  ASSERT_TRUE(source);
  EXPECT_EQ(&source->SettingsChangedEvent(), &pause->EventSettingsChanged);

  Open();
  EXPECT_EQ(changes, 0) << "the saved states are shown already";
  world.Press(View().audioButton);
  EXPECT_FALSE(SaveBoxLoader::Load().enableSounds);
  EXPECT_TRUE(SaveBoxLoader::Load().enableVibro);
  EXPECT_EQ(changes, 1);
  world.Press(View().vibrateButton);
  EXPECT_FALSE(SaveBoxLoader::Load().enableVibro);
  EXPECT_EQ(changes, 2);

  world.Press(View().resumeButton);
  world.StepSeconds(0.5);
  Open();
  EXPECT_FALSE(View().audioButton->IsOn());
  EXPECT_FALSE(View().vibrateButton->IsOn());
}

TEST_F(PauseScreen, ASwitchShowingAnotherStateThanTheSavedOneWritesItBackOnceOnOpening) {
  Korvane::SaveBox box = SaveBoxLoader::Load();
  box.enableSounds = false;
  SaveBoxLoader::Write(box);
  ASSERT_TRUE(View().audioButton->IsOn());
  Open();
  EXPECT_FALSE(View().audioButton->IsOn());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(SaveBoxLoader::Load().enableSounds);
  EXPECT_EQ(pause->LastSaveBox().enableSounds, false);
}

TEST_F(PauseScreen, TheMenuButtonLeavesTheLevelWithThePlayerDrawnAgainAndTimeRunning) {
  ASSERT_TRUE(world.cameraController && world.cameraController->mainCamera);
  engine::Camera& camera = *world.cameraController->mainCamera;
  camera.cullingMask &= ~(1 << PauseController::kPlayerLayer);  // the gunner's seat hides the aircraft
  pause->ShowMenuButton(true).Show();
  world.StepSeconds(0.5);
  world.Press(View().menuButton);
  EXPECT_EQ(loads, 1);
  EXPECT_NE(camera.cullingMask & (1 << PauseController::kPlayerLayer), 0);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(PauseScreen, FromTheMenuItHasNoMenuButtonAndThePrivacyScreenKeepsTheGameStill) {
  pause->ShowMenuButton(false).Show();
  world.StepSeconds(0.5);
  EXPECT_FALSE(View().menuButton->Owner().IsActiveSelf());
  world.Press(View().privacyPolicyButton);
  EXPECT_EQ(world.Calls("ShowGDPRSettings").size(), 1u);
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(View().IsVisible());
}

}  // namespace
