// Rigid bodies: falling and coming to rest, each force mode over steps, explosions, kinematic bodies
// moved by MovePosition or turned dynamic, the game placing a body, interpolation for drawing, and
// the same run twice giving the same placements.

#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/random.h"
#include "physics_fixture.h"

namespace {

using engine::ForceMode;
using engine::Vector3;
using vantor::test::PhysicsWorld;

TEST(RigidbodyTest, AFallingBodyLandsRestsAndSleeps) {
  PhysicsWorld world;
  auto& ground = world.Make("Ground", {0, -0.5f, 0});
  world.Box(ground, {20, 1, 20});
  auto& ball = world.Make("Ball", {0, 3, 0});
  world.Sphere(ball, 0.5f);
  auto rb = world.Body(ball);
  auto recorder = world.Recorder(ball);

  world.Step(25);  // 0.5 s of free fall: 1.23 units down, 4.9 units per second
  EXPECT_NEAR(ball.GetTransform().Position().y, 3 - 0.5f * 9.81f * 0.25f, 0.05f);
  EXPECT_NEAR(rb->Velocity().y, -9.81f * 0.5f, 0.05f);
  world.Step(125);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
  EXPECT_LT(engine::Magnitude(rb->Velocity()), 0.05f);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"collision Ground"}));
  world.Step(150);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  bool torque;
  float atOnce;     ///< velocity (or angular velocity) right after the call
  float afterStep;  ///< after one step
};

TEST(RigidbodyTest, ForcesByModeActOnceOrForOneStep) {
  // Mass 2, a sphere of radius 0.5: inertia 0.4 * 2 * 0.25 = 0.2. A push of 10 (or a torque of 1).
  const ForceCase cases[] = {
      {"force", ForceMode::Force, false, 0, 10 / 2.0f * 0.02f},
      {"acceleration", ForceMode::Acceleration, false, 0, 10 * 0.02f},
      {"impulse", ForceMode::Impulse, false, 5, 5},
      {"velocity change", ForceMode::VelocityChange, false, 10, 10},
      {"torque force", ForceMode::Force, true, 0, 1 / 0.2f * 0.02f},
      {"torque acceleration", ForceMode::Acceleration, true, 0.02f, 0.02f},
      {"torque impulse", ForceMode::Impulse, true, 5, 5},
      {"torque velocity change", ForceMode::VelocityChange, true, 1, 1},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    auto& o = world.Make("Body");
    world.Sphere(o, 0.5f);
    auto rb = world.Body(o, false, false);
    rb->SetMass(2);
    rb->SetAngularDrag(0);
    auto read = [&] { return c.torque ? rb->AngularVelocity().y : rb->Velocity().x; };
    if (c.torque) {
      rb->AddTorque({0, 1, 0}, c.mode);
    } else {
      rb->AddForce({10, 0, 0}, c.mode);
    }
    EXPECT_NEAR(read(), c.atOnce, 1e-5f);
    world.Step();
    EXPECT_NEAR(read(), c.afterStep, 1e-5f);
    world.Step(9);  // a continuous force acted for its one step only
    EXPECT_NEAR(read(), c.afterStep, 1e-5f);
    if (!c.torque) EXPECT_NEAR(o.GetTransform().Position().x, c.afterStep * 0.02f * 10, 1e-4f);
  }
}

TEST(RigidbodyTest, ForcesOnAKinematicOrFrozenBodyDoNotTurnOrMoveIt) {
  PhysicsWorld world;
  auto& k = world.Make("Kinematic");
  world.Sphere(k, 0.5f);
  auto kinematic = world.Body(k, true);
  kinematic->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  auto& f = world.Make("Frozen", {5, 0, 0});
  world.Sphere(f, 0.5f);
  auto frozen = world.Body(f, false, false);
  frozen->SetFreezeRotation(true);
  frozen->AddForceAtPosition({0, 0, 10}, {6, 0, 0}, ForceMode::Impulse);
  world.Step(10);
  EXPECT_EQ(k.GetTransform().Position(), Vector3(0, 0, 0));
  EXPECT_EQ(engine::Magnitude(frozen->AngularVelocity()), 0.0f);
  EXPECT_NEAR(frozen->Velocity().z, 10.0f, 1e-5f);
  EXPECT_LT(engine::Angle(f.GetTransform().Rotation(), engine::IdentityRotation()), 1e-3f);
}

