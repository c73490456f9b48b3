// Queries: a ray meets the nearest collider of its mask within its reach, sees triggers only when
// the setting says so, and stops seeing a destroyed object once its destruction takes effect; an
// overlap sphere names each collider once.

#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "physics_fixture.h"
#include "support/test_world.h"

namespace {

using engine::Physics;
using engine::Vector3;
using vantor::test::PhysicsWorld;

// A mask has bit n set for layer n, so layer 4 gives 16. The shifts match the layer numbers passed
// as the last argument of Make in the tests below.
constexpr int32_t kWater = 1 << 4;
constexpr int32_t kEnemy = 1 << 9;
constexpr int32_t kObstacle = 1 << 11;
constexpr int32_t kTarget = 1 << 13;

// One ray along +z against the same scene. When expected is nullptr the ray must miss, and
// distance is not looked at.
struct RayCase {
  const char* name;
  int32_t mask;
  bool hitTriggers;
  float maxDistance;
  const char* expected;  ///< the object met, or nullptr
  float distance;
};

// The boxes are one unit wide, so each is met half a unit before its centre: the zone at 3 gives
// 2.5, the enemy at 5 gives 4.5 and the water at 10 gives 9.5.
TEST(PhysicsTest, ARayMeetsTheNearestColliderOfItsMask) {
  PhysicsWorld world;
  // Along +z from the origin: a trigger zone, an enemy, water; an enemy behind; an obstacle aside.
  auto& zone = world.Make("Zone", {0, 0, 3}, nullptr, 13);
  world.Box(zone, {1, 1, 1}, true);
  auto& enemy = world.Make("Enemy", {0, 0, 5}, nullptr, 9);
  world.Box(enemy, {1, 1, 1});
  // The enemy alone gets a body, which is what the rigidbody check in the loop relies on.
  world.Body(enemy, true);
  auto& water = world.Make("Water", {0, 0, 10}, nullptr, 4);
  world.Box(water, {1, 1, 1});
  auto& behind = world.Make("Behind", {0, 0, -5}, nullptr, 9);
  world.Box(behind, {1, 1, 1});
  auto& aside = world.Make("Aside", {3, 0, 6}, nullptr, 11);
  world.Box(aside, {1, 1, 1});

  // The reach is tried on both sides of the enemy's near face at 4.5: a limit of 4 misses it and
  // 4.6 meets it.
  const RayCase cases[] = {
      {"every layer with triggers", Physics::kAllLayers, true, 100, "Zone", 2.5f},
      {"every layer without triggers", Physics::kAllLayers, false, 100, "Enemy", 4.5f},
      {"targets only", kTarget, true, 100, "Zone", 2.5f},
      {"water only", kWater, true, 100, "Water", 9.5f},
      {"enemies and water", kEnemy | kWater, true, 100, "Enemy", 4.5f},
      {"out of reach", kEnemy | kWater, true, 4, nullptr, 0},
      {"just in reach", kEnemy, true, 4.6f, "Enemy", 4.5f},
      {"a layer with nothing on the ray", kObstacle, true, 100, nullptr, 0},
      {"no layer", 0, true, 100, nullptr, 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The setting is static and outlasts a single query, so each case sets its own value and does
    // not inherit the one before.
    Physics::SetQueriesHitTriggers(c.hitTriggers);
    // A fresh hit for each case, so that a miss can be checked to leave the collider empty.
    engine::RaycastHit hit;
    // The direction has length 2 on purpose. Distances still come out in world units, 4.5 for the
    // enemy and not 2.25, so the length of the direction must not scale the result.
    bool met = Physics::Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, hit);
    if (!c.expected) {
      EXPECT_FALSE(met);
      EXPECT_FALSE(hit.collider);
      continue;
    }
    ASSERT_TRUE(met);
    EXPECT_EQ(hit.collider->Owner().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    // The normal points back towards the start of the ray, out of the face it met.
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(static_cast<bool>(hit.rigidbody), std::string(c.expected) == "Enemy");
  }
  engine::RaycastHit hit;
  // A zero direction points nowhere, so the query reports no hit even with every layer allowed.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, Physics::kAllLayers, hit));
}

TEST(PhysicsTest, ADestroyedBodyLeavesTheQueriesWhenItsDestructionTakesEffect) {
  PhysicsWorld world;
  auto& enemy = world.Make("Enemy", {0, 0, 5});
  world.Box(enemy, {1, 1, 1});
  world.Body(enemy, true);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
  engine::Destroy(&enemy);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, hit));  // still this frame
  // Destruction is deferred: the ray just above still meets the enemy, and this step is what
  // carries it out. The counts below then check that the body and its collider are gone from the
  // module too.
  world.Step();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 2).empty());
  EXPECT_EQ(world.Module().BodyCount(), 0);
  EXPECT_EQ(world.Module().ColliderCount(), 0);

  // Switching an object off takes its colliders out at once, and back in when it returns.
  auto& other = world.Make("Other", {0, 0, 7});
  world.Box(other, {1, 1, 1});
  // No step runs between switching and asking, so both changes must reach the queries by
  // themselves.
  other.SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
  other.SetActive(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
}

