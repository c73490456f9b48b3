// Level scenes load beside the boot scene through the level manager, with the loader's event order,
// the replace form's callbacks, the history, the weighted random pick and the index guards.

#include "core/app/level_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/level_loader.h"
#include "core/app/scene_loader.h"
#include "engine/content/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

using Korvane::LevelLoader;
using Korvane::LevelManager;

// Gives each test a world whose content holds twelve small level scenes, L0 to L11, and a preset
// listing them in that order, so that index n means scene Ln. Loader and manager sit on the same
// object.
class LevelManagerTest : public ::testing::Test {
 protected:
  // The files must be written before the world is made, because the world takes its content from
  // the directory at construction. A failed assertion here keeps the test body from running.
  void SetUp() override {
    std::string presets = "assets:\n  - type: LevelsPreset\n    name: Preset\n    levels:\n";
    for (int i = 0; i < 12; ++i) {
      std::string n = "L" + std::to_string(i);
      dir.Write("scenes/" + n + ".yaml", "objects:\n  - name: Ground" + std::to_string(i) + "\n");
      // Only L0, L1 and L2 may be picked at random, so a random pick has to lie between 0 and 2.
      presets += "      - {sceneName: " + n + ", isAllowForRandomSelection: " + (i < 3 ? "true" : "false") + "}\n";
    }
    dir.Write("data/preset.yaml", presets);
    dir.Write("data/empty.yaml", "assets:\n  - {type: LevelsPreset, name: Empty}\n");
    world = std::make_unique<vantor::test::TestWorld>(dir.Path());
    ASSERT_TRUE(world->Engine().GetContent().Ok());
    auto& o = world->Make("Game");
    loader = o.AddComponent<LevelLoader>();
    manager = o.AddComponent<LevelManager>();
    manager->levelsPreset = world->Engine().GetContent().Asset<LevelsPreset>("Preset");
  }

  // Logs loader events from this call onwards as event:scene:percent. Progress 0.9 on L0 becomes
  // progress:L0:90. Tests call it late when they want to leave earlier loads out of the log.
  void Record() {
    auto add = [this](const char* what) {
      // Capturing the bare pointer is fine because the names passed in are string literals, which
      // live as long as the program.
      return [this, what](const std::string& scene, float p) {
        log.push_back(std::string(what) + ":" + scene + ":" + std::to_string(static_cast<int>(p * 100)));
      };
    };
    loader->EventBeginLoading.Add(add("begin"));
    loader->EventProcessLoading.Add(add("progress"));
    loader->EventFinishLoading.Add(add("finish"));
    loader->EventBeginUnloading.Add(add("beginUnload"));
    loader->EventFinishUnloading.Add(add("finishUnload"));
  }

  // Steps at most 600 frames, so a loader that never becomes idle ends in failed expectations and
  // not in a hanging test.
  void StepUntilIdle() {
    for (int i = 0; i < 600 && loader->IsBusy(); ++i) world->Step();
  }

  // Declared before the world and therefore destroyed after it: the content files are still there
  // while the world is torn down.
  vantor::test::TempDir dir;
  std::unique_ptr<vantor::test::TestWorld> world;
  engine::Ref<LevelLoader> loader;
  engine::Ref<LevelManager> manager;
  std::vector<std::string> log;
};

TEST_F(LevelManagerTest, LoadingReportsBeginProgressFinishThenTheCallback) {
  Record();
  double loadedAt = -1, callbackAt = -1;
  manager->OnLoaded([&] {
    callbackAt = engine::Time::GameTime();
    log.push_back("callback");
  });
  world->Engine().Scenes().EventSceneLoaded.Add([&](engine::Scene&, engine::LoadSceneMode) {
    loadedAt = engine::Time::GameTime();
  });
  // A string argument loads by scene name, while an integer is taken as an index into the preset.
  EXPECT_TRUE(manager->LoadLevel(std::string("L0")));
  StepUntilIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"begin:L0:0", "progress:L0:90", "progress:L0:100", "finish:L0:100",
                                           "callback"}));
  // The loader holds back the finish for at least a quarter of a second of game time after the
  // scene is in. The small tolerance absorbs rounding.
  EXPECT_GE(callbackAt - loadedAt, 0.25 - 1e-6);
  EXPECT_EQ(loader->CurrentScene(), "L0");
  EXPECT_TRUE(manager->IsLevelLoaded());
  EXPECT_EQ(world->Engine().Scenes().GetActiveScene()->Name(), "Test");  // setLoadedSceneAsActive is off
}