TEST(RigidbodyTest, AForceOffTheCentreTurnsTheBody) {
  PhysicsWorld world;
  auto& o = world.Make("Body");
  world.Sphere(o, 0.5f);
  auto rb = world.Body(o, false, false);
  rb->SetAngularDrag(0);
  // An impulse along z at one unit to the right turns the body about y: (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
  rb->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->Velocity().z, 1, 1e-5f);
  EXPECT_NEAR(rb->AngularVelocity().y, -1 / 0.1f, 1e-4f);
}

TEST(RigidbodyTest, ExplosionForcePushesPiecesAwayByDistance) {
  PhysicsWorld world;
  struct Piece {
    const char* name;
    Vector3 at;
    engine::Ref<engine::Rigidbody> rb;
  };
  std::vector<Piece> pieces = {{"East", {3, 0, 0}}, {"West", {-3, 0, 0}}, {"North", {0, 0, 7}}, {"Far", {0, 0, 30}}};
  for (Piece& p : pieces) {
    auto& o = world.Make(p.name, p.at);
    world.Box(o, {1, 1, 1});
    p.rb = world.Body(o, false, false);
  }
  for (Piece& p : pieces) p.rb->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  // Measured to the nearest face: East and West are 2.5 away (75 % of the force), North 6.5 (35 %).
  EXPECT_NEAR(pieces[0].rb->Velocity().x, 75, 1e-3f);
  EXPECT_NEAR(pieces[1].rb->Velocity().x, -75, 1e-3f);
  EXPECT_NEAR(pieces[2].rb->Velocity().z, 35, 1e-3f);
  EXPECT_EQ(pieces[3].rb->Velocity(), Vector3(0));
  world.Step(10);
  EXPECT_GT(pieces[0].rb->GetTransform().Position().x, 3);
  EXPECT_LT(pieces[1].rb->GetTransform().Position().x, -3);

  // The upwards modifier lowers the centre, so the push lifts.
  auto& lifted = world.Make("Lifted", {0, 0, -3});
  world.Box(lifted, {1, 1, 1});
  auto rb = world.Body(lifted, false, false);
  rb->AddExplosionForce(100, {0, 0, 0}, 0, 3, ForceMode::Impulse);
  EXPECT_NEAR(rb->Velocity().y, 100 * std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(rb->Velocity().z, -100 * std::sqrt(0.5f), 1e-3f);
}

TEST(RigidbodyTest, KinematicBodyMovedByMovePositionPushesWhatLiesInTheWay) {
  PhysicsWorld world;
  auto& pusher = world.Make("Pusher", {-2, 0, 0});
  world.Box(pusher, {1, 1, 1});
  auto kinematic = world.Body(pusher, true);
  auto& crate = world.Make("Crate", {0, 0, 0});
  world.Box(crate, {1, 1, 1});
  auto dynamic = world.Body(crate, false, false);
  for (int i = 1; i <= 25; ++i) {
    kinematic->MovePosition({-2 + 0.1f * i, 0, 0});
    world.Step();
    EXPECT_NEAR(pusher.GetTransform().Position().x, -2 + 0.1f * i, 1e-5f);
  }
  EXPECT_GT(crate.GetTransform().Position().x, 0.3f);
  EXPECT_GT(dynamic->Velocity().x, 0);
}

TEST(RigidbodyTest, AKinematicBodyTurnedDynamicStartsAtRestAndFalls) {
  PhysicsWorld world;
  auto& o = world.Make("Plane", {0, 100, 0});
  world.Box(o, {1, 1, 1});
  auto rb = world.Body(o, true);
  for (int i = 0; i < 10; ++i) {
    o.GetTransform().Translate({0, 0, 1}, engine::Space::World);  // flown by its transform
    world.Step();
  }
  EXPECT_NEAR(o.GetTransform().Position().z, 10, 1e-5f);
  rb->SetIsKinematic(false);
  EXPECT_EQ(rb->Velocity(), Vector3(0));
  world.Step(25);
  EXPECT_NEAR(o.GetTransform().Position().z, 10, 1e-4f);
  EXPECT_NEAR(o.GetTransform().Position().y, 100 - 0.5f * 9.81f * 0.25f, 0.05f);
}

TEST(RigidbodyTest, TheGamePlacingABodyMovesItAndKeepsItsVelocity) {
  for (bool interpolate : {false, true}) {
    SCOPED_TRACE(interpolate ? "interpolated" : "not interpolated");
    // At 50 frames a second an interpolated body is drawn exactly one step behind.
    const float lag = interpolate ? 0.1f : 0.0f;
    PhysicsWorld world;
    auto& o = world.Make("Bullet");
    world.Sphere(o, 0.1f);
    auto rb = world.Body(o, false, false, interpolate);
    rb->SetVelocity({5, 0, 0});
    world.Step(10);
    EXPECT_NEAR(o.GetTransform().Position().x, 1 - lag, 1e-4f);
    o.GetTransform().SetPosition({0, 10, 0});
    world.Step();
    // Drawn from where it was placed, not smeared from where it had been.
    EXPECT_NEAR(o.GetTransform().Position().x, 0.1f - lag, 1e-4f);
    EXPECT_NEAR(o.GetTransform().Position().y, 10, 1e-5f);
    world.Step();
    EXPECT_NEAR(o.GetTransform().Position().x, 0.2f - lag, 1e-4f);
    EXPECT_NEAR(rb->Velocity().x, 5, 1e-5f);
  }
}

/// Notes where its object is in Update and in LateUpdate.
class PlacementProbe : public engine::Component {
 public:
  std::vector<float> inUpdate, inLateUpdate;
  void Update() override { inUpdate.push_back(GetTransform().Position().x); }
  void LateUpdate() override { inLateUpdate.push_back(GetTransform().Position().x); }
};

TEST(RigidbodyTest, DrawingSeesAnInterpolatedPlacementAndUpdateTheSimulatedOne) {
  PhysicsWorld world(60);
  auto& o = world.Make("Glider");
  world.Sphere(o, 0.5f);
  auto rb = world.Body(o, false, false, true);
  rb->SetVelocity({6, 0, 0});
  auto probe = o.AddComponent<PlacementProbe>();
  world.Step(60);
  ASSERT_GT(probe->inUpdate.size(), 50u);
  for (size_t i = 5; i < probe->inUpdate.size(); ++i) {
    // Where the last step left it: whole steps of 6 x 0.02.
    float steps = probe->inUpdate[i] / 0.12f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f) << i;
    // Drawn a constant 0.02 s behind, so it moves 6 / 60 every frame, step or no step.
    EXPECT_NEAR(probe->inLateUpdate[i] - probe->inLateUpdate[i - 1], 0.1f, 1e-3f) << i;
  }
  // A body rebuilt while it is drawn between steps (here a new mass, applied by reading it back)
  // goes on from where it is simulated.
  rb->SetMass(2);
  EXPECT_NEAR(rb->Velocity().x, 6, 1e-5f);
  const size_t before = probe->inUpdate.size();
  world.Step(10);
  for (size_t i = before; i < probe->inUpdate.size(); ++i) {
    float steps = probe->inUpdate[i] / 0.12f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f) << i;
    EXPECT_NEAR(probe->inLateUpdate[i] - probe->inLateUpdate[i - 1], 0.1f, 1e-3f) << i;
  }
  rb->SetInterpolate(false);
  world.Step(10);
  for (size_t i = probe->inLateUpdate.size() - 5; i < probe->inLateUpdate.size(); ++i)
    EXPECT_EQ(probe->inLateUpdate[i], probe->inUpdate[i]);
}

