// The framework's debug and query helpers: drawn lines that last their duration of game time (or
// their frame), the frame counter's readings and text, layer masks by the layer table's names, and
// sphere overlaps sorted by distance.

#include <gtest/gtest.h>

#include "core/framework/utils/zarn_drawer.h"
#include "core/framework/utils/zarn_fps_counter.h"
#include "core/framework/utils/zarn_layer_mask.h"
#include "core/framework/utils/zarn_physic.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

using namespace Zarnhold::Utils;

TEST(ZarnDrawer, LinesLastTheirDurationOfGameTimeOrTheirFrame) {
  vantor::test::TestWorld world;
  ZarnDrawer::DrawLine({0, 0, 0}, {1, 0, 0}, engine::Color::White(), 0.5f);
  ZarnDrawer::DrawBounds(engine::Bounds{{0, 0, 0}, {1, 1, 1}});
  EXPECT_EQ(ZarnDrawer::Lines().size(), 13u);  // a box has twelve edges
  world.Step();
  EXPECT_EQ(ZarnDrawer::Lines().size(), 1u);  // the box was for its frame only
  engine::Time::SetTimeScale(0);
  ZarnDrawer::DrawCircle({0, 0, 0}, 1, {0, 1, 0}, engine::Color::White(), 8);
  EXPECT_EQ(ZarnDrawer::Lines().size(), 9u);
  world.StepSeconds(1);
  EXPECT_EQ(ZarnDrawer::Lines().size(), 1u);  // a frame-long line goes even while time stands still
  engine::Time::SetTimeScale(1);
  world.StepSeconds(0.6);
  EXPECT_TRUE(ZarnDrawer::Lines().empty());
}

TEST(ZarnDrawer, ACircleClosesInItsPlane) {
  vantor::test::TestWorld world;
  ZarnDrawer::DrawCircle({0, 2, 0}, 3, {0, 1, 0}, engine::Color::White(), 6);
  const auto& lines = ZarnDrawer::Lines();
  ASSERT_EQ(lines.size(), 6u);
  for (const auto& l : lines) {
    EXPECT_NEAR(l.from.y, 2, 1e-5f);
    EXPECT_NEAR(engine::Distance(l.from, {0, 2, 0}), 3, 1e-4f);
  }
  EXPECT_NEAR(engine::Distance(lines.back().to, lines.front().from), 0, 1e-4f);
}

TEST(ZarnFpsCounter, ReadsOncePerIntervalAndWritesText) {
  vantor::test::TestWorld world;
  auto counter = world.Make("Fps").AddComponent<ZarnFpsCounter>();
  counter->updateInterval = 100;  // the frames below are counted by hand
  counter->Count(0.0625f);
  EXPECT_EQ(counter->Fps(), 0);  // nothing read before a whole interval
  counter->updateInterval = 0.5f;
  for (int i = 0; i < 7; ++i) counter->Count(0.0625f);
  EXPECT_FLOAT_EQ(counter->Fps(), 16);
  EXPECT_FLOAT_EQ(counter->Ms(), 62.5f);
  EXPECT_EQ(counter->Text(), "16 FPS (62.5 ms)");
  world.StepSeconds(2);  // and by itself, at the headless host's 60 frames a second
  EXPECT_EQ(counter->FpsText(), "60 FPS");
  EXPECT_EQ(counter->MsText(), "16.7 ms");
}

TEST(ZarnLayerMask, MasksByNumberAndByTheTablesNames) {
  vantor::test::TempDir dir;
  dir.Write("settings/physics.yaml", R"(
assets:
  - type: engine::PhysicsSettings
    name: PhysicsSettings
    layers:
      - {index: 4, name: Water, meets: []}
      - {index: 9, name: Enemy, meets: []}
)");
  vantor::test::TestWorld world(dir.Path());
  int32_t mask = ZarnLayerMask::FromNames({"Enemy", "Nowhere", "Water"});
  EXPECT_EQ(mask, (1 << 4) | (1 << 9));
  EXPECT_EQ(ZarnLayerMask::FromLayers({4, 9, 40, -1}), mask);  // out-of-range layers are left out
  EXPECT_EQ(ZarnLayerMask::Names(ZarnLayerMask::Combine(mask, ZarnLayerMask::FromLayers({31}))),
            (std::vector<std::string>{"Water", "Enemy"}));
  EXPECT_TRUE(ZarnLayerMask::Contains(ZarnLayerMask::Invert(mask), 31));
  EXPECT_FALSE(ZarnLayerMask::Contains(ZarnLayerMask::Invert(mask), 9));
  EXPECT_EQ(ZarnLayerMask::NameToLayer("Enemy"), 9);
  EXPECT_EQ(ZarnLayerMask::LayerToName(5), "");
}

TEST(ZarnPhysic, OverlapsComeNearestFirstAndTheGroundIsBelow) {
  vantor::test::PhysicsWorld world;
  auto& far = world.Make("Far", {4, 0, 0});
  world.Box(far, {1, 1, 1});
  auto& near = world.Make("Near", {1, 0, 0});
  world.Box(near, {1, 1, 1});
  auto& floor = world.Make("Floor", {0, -3, 0}, nullptr, 4);
  world.Box(floor, {20, 1, 20});
  world.Step();
  auto found = ZarnPhysic::OverlapSphereSorted({0, 0, 0}, 6, 1);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->Owner().Name(), "Near");
  EXPECT_EQ(found[1]->Owner().Name(), "Far");
  EXPECT_EQ(ZarnPhysic::Nearest({5, 0, 0}, 6, 1)->Owner().Name(), "Far");
  EXPECT_FALSE(ZarnPhysic::Nearest({0, 50, 0}, 1));
  engine::Vector3 ground;
  ASSERT_TRUE(ZarnPhysic::GroundPoint({0, 5, 0}, ground, 100, 1 << 4));
  EXPECT_NEAR(ground.y, -2.5f, 1e-4f);
}

}  // namespace
