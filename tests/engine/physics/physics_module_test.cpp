// Contacts: trigger enter and exit between kinematic bodies and against static triggers, collisions
// between kinematic bodies, a fast small bullet against a thin wing, compound bodies naming each
// collider's own object, the order of callbacks, handlers that destroy or fail, and the layer table.

#include "engine/physics/physics_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/time.h"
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

/// Flies its object by its transform each frame, as the aircraft follow their paths.
class Flyer : public engine::Component {
 public:
  Vector3 velocity{0, 0, 0};
  void Update() override { GetTransform().Translate(velocity * engine::Time::DeltaTime(), engine::Space::World); }
};

/// Before each physics step: where the last step left the round, against where that step saw the
/// wing's face, and whether the round had heard anything by then.
class StepWatcher : public engine::Component {
 public:
  struct Sample {
    float face;
    float round;
    bool heard;
  };
  engine::Ref<engine::SceneObject> wing;
  engine::Ref<vantor::test::ContactRecorder> heard;
  std::vector<Sample> samples;
  void FixedUpdate() override {
    const float face = wing->GetTransform().Position().z - 0.1f;
    if (_stepped) samples.push_back({_face, GetTransform().Position().z, !heard->log.empty()});
    _face = face;
    _stepped = true;
  }

 private:
  float _face = 0;
  bool _stepped = false;
};

struct RoundCase {
  const char* name;
  Vector3 wingVelocity;
  Vector3 wingStart;
  bool kinematicRound;  // moved by its transform, like an enemy shell, instead of by the physics
  bool triggerWing;
};

// A 300 m/s round of 12 cm radius against a 20 cm wing flying at 15 m/s: the round moves 6 m a
// step, far more than the wing is thick, and the wing moves a frame's flight at once, so only a
// sweep of the two motions together catches the crossing.
TEST(PhysicsModuleTest, ASweptRoundHitsAThinWingHoweverItMoves) {
  const RoundCase cases[] = {
      {"still", {0, 0, 0}, {0, 0, 0}, false, false},
      {"flying towards the round", {0, 0, -15}, {0, 0, 0}, false, false},
      {"flying away from the round", {0, 0, 15}, {0, 0, 0}, false, false},
      {"crossing its path", {15, 0, 0}, {-1.8f, 0, 0}, false, false},
      {"a kinematic round, towards", {0, 0, -15}, {0, 0, 0}, true, false},
      {"a kinematic round, away", {0, 0, 15}, {0, 0, 0}, true, false},
      {"a kinematic round through a trigger wing", {0, 0, 15}, {0, 0, 0}, true, true},
  };
  auto fly = [](const RoundCase& c, int fps, int phase) {
    PhysicsWorld world(fps);
    auto& wing = world.Make("Wing", c.wingStart);
    world.Box(wing, {4, 0.6f, 0.2f}, c.triggerWing);
    world.Body(wing, true);
    wing.AddComponent<Flyer>()->velocity = c.wingVelocity;
    auto heardByWing = world.Recorder(wing);
    auto& round = world.Make("Round", {0, 0, -30.0f - 0.77f * static_cast<float>(phase)});
    world.Sphere(round, 0.12f);
    auto rb = world.Body(round, c.kinematicRound, false);
    rb->SetMass(0.02f);
    rb->SetContinuousCollisionDetection(true);
    if (c.kinematicRound) {
      round.AddComponent<Flyer>()->velocity = {0, 0, 300};
    } else {
      rb->SetVelocity({0, 0, 300});
    }
    auto heard = world.Recorder(round);
    auto watcher = round.AddComponent<StepWatcher>();
    watcher->wing = engine::Ref<engine::SceneObject>(wing);
    watcher->heard = heard;
    world.Step(fps / 2);
    float reachedAt = 0;  // the wing's face in the step in which the round heard the hit
    for (const StepWatcher::Sample& s : watcher->samples) {
      if (!s.heard) {
        // Still on its way: it has not slipped past the wing unheard. (A kinematic round's own
        // move of a frame reaches the physics at the next step, so it is seen a step late.)
        if (!c.kinematicRound) ASSERT_LT(s.round, s.face);
        continue;
      }
      if (reachedAt == 0) reachedAt = s.face;
      // A dynamic round stays on its side, neither passing through nor pushed into the wing.
      if (!c.kinematicRound) ASSERT_LT(s.round, s.face + 0.01f);
    }
    const std::string what = c.triggerWing ? "enter " : "collision ";
    ASSERT_FALSE(heard->log.empty());
    EXPECT_EQ(heard->log.front(), what + "Wing");
    ASSERT_FALSE(heardByWing->log.empty());
    EXPECT_EQ(heardByWing->log.front(), what + "Round");
    if (c.kinematicRound) {
      // It flies on through: one enter (and for a trigger one exit) each.
      EXPECT_EQ(std::count(heard->log.begin(), heard->log.end(), what + "Wing"), 1);
      EXPECT_EQ(std::count(heardByWing->log.begin(), heardByWing->log.end(), what + "Round"), 1);
      return;
    }
    const engine::Collision& hit = heard->collisions.front();
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_LT(hit.contacts.front().normal.z, -0.9f);  // the wing pushes the round back
    // On the wing's face, somewhere along its move of the step (at most a frame and a step).
    EXPECT_NEAR(hit.contacts.front().point.z, reachedAt, 0.05f + std::abs(c.wingVelocity.z) * 0.055f);
    EXPECT_GT(hit.relativeVelocity.z, 250.0f);
    EXPECT_LT(hit.impulse.z, -0.02f * 250);
  };
  // The round starts at several distances, so that the steps fall at every point of the wing.
  for (int fps : {30, 60, 144})
    for (const RoundCase& c : cases)
      for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(fps) + " fps, phase " + std::to_string(phase));
        fly(c, fps, phase);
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