std::vector<Vector3> DropPile(uint64_t seed) {
  PhysicsWorld world(60, {}, seed);
  auto& ground = world.Make("Ground", {0, -0.5f, 0});
  world.Box(ground, {20, 1, 20});
  engine::Random& random = world.Engine().GetRandom();
  std::vector<engine::SceneObject*> crates;
  for (int i = 0; i < 16; ++i) {
    auto& o = world.Make("Crate", {random.Range(-2.0f, 2.0f), 2.0f + i * 1.1f, random.Range(-2.0f, 2.0f)});
    o.GetTransform().SetRotation(random.RotationUniform());
    if (i % 2) {
      world.Box(o, {1, 0.5f, 1.5f});
    } else {
      world.Sphere(o, 0.4f);
    }
    world.Body(o);
    crates.push_back(&o);
  }
  world.Step(180);
  std::vector<Vector3> out;
  for (auto* o : crates) {
    out.push_back(o->GetTransform().Position());
    out.push_back(engine::EulerAngles(o->GetTransform().Rotation()));
  }
  return out;
}

TEST(RigidbodyTest, TheSameInputsGiveTheSameRun) {
  const auto first = DropPile(7);
  EXPECT_EQ(DropPile(7), first);
  EXPECT_NE(DropPile(8), first);
}

}  // namespace
