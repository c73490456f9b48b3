// Floating objects: riding the waves frame by frame, easing with their smooth time, keeping their
// heading, taking the tilt over their footprint, and resting while disabled or without water.

#include "engine/water/floating_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/water/water_surface.h"
#include "support/test_world.h"

namespace {

using engine::FloatingObject;
using engine::Vector3;
using engine::WaterSurface;

/// The compass heading of a rotation once its tilt is taken away, in degrees.
float HeadingDegrees(const engine::Quaternion& q) {
  Vector3 f = engine::FromToRotation(q * engine::Vec3::up, engine::Vec3::up) * q * engine::Vec3::forward;
  return std::atan2(f.x, f.z) * engine::kRad2Deg;
}

class FloatingObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& sea = world.Make("Sea");
    sea.GetTransform().SetPosition({0, 1, 0});
    water = &*sea.AddComponent<WaterSurface>();
  }

  FloatingObject& MakeShip(Vector3 at, float heading, float smoothTime) {
    engine::SceneObject& ship = world.Make("Ship");
    ship.GetTransform().SetPositionAndRotation(at, engine::Euler(0, heading, 0));
    FloatingObject& floating = *ship.AddComponent<FloatingObject>();
    floating.smoothTime = smoothTime;
    floating.SetWater(water);
    return floating;
  }

  vantor::test::TestWorld world;
  WaterSurface* water = nullptr;
};

TEST_F(FloatingObjectTest, RidesTheWavesFrameByFrameAndKeepsItsHeading) {
  water->waves = {{0.8f, 14, 3, {1, 0.2f}}, {0.3f, 5, 1.5f, {-0.4f, 1}}};
  FloatingObject& ship = MakeShip({3, 10, 7}, 30, 0);
  ship.heightOffset = -0.4f;
  engine::Transform& t = ship.GetTransform();
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 120; ++frame) {
    world.Step();
    float now = engine::Time::GameTime();
    Vector3 p = t.Position();
    EXPECT_NEAR(p.x, 3, 1e-5f);
    EXPECT_NEAR(p.z, 7, 1e-5f);
    EXPECT_NEAR(p.y, water->HeightAt(3, 7, now) - 0.4f, 1e-5f) << "frame " << frame;
    Vector3 up = t.Rotation() * engine::Vec3::up, normal = water->NormalAt(3, 7, now);
    EXPECT_NEAR(glm::dot(up, normal), 1, 1e-5f) << "frame " << frame;
    EXPECT_NEAR(HeadingDegrees(t.Rotation()), 30, 0.2f) << "frame " << frame;
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  EXPECT_GT(highest - lowest, 0.5f) << "it moved with the water";
  EXPECT_NEAR(HeadingDegrees(t.Rotation()), 30, 0.2f);
}

TEST_F(FloatingObjectTest, EasesWithItsSmoothTimeAndRestsWhileDisabled) {
  FloatingObject& ship = MakeShip({0, 5, 0}, 0, 0.5f);
  engine::Transform& t = ship.GetTransform();
  world.Step();
  EXPECT_NEAR(t.Position().y, 1, 1e-5f) << "starts right on the water";

  water->GetTransform().SetPosition({0, 2, 0});
  world.StepSeconds(0.5);
  EXPECT_NEAR(t.Position().y, 2 - std::exp(-1.0f), 1e-3f) << "about two thirds of the way in one smooth time";
  world.StepSeconds(4);
  EXPECT_NEAR(t.Position().y, 2, 1e-3f);

  ship.SetEnabled(false);
  water->GetTransform().SetPosition({0, 3, 0});
  world.StepSeconds(0.5);
  EXPECT_NEAR(t.Position().y, 2, 1e-3f);
  ship.SetEnabled(true);
  world.Step();
  EXPECT_NEAR(t.Position().y, 3, 1e-5f) << "enabled again, it starts on the water";

  // Without water it stays where it was put; given water, it lands on it at once.
  ship.SetWater(nullptr);
  t.SetPosition({0, 9, 0});
  world.StepSeconds(0.25);
  EXPECT_EQ(t.Position().y, 9);
  ship.SetWater(water);
  world.Step();
  EXPECT_NEAR(t.Position().y, 3, 1e-5f);
}

TEST_F(FloatingObjectTest, AHullAsLongAsTheWavesLiesLevelWhereAPointWouldPitch) {
  water->waves = {{1, 10, 2, {1, 0}}};
  FloatingObject& point = MakeShip({0, 0, 0}, 90, 0);
  FloatingObject& hull = MakeShip({0, 0, 0}, 90, 0);
  hull.footprint = {3, 10};
  // At x = 0 when t = 0 the water climbs steepest along +x, the way both face.
  point.Follow(0, 0);
  hull.Follow(0, 0);
  float steepest = std::atan(1 * 2 * engine::kPi / 10);
  Vector3 pointForward = point.GetTransform().Rotation() * engine::Vec3::forward;
  Vector3 hullForward = hull.GetTransform().Rotation() * engine::Vec3::forward;
  EXPECT_NEAR(pointForward.y, std::sin(steepest), 1e-4f) << "bow up the slope";
  EXPECT_NEAR(hullForward.y, 0, 1e-4f) << "bow and stern on equal heights";
  EXPECT_NEAR(HeadingDegrees(hull.GetTransform().Rotation()), 90, 0.1f);
  // Across the waves the hull's three metres of beam do feel the slope.
  FloatingObject& across = MakeShip({0, 0, 0}, 0, 0);
  across.footprint = {3, 10};
  across.Follow(0, 0);
  Vector3 acrossRight = across.GetTransform().Rotation() * engine::Vec3::right;
  float rise = (std::sin(2 * engine::kPi / 10 * 1.5f) - std::sin(-2 * engine::kPi / 10 * 1.5f)) / 3;
  EXPECT_NEAR(acrossRight.y, std::sin(std::atan(rise)), 1e-4f);
}

}  // namespace