TEST(PhysicsTest, QueriesSeeTransformsAsTheyStandNow) {
  PhysicsWorld world;
  auto& enemy = world.Make("Enemy", {0, 0, 5});
  world.Box(enemy, {1, 1, 1});
  world.Body(enemy, true);
  // Moved with no step before the ray. The near face is now at 20 - 0.5 = 19.5; a query working
  // from the old placement would answer 4.5.
  enemy.GetTransform().SetPosition({0, 0, 20});
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

// The body sits on Ship, which has no collider of its own. Bow and Stern are found under their own
// names, as the owner is the object holding the collider and not the one holding the body.
TEST(PhysicsTest, AnOverlapSphereNamesEachColliderOnceInJoiningOrder) {
  PhysicsWorld world;
  auto& ship = world.Make("Ship", {0, 0, 0}, nullptr, 9);
  world.Body(ship, true);
  auto& bow = world.Make("Bow", {0, 0, 2}, &ship.GetTransform(), 9);
  world.Box(bow, {1, 1, 1});
  auto& stern = world.Make("Stern", {0, 0, -2}, &ship.GetTransform(), 9);
  world.Box(stern, {1, 1, 1});
  auto& buoy = world.Make("Buoy", {3, 0, 0}, nullptr, 4);
  auto capsule = buoy.AddComponent<engine::CapsuleCollider>();
  capsule->SetHeight(3);
  auto& rock = world.Make("Rock", {-3, 0, 0}, nullptr, 11);
  auto hull = rock.AddComponent<engine::MeshCollider>();
  hull->SetPoints({{-1, -1, -1}, {1, -1, -1}, {0, 1, 0}, {0, -1, 1}});
  auto& zone = world.Make("Zone", {0, 0, 0}, nullptr, 13);
  world.Sphere(zone, 1, true);
  // On the same layer as Bow and Stern but far beyond the sphere, so the masked query must leave
  // it out by distance.
  auto& far = world.Make("Far", {0, 0, 30}, nullptr, 9);
  world.Box(far, {1, 1, 1});

  auto names = [](const std::vector<engine::Ref<engine::Collider>>& found) {
    std::vector<std::string> out;
    for (auto& c : found) out.push_back(c->Owner().Name());
    return out;
  };
  // The expected list is in the order the colliders were added above, not by distance, so
  // reordering the setup changes it.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 3)),
            (std::vector<std::string>{"Bow", "Stern", "Buoy", "Rock", "Zone"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 3, 1 << 9)), (std::vector<std::string>{"Bow", "Stern"}));
  Physics::SetQueriesHitTriggers(false);
  // With triggers off the zone around the origin no longer counts, and a radius of 1.2 stops short
  // of Bow and Stern, whose near faces are 1.5 away.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.2f)), (std::vector<std::string>{}));
  // This sphere spans z from 1.3 to 2.3 and so reaches into Bow, which starts at 1.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 1.8f}, 0.5f)), (std::vector<std::string>{"Bow"}));
}

