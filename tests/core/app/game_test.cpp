// Start-up of the real game on the shipped content: the bootstrapper's registrations and logger
// settings, the Menu in the framework, the SDK's init-finished callback, the frame ticking, a
// missing required service, and a tear-down right after boot.

#include "core/app/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/app/boot.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "gameplay/flow/game_manager.h"
#include "services/publisher/publisher_sdk.h"
#include "support/test_world.h"

namespace {

using Zarnhold::Core::ZarnEngine;

TEST(Game, StartsFromTheBootSceneAndWaitsForThePublisherSdk) {
  engine::LogCapture capture(false);
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Game Template v1.3.2"));

  auto game = world.Engine().FindFirst<Korvane::Game>();
  ASSERT_TRUE(game);
  EXPECT_EQ(Zarnhold::Inject::ZarnInject::Locator()->Resolve<Korvane::Game>(), game);
  EXPECT_EQ(ADebug::Config().verbosity, game->verbosity);
  EXPECT_TRUE(ZarnEngine::Get<Korvane::Menu>());
  EXPECT_EQ(game->menu(), ZarnEngine::Get<Korvane::Menu>());

  EXPECT_FALSE(PublisherSdk::IsInitialized());
  world.StepSeconds(1.0);
  EXPECT_TRUE(PublisherSdk::IsInitialized());
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

TEST(Game, TicksTheFrameworkEachFrame) {
  struct Counter : Zarnhold::Core::ISystem, Zarnhold::Core::IExecuteSystem {
    int executed = 0;
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { ++executed; }
  };
  vantor::test::GameWorld world;
  auto counter = ZarnEngine::Add<Counter>(3);
  world.Step(5);
  EXPECT_EQ(counter->executed, 5);
}

TEST(Game, ALateSubscriberToTheSdkIsCalledBackOnALaterFrame) {
  vantor::test::GameWorld world;
  world.StepSeconds(1.0);
  int calls = 0;
  PublisherSdk::SubscribeOnInitFinishedEvent([&](bool) { ++calls; });
  EXPECT_EQ(calls, 0);
  world.Step(2);
  EXPECT_EQ(calls, 1);
}

TEST(Game, AMissingRequiredServiceIsNamedInAnError) {
  // The shipped content, with a boot scene that lacks the game manager.
  namespace fs = std::filesystem;
  vantor::test::TempDir dir;
  fs::copy(vantor::test::ShippedContent(), dir.Path(), fs::copy_options::recursive);
  std::ifstream in(dir.Path() / "scenes/Boot.yaml");
  std::string boot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t from = boot.find("\n  - name: GameManager\n");
  ASSERT_NE(from, std::string::npos);
  const size_t to = boot.find("\n  - name: ", from + 1);
  ASSERT_NE(to, std::string::npos);
  boot.erase(from, to - from);
  dir.Write("scenes/BootWithoutGameManager.yaml", boot);

  engine::LogCapture capture(false);
  engine::HeadlessHost host;
  engine::EngineOptions options;
  options.contentDir = dir.Path();
  engine::Engine engine(host, options);
  Korvane::BootGame(engine, "BootWithoutGameManager");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Game] The boot scene has no Vantor::GameManager: the game needs one"));
  EXPECT_FALSE(engine.FindFirst<Vantor::GameManager>());
}

TEST(Game, TearingDownOneFrameAfterBootLeavesNothingBehind) {
  // The asan build's leak check runs over this: a clip still loading by address at tear-down
  // must not outlive the engine.
  vantor::test::GameWorld world;
  ASSERT_TRUE(world.Booted());
  world.Step(1);
}

}  // namespace
