// The physics settings in content: the game's layer table as shipped, and faults in a table
// reported with file, line and field.

#include "engine/physics/physics_settings.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/physics/physics.h"
#include "support/test_world.h"

namespace {

// LayersMeet and Gravity are static calls with no world passed in, so what they answer depends on
// the content loaded by the world built first. That world has to exist before any of the checks on
// pairs run.
TEST(PhysicsSettingsTest, TheShippedTableLetsBulletsMeetWhatTheyHit) {
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  auto settings = world.Engine().GetContent().AssetsOf<engine::PhysicsSettings>();
  ASSERT_EQ(settings.size(), 1u);
  // These numbers restate rows of the shipped table. Only PlayerBullet is looked up by name below,
  // so renumbering another layer in the content means changing it here as well.
  enum { Default = 0, Water = 4, Player = 8, Enemy = 9, PlayerBullet = 10, Obstacle = 11, Weapon = 12, Target = 13 };
  EXPECT_EQ(settings[0]->LayerIndex("PlayerBullet"), PlayerBullet);
  struct Pair {
    int a, b;
    bool meet;
  };
  const Pair pairs[] = {
      {PlayerBullet, Enemy, true},    {PlayerBullet, Target, true},   {PlayerBullet, Water, true},
      {PlayerBullet, Obstacle, true}, {PlayerBullet, Player, false},  {PlayerBullet, PlayerBullet, false},
      {PlayerBullet, Weapon, false},  {PlayerBullet, Default, false}, {Enemy, Player, true},
      {Enemy, Enemy, true},           {Enemy, Water, true},           {Enemy, Obstacle, true},
      {Default, Water, true},         {Default, Obstacle, true},      {Weapon, Player, false},
      {Target, Target, true},         {Target, Water, true},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::to_string(p.a) + " with " + std::to_string(p.b));
    EXPECT_EQ(engine::Physics::LayersMeet(p.a, p.b), p.meet);
    // Asked in both orders, because the answer must not depend on which layer is named first.
    EXPECT_EQ(engine::Physics::LayersMeet(p.b, p.a), p.meet);
  }
  EXPECT_NEAR(engine::Physics::Gravity().y, -9.81f, 1e-6f);
}

TEST(PhysicsSettingsTest, FaultsInTheTableNameFileLineAndField) {
  vantor::test::TempDir dir;
  dir.Write("settings/physics.yaml", R"(assets:
  - type: engine::PhysicsSettings
    name: PhysicsSettings
    layers:
      - {index: 4, name: Water, meets: [Water]}
      - index: 9
        name: Enemy
        meets: [Water, Emeny]
      - {index: 40, name: Far, meets: []}
      - {index: 9, name: Water, meets: []}
)");
  engine::LogCapture log;
  vantor::test::TestWorld world(dir.Path());
  world.Engine().GetContent().ActivateAssets();
  const auto& errors = world.Engine().GetContent().Errors();
  // Stops the test on another count, since the checks below index errors 0 to 3.
  ASSERT_EQ(errors.size(), 4u);
  auto expect = [&](size_t i, int line, const char* field, const char* fragment) {
    SCOPED_TRACE(errors[i].Text());
    EXPECT_EQ(errors[i].file, dir.Path().filename().string() + "/settings/physics.yaml");
    EXPECT_EQ(errors[i].line, line);
    EXPECT_EQ(errors[i].field, field);
    EXPECT_NE(errors[i].message.find(fragment), std::string::npos);
  };
  expect(0, 9, "layers[2].index", "0 to 31");
  expect(1, 10, "layers[3].index", "has a row already");
  expect(2, 10, "layers[3].name", "already called `Water`");
  expect(3, 8, "layers[1].meets[1]", "`Emeny`");
  // What is sound still counts: Enemy meets Water.
  EXPECT_TRUE(engine::Physics::LayersMeet(9, 4));
  // Enemy's row does not list Enemy, so the layer does not meet itself.
  EXPECT_FALSE(engine::Physics::LayersMeet(9, 9));
}

}  // namespace