// Scale 2 applies to the size and to the centre offset. The box's centre lies at y = 2 + 1 * 2 =
// 4, and its depth of 3 becomes 6, an extent of 3. The sphere's radius grows from 0.5 to 1.
TEST(PhysicsTest, ColliderBoundsFollowTheTransform) {
  PhysicsWorld world;
  auto& o = world.Make("Crate", {1, 2, 3});
  o.GetTransform().SetLocalScale({2, 2, 2});
  auto box = world.Box(o, {1, 2, 3});
  box->SetCenter({0, 1, 0});
  engine::Bounds b = box->WorldBounds();
  EXPECT_NEAR(b.center.y, 4, 1e-5f);
  EXPECT_NEAR(b.extents.x, 1, 1e-5f);
  EXPECT_NEAR(b.extents.z, 3, 1e-5f);
  auto sphere = world.Sphere(o, 0.5f);
  EXPECT_NEAR(sphere->WorldBounds().extents.x, 1, 1e-5f);
}

TEST(PhysicsTest, BodiesAndCollidersReadFromContent) {
  vantor::test::TempDir dir;
  dir.Write("scenes/Range.yaml", R"(
objects:
  - name: Missile
    layer: 10
    position: [0, 0, 8]
    components:
      - type: engine::Rigidbody
        mass: 0.5
        drag: 0.1
        angularDrag: 0.2
        useGravity: false
        isKinematic: true
        interpolate: false
        continuousCollisionDetection: true
        freezeRotationX: true
        freezeRotationY: true
        freezeRotationZ: true
      - type: engine::CapsuleCollider
        center: [0, 0, 0.5]
        radius: 0.25
        height: 2
        direction: Z
  - name: Reef
    layer: 11
    position: [0, 0, 20]
    components:
      - {type: engine::MeshCollider, points: [[-1, -1, 0], [1, -1, 0], [0, 1, 0], [0, 0, 1]]}
      - {type: engine::SphereCollider, radius: 3, isTrigger: true}
      - {type: engine::BoxCollider, center: [0, 5, 0], size: [2, 2, 2], enabled: false}
)");
  PhysicsWorld world(50, dir.Path());
  ASSERT_TRUE(world.Engine().GetContent().Ok());
  world.Engine().Scenes().LoadScene("Range");
  // The scene holds a single Rigidbody, so the first one found is the missile's.
  auto missile = world.Engine().FindFirst<engine::Rigidbody>();
  ASSERT_TRUE(missile);
  EXPECT_EQ(missile->Mass(), 0.5f);
  EXPECT_EQ(missile->Drag(), 0.1f);
  EXPECT_EQ(missile->AngularDrag(), 0.2f);
  EXPECT_FALSE(missile->UseGravity());
  EXPECT_TRUE(missile->IsKinematic());
  EXPECT_FALSE(missile->Interpolate());
  EXPECT_TRUE(missile->ContinuousCollisionDetection());
  // All three axes are frozen in the content, which together read back as FreezeRotation.
  EXPECT_TRUE(missile->FreezeRotation());
  auto capsule = missile->GetComponent<engine::CapsuleCollider>();
  EXPECT_EQ(capsule->Direction(), engine::CapsuleDirection::Z);
  EXPECT_EQ(capsule->AttachedRigidbody(), missile);

  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 10, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);  // the capsule's back cap: 8 + 0.5 - 1
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 11, hit));
  EXPECT_NEAR(hit.distance, 17, 1e-3f);  // the trigger sphere around the reef
  // The trigger sphere hides the hull from the ray until triggers are left out; after that the
  // same ray goes on to 20.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1 << 11, hit));
  EXPECT_NEAR(hit.distance, 20, 1e-2f);                                     // the hull's flat back face
  // Cast at height 5, through the middle of where the box would be and well above the hull's top
  // at 1, so only the box could have answered.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, 100, 1 << 11, hit));  // the box is switched off
}

}  // namespace
