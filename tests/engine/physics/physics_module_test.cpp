// Contacts: trigger enter and exit between kinematic bodies and against static triggers, collisions
// between kinematic bodies, a fast small bullet against a thin wing, compound bodies naming each
// collider's own object, the order of callbacks, handlers that destroy or fail, and the layer table.

#include "engine/physics/physics_module.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "physics_fixture.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;
using vantor::test::PhysicsWorld;

struct PassCase {
  const char* name;
  bool targetHasBody;
  bool targetIsTrigger;
  bool moverIsTrigger;
  std::vector<std::string> moverHears;
};

TEST(PhysicsModuleTest, KinematicBodiesPassingThroughHearEachContactOnce) {
  const PassCase cases[] = {
      {"kinematic trigger through a kinematic body", true, false, true, {"enter Target", "exit Target"}},
      {"kinematic body through a static trigger", false, true, false, {"enter Target", "exit Target"}},
      {"kinematic trigger through a kinematic trigger", true, true, true, {"enter Target", "exit Target"}},
      {"kinematic body into a kinematic body", true, false, false, {"collision Target"}},
      {"kinematic body into a static box", false, false, false, {"collision Target"}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    auto& target = world.Make("Target");
    world.Box(target, {1, 1, 1}, c.targetIsTrigger);
    if (c.targetHasBody) world.Body(target, true);
    auto heardByTarget = world.Recorder(target);
    auto& mover = world.Make("Mover", {-5, 0, 0});
    world.Sphere(mover, 0.5f, c.moverIsTrigger);
    world.Body(mover, true);
    auto heardByMover = world.Recorder(mover);
    for (int i = 0; i < 100; ++i) {
      mover.GetTransform().Translate({0.1f, 0, 0}, engine::Space::World);
      world.Step();
    }
    EXPECT_EQ(heardByMover->log, c.moverHears);
    std::vector<std::string> targetHears;
    for (std::string s : c.moverHears) targetHears.push_back(s.replace(s.find("Target"), 6, "Mover"));
    EXPECT_EQ(heardByTarget->log, targetHears);
  }
}

TEST(PhysicsModuleTest, AFastSmallBulletDoesNotTunnelThroughAThinWing) {
  for (bool continuous : {true, false}) {
    SCOPED_TRACE(continuous ? "swept" : "not swept");
    PhysicsWorld world;
    auto& wing = world.Make("Wing");
    world.Box(wing, {4, 2, 0.05f});
    world.Body(wing, true);
    auto& bullet = world.Make("Bullet", {0, 0, -20});
    world.Sphere(bullet, 0.05f);
    auto rb = world.Body(bullet, false, false);
    rb->SetMass(0.01f);
    rb->SetContinuousCollisionDetection(continuous);
    rb->SetVelocity({0, 0, 600});  // 12 units a step
    auto heard = world.Recorder(bullet);
    world.Step(5);
    if (continuous) {
      EXPECT_EQ(heard->log, (std::vector<std::string>{"collision Wing"}));
      EXPECT_LT(bullet.GetTransform().Position().z, 0.1f);
      ASSERT_FALSE(heard->collisions.empty());
      const engine::Collision& hit = heard->collisions.front();
      EXPECT_NEAR(hit.contacts.front().point.z, -0.025f, 0.06f);
      EXPECT_LT(hit.contacts.front().normal.z, -0.9f);  // the wing pushes the bullet back
      EXPECT_GT(hit.relativeVelocity.z, 100.0f);
    } else {
      EXPECT_TRUE(heard->log.empty());
      EXPECT_GT(bullet.GetTransform().Position().z, 10.0f);
    }
  }
}

TEST(PhysicsModuleTest, ACompoundBodyNamesTheColliderThatTouched) {
  PhysicsWorld world;
  std::vector<std::string> heard;
  auto& ground = world.Make("Ground", {0, -0.5f, 0});
  world.Box(ground, {40, 1, 40});
  auto heardByGround = world.Recorder(ground, &heard);
  auto& plane = world.Make("Plane", {0, 3, 0});
  auto body = world.Body(plane);
  world.Recorder(plane, &heard);
  auto& left = world.Make("LeftWing", {-2, -0.5f, 0}, &plane.GetTransform());
  auto leftCollider = world.Box(left, {2, 0.2f, 1});
  world.Recorder(left, &heard);
  auto& right = world.Make("RightWing", {2, 0.5f, 0}, &plane.GetTransform());
  world.Box(right, {2, 0.2f, 1});
  world.Recorder(right, &heard);

  EXPECT_EQ(leftCollider->AttachedRigidbody(), body);
  world.Step(40);
  ASSERT_GE(heard.size(), 3u);
  // The lower wing lands first: it and the body's object hear it, and the ground hears the wing.
  EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
            (std::vector<std::string>{"Ground: collision LeftWing", "LeftWing: collision Ground",
                                      "Plane: collision Ground"}));
  const engine::Collision& c = heardByGround->collisions.front();
  EXPECT_EQ(c.collider, leftCollider);
  EXPECT_EQ(c.rigidbody, body);
  EXPECT_EQ(&c.GetTransform(), &plane.GetTransform());
  EXPECT_EQ(&c.GameObject(), &left);

  // A ray from above names the wing it met and the body it belongs to.
  Vector3 above = right.GetTransform().Position() + Vector3(0, 10, 0);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(above, {0, -1, 0}, 20, engine::Physics::kAllLayers, hit));
  EXPECT_EQ(&hit.collider->Owner(), &right);
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(hit.GetTransform(), &plane.GetTransform());
}

