// Start-up of the real game on the shipped content: the bootstrapper's registrations and logger
// settings, the Menu in the framework, the SDK's init-finished callback, and the frame ticking.

#include "core/app/game.h"

#include <gtest/gtest.h>

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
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

}  // namespace