/// Destroys its object (or only its collider) at its first contact.
class SelfDestructor : public engine::Component {
 public:
  bool colliderOnly = false;
  void OnCollisionEnter(const engine::Collision&) override { Wreck(); }
  void OnTriggerEnter(engine::Collider&) override { Wreck(); }

 private:
  void Wreck() {
    if (colliderOnly) {
      engine::Destroy(GetComponent<engine::Collider>());
    } else {
      engine::Destroy(&Owner());
    }
  }
};

/// Moves a kinematic body 0.3 along x every physics step, from another object.
class Driver : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> body;
  void FixedUpdate() override {
    if (body) body->MovePosition(body->GetTransform().Position() + Vector3(0.3f, 0, 0));
  }
};

TEST(PhysicsModuleTest, WhatAHandlerDestroysLeavesTheSimulationAtOnce) {
  struct Case {
    const char* name;
    bool triggerGates;
    bool colliderOnly;
  };
  const Case cases[] = {
      {"destroyed at a trigger's enter", true, false},
      {"destroyed at a collision", false, false},
      {"its collider destroyed at a collision", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Five physics steps a frame: the ball moves 1.5 in a frame, through both gates and into the crate.
    PhysicsWorld world(10);
    std::vector<std::string> heard;
    auto& first = world.Make("First", {0, 0, 0});
    world.Box(first, {0.2f, 2, 2}, c.triggerGates);
    auto& second = world.Make("Second", {0.6f, 0, 0});
    world.Box(second, {0.2f, 2, 2}, c.triggerGates);
    world.Recorder(second, &heard);
    auto& crate = world.Make("Crate", {1.2f, 0, 0});
    world.Box(crate, {0.4f, 0.4f, 0.4f});
    world.Body(crate, false, false);
    world.Recorder(crate, &heard);
    auto& ball = world.Make("Ball", {-0.5f, 0, 0});
    world.Sphere(ball, 0.25f);
    world.Body(ball, true);
    world.Recorder(ball, &heard);
    ball.AddComponent<SelfDestructor>()->colliderOnly = c.colliderOnly;
    world.Make("Driver").AddComponent<Driver>()->body = ball.GetComponent<engine::Rigidbody>();
    world.Step();
    const std::string what = c.triggerGates ? "enter " : "collision ";
    EXPECT_EQ(heard, (std::vector<std::string>{"Ball: " + what + "First"}));
    EXPECT_NEAR(crate.GetTransform().Position().x, 1.2f, 1e-4f);
    world.Step();
    EXPECT_EQ(heard.size(), 1u);
  }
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