TEST_F(LevelManagerTest, TheSceneLoaderFinishesAsSoonAsTheSceneIsIn) {
  auto second = world->Make("Scenes").AddComponent<Korvane::SceneLoader>();
  EXPECT_EQ(second->delayAfterSceneLoading, 0);
  double loadedAt = -1, finishedAt = -1;
  world->Engine().Scenes().EventSceneLoaded.Add([&](engine::Scene&, engine::LoadSceneMode) {
    loadedAt = engine::Time::GameTime();
  });
  second->OnFinishLoading([&] { finishedAt = engine::Time::GameTime(); }).LoadScene("L4");
  for (int i = 0; i < 600 && second->IsBusy(); ++i) world->Step();
  ASSERT_GE(loadedAt, 0);
  // With no delay set, the finish has to come within one frame of 1/60 s, about 0.0167 s, plus a
  // little for rounding.
  EXPECT_LT(finishedAt - loadedAt, 1.0 / 60 + 1e-4);
  EXPECT_EQ(second->CurrentScene(), "L4");
  EXPECT_EQ(second->scenesHistory, std::vector<std::string>{"L4"});
}

TEST_F(LevelManagerTest, ReplacingRunsTheUnloadedCallbackBeforeTheOldSceneIsGone) {
  manager->LoadLevel(std::string("L0"));
  StepUntilIdle();
  auto& scenes = world->Engine().Scenes();
  bool oldSceneThereAtUnloaded = false;
  double calledAt = engine::Time::GameTime(), unloadedAt = -1;
  manager->OnUnloaded([&] {
    unloadedAt = engine::Time::GameTime();
    // Looked up inside the callback, since by the time the loader is idle the old scene is gone
    // and the order could no longer be seen.
    oldSceneThereAtUnloaded = scenes.GetSceneByName("L0") != nullptr;
  });
  bool loaded = false;
  // True only if the new scene is in and the old one is out at the moment of the callback, so
  // replacing never reports loaded with both present.
  manager->OnLoaded([&] { loaded = scenes.GetSceneByName("L1") && !scenes.GetSceneByName("L0"); });
  manager->UnloadCurrentAndLoad(1);
  StepUntilIdle();
  // The unloaded callback comes 0.1 s after the call, give or take one frame.
  EXPECT_NEAR(unloadedAt - calledAt, 0.1, 1.0 / 60 + 1e-4);
  EXPECT_TRUE(oldSceneThereAtUnloaded);
  EXPECT_TRUE(loaded);
}

TEST_F(LevelManagerTest, FinishUnloadingNamesTheSceneThatWentNotTheNewestLoaded) {
  manager->LoadLevel(std::string("L0"));
  StepUntilIdle();
  manager->LoadLevel(std::string("L1"));  // beside L0: L1 is now the newest in the history
  StepUntilIdle();
  // Recording starts only now, so the log holds nothing from the two loads above.
  Record();
  EXPECT_TRUE(manager->UnloadLevel("L0"));
  StepUntilIdle();
  EXPECT_NE(std::find(log.begin(), log.end(), "finishUnload:L0:100"), log.end());
  EXPECT_EQ(manager->LastScene(), "L1");
}

TEST_F(LevelManagerTest, ReplacingWithNoCurrentSceneOnlyLoads) {
  Record();
  int unloaded = 0, loaded = 0;
  manager->OnUnloaded([&] { ++unloaded; });
  manager->OnLoaded([&] { ++loaded; });
  EXPECT_TRUE(manager->UnloadCurrentAndLoad(std::string("L0")));
  StepUntilIdle();
  // The exact comparison also proves that no unload event was raised.
  EXPECT_EQ(log, (std::vector<std::string>{"begin:L0:0", "progress:L0:90", "progress:L0:100", "finish:L0:100"}));
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(unloaded, 0);
  // Nothing was armed for an unload that never happened: a later one of the loader's own does
  // not run the manager's callback.
  loader->UnloadScene("L0");
  StepUntilIdle();
  EXPECT_EQ(unloaded, 0);
}