TEST(PhysicsModuleTest, CallbacksComeInTheOrderTheCollidersJoined) {
  for (bool reversed : {false, true}) {
    PhysicsWorld world;
    std::vector<std::string> heard;
    auto& first = world.Make(reversed ? "B" : "A", {-0.6f, 0, 0});
    world.Box(first, {1, 1, 1});
    auto& second = world.Make(reversed ? "A" : "B", {0.6f, 0, 0});
    world.Box(second, {1, 1, 1});
    auto& ball = world.Make("Ball", {0, 5, 0});
    world.Sphere(ball, 0.5f);
    world.Body(ball, true);
    world.Recorder(ball, &heard);
    world.Step();
    ball.GetTransform().SetPosition({0, 0, 0});  // now over both
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Ball: collision " + first.Name(), "Ball: collision " + second.Name()}));
  }
}

/// On its first contact: destroys the other object, switches its own collider off and deactivates.
class Wrecker : public engine::Component {
 public:
  int contacts = 0;
  void OnCollisionEnter(const engine::Collision& c) override {
    ++contacts;
    engine::Destroy(&c.GameObject());
    c.thisCollider->SetEnabled(false);
    Owner().SetActive(false);
  }
};

class Failing : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision&) override { throw std::runtime_error("the handler broke"); }
};

TEST(PhysicsModuleTest, AHandlerMayDestroyTheOtherObjectOrFail) {
  PhysicsWorld world;
  engine::LogCapture log;
  auto& target = world.Make("Target");
  world.Box(target, {2, 2, 2});
  world.Body(target, true);
  std::vector<std::string> heard;
  world.Recorder(target, &heard);
  auto& bullet = world.Make("Bullet", {0, 0, -3});
  world.Sphere(bullet, 0.2f);
  world.Body(bullet, false, false)->SetVelocity({0, 0, 50});
  bullet.AddComponent<Failing>();
  auto wrecker = bullet.AddComponent<Wrecker>();
  engine::Ref<engine::SceneObject> targetRef(target);
  world.Step(10);
  EXPECT_EQ(wrecker->contacts, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the handler broke"));
  // The target heard its side of the contact before its destruction took effect.
  EXPECT_EQ(heard, (std::vector<std::string>{"Target: collision Bullet"}));
  EXPECT_FALSE(targetRef);
  engine::RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Raycast({0, 0, -10}, {0, 0, 1}, 20, engine::Physics::kAllLayers, hit));
  bullet.SetActive(true);
  world.Step(5);
  EXPECT_EQ(wrecker->contacts, 1);
}

TEST(PhysicsModuleTest, TheLayerTableDecidesWhatMeets) {
  vantor::test::TempDir dir;
  dir.Write("settings/physics.yaml", R"(
assets:
  - type: engine::PhysicsSettings
    name: PhysicsSettings
    layers:
      - {index: 8, name: Player, meets: [Enemy]}
      - {index: 9, name: Enemy, meets: []}
      - {index: 10, name: Bullet, meets: [Enemy, Bullet]}
)");
  PhysicsWorld world(50, dir.Path());
  ASSERT_TRUE(world.Engine().GetContent().Ok());
  EXPECT_TRUE(engine::Physics::LayersMeet(9, 8));
  EXPECT_TRUE(engine::Physics::LayersMeet(10, 10));
  EXPECT_FALSE(engine::Physics::LayersMeet(9, 9));
  EXPECT_FALSE(engine::Physics::LayersMeet(8, 10));
  EXPECT_FALSE(engine::Physics::LayersMeet(0, 0));

  auto& floor = world.Make("Floor", {0, -0.5f, 0}, nullptr, 9);
  world.Box(floor, {40, 1, 40});
  struct Drop {
    int layer;
    bool lands;
    engine::SceneObject* ball = nullptr;
  };
  std::vector<Drop> drops = {{8, true}, {10, true}, {9, false}, {11, false}};
  for (size_t i = 0; i < drops.size(); ++i) {
    drops[i].ball = &world.Make("Ball", {4.0f * i, 1, 0}, nullptr, drops[i].layer);
    world.Sphere(*drops[i].ball, 0.5f);
    world.Body(*drops[i].ball);
  }
  world.Step(50);
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.layer);
    float y = d.ball->GetTransform().Position().y;
    if (d.lands) {
      EXPECT_NEAR(y, 0.5f, 0.02f);
    } else {
      EXPECT_LT(y, -2);
    }
  }

  // A layer that changes at run time takes its new row at once.
  drops[0].ball->GetTransform().SetPosition({0, 1, 0});
  drops[0].ball->SetLayer(11);
  world.Step(50);
  EXPECT_LT(drops[0].ball->GetTransform().Position().y, -2);
}

}  // namespace