TEST_F(LevelManagerTest, AReplacementThatCannotStartLeavesNothingArmed) {
  manager->LoadLevel(std::string("L0"));
  StepUntilIdle();
  int unloaded = 0;
  manager->OnUnloaded([&] { ++unloaded; });
  loader->SetEnabled(false);  // its routines cannot start
  {
    engine::LogCapture capture;
    EXPECT_FALSE(manager->UnloadCurrentAndLoad(std::string("L1")));
  }
  loader->SetEnabled(true);
  // An unrelated unload later on must not bring in the scene of the replacement that failed.
  loader->UnloadScene("L0");
  StepUntilIdle();
  // Extra frames after the loader is idle give a replacement that was still armed the time to
  // start and be noticed.
  world->Step(30);
  auto& scenes = world->Engine().Scenes();
  EXPECT_EQ(scenes.GetSceneByName("L0"), nullptr);
  EXPECT_EQ(scenes.GetSceneByName("L1"), nullptr);
  EXPECT_FALSE(loader->IsBusy());
  EXPECT_EQ(unloaded, 0);
}

TEST_F(LevelManagerTest, HistoryKeepsTheLastTen) {
  manager->LoadLevel(0);
  StepUntilIdle();
  // With the first load this makes twelve levels, L0 to L11. Ten are kept, so L0 and L1 drop out
  // and L2 becomes the oldest.
  for (int i = 1; i < 12; ++i) {
    manager->UnloadCurrentAndLoad(i);
    StepUntilIdle();
  }
  ASSERT_EQ(manager->ScenesHistory().size(), 10u);
  EXPECT_EQ(manager->ScenesHistory().front(), "L2");
  EXPECT_EQ(manager->LastScene(), "L11");
  EXPECT_EQ(world->Engine().Scenes().SceneCount(), 2);  // the test scene and one level
}

TEST_F(LevelManagerTest, ASecondLoadWhileOneRunsIsRefused) {
  // No frame is stepped after this call, so the first load is still running when the second is
  // asked for.
  manager->LoadLevel(std::string("L0"));
  engine::LogCapture capture;
  EXPECT_FALSE(manager->LoadLevel(std::string("L1")));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "L1"));
  StepUntilIdle();
  // Would reveal a request that had been queued instead of refused.
  world->Step(30);
  EXPECT_EQ(world->Engine().Scenes().GetSceneByName("L1"), nullptr);
}

TEST_F(LevelManagerTest, RandomPicksNeverRepeatAndWeightsGrowBack) {
  int previous = -1;
  for (int i = 0; i < 30; ++i) {
    int pick = manager->SelectRandomLevel();
    ASSERT_GE(pick, 0);
    ASSERT_LT(pick, 3);
    // The first pass compares with -1, which no valid pick equals. From then on a level must not
    // follow itself.
    EXPECT_NE(pick, previous);
    previous = pick;
  }
  auto& items = manager->RandomLevels();
  int chosen = manager->SelectRandomLevel();
  for (auto& item : items) {
    if (item.levelIndex == chosen) {
      // The level just picked drops to weight zero, which is what rules out an immediate repeat.
      // The others must stay above zero so that they can still be drawn.
      EXPECT_EQ(item.probability, 0.0f);
    } else {
      EXPECT_GT(item.probability, 0.0f);
    }
  }
}

TEST_F(LevelManagerTest, WeightsAfterTheFirstPicks) {
  int first = manager->SelectRandomLevel();
  for (auto& item : manager->RandomLevels())
    EXPECT_FLOAT_EQ(item.probability, item.levelIndex == first ? 0.0f : 1.05f);
}

TEST_F(LevelManagerTest, APresetWithoutRandomLevelsPicksIndexZero) {
  manager->levelsPreset = world->Engine().GetContent().Asset<LevelsPreset>("Empty");
  EXPECT_EQ(manager->SelectRandomLevel(), 0);
}

TEST_F(LevelManagerTest, IndicesOutsideThePresetWarnAndLoadNothing) {
  engine::LogCapture capture;
  EXPECT_FALSE(manager->LoadLevel(-1));
  // The preset has twelve levels, so 11 is the last valid index and 12 is the first one past the
  // end.
  EXPECT_FALSE(manager->LoadLevel(manager->TotalLevels()));
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Index of level out of bounds (12)."));
  EXPECT_FALSE(loader->IsBusy());
}

}  // namespace
