// Virtual cameras: which one is live (priority, then the newest activation), where a camera places
// itself from its follow target with and without damping, and how it aims at its look-at target so
// that the target sits at the framing point of the picture.

#include "engine/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rig_module.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;

// Compares axis by axis, so a failure names the component that is off. The tolerance holds for
// each axis, not for the distance.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what = {}) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class VirtualCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& o = world.Make("Main Camera");
    o.SetTag("MainCamera");
    camera = o.AddComponent<engine::Camera>().Get();
    brain = o.AddComponent<engine::CameraBrain>().Get();
    world.Step();  // the first frame of a run takes no time
  }
  engine::VirtualCamera& MakeVirtual(const std::string& name, const Vector3& at = {0, 0, 0}, bool active = true) {
    engine::SceneObject& o = world.Make(name);
    o.GetTransform().SetPosition(at);
    auto v = o.AddComponent<engine::VirtualCamera>();
    o.SetActive(active);
    return *v;
  }
  engine::Transform& MakeTarget(const std::string& name, const Vector3& at) {
    engine::SceneObject& o = world.Make(name);
    o.GetTransform().SetPosition(at);
    return o.GetTransform();
  }
  // Asks the rig directly, so a change of activation or priority shows without a step. The brain
  // takes it up at its next update.
  engine::Ref<engine::VirtualCamera> Live() { return engine::CameraRigModule::Of(world.Engine()).LiveCamera(); }

  vantor::test::TestWorld world;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, TheNewestActiveCameraIsLiveUnlessAnotherHasAHigherPriority) {
  engine::VirtualCamera& a = MakeVirtual("A");
  engine::VirtualCamera& b = MakeVirtual("B");
  EXPECT_EQ(Live().Get(), &b);
  engine::VirtualCamera& c = MakeVirtual("C", {}, false);
  EXPECT_EQ(Live().Get(), &b);  // an inactive camera never competes
  c.Owner().SetActive(true);
  EXPECT_EQ(Live().Get(), &c);
  c.Owner().SetActive(false);
  EXPECT_EQ(Live().Get(), &b);  // the newest of those still active
  a.Owner().SetActive(false);
  a.Owner().SetActive(true);
  EXPECT_EQ(Live().Get(), &a);  // activating again makes it the newest
  // A is the newest but has the default priority, so B wins on priority before age is looked at.
  // The field takes effect as soon as it is set.
  b.priority = 11;
  EXPECT_EQ(Live().Get(), &b);
  // Disabling the component takes the camera out of the choice just as switching off its object
  // does, and its higher priority no longer counts.
  b.SetEnabled(false);
  EXPECT_EQ(Live().Get(), &a);
  a.Owner().SetActive(false);
  c.Owner().SetActive(false);
  // B is still disabled, so with A and C switched off no candidate is left.
  EXPECT_FALSE(Live());
  // The brain keeps its camera until it updates, so a step is needed before it reports none.
  world.Step();
  EXPECT_FALSE(brain->ActiveVirtualCamera());
}

TEST_F(VirtualCameraTest, WithoutTargetsTheCameraKeepsItsOwnPlacement) {
  engine::VirtualCamera& v = MakeVirtual("V", {3, 4, 5});
  v.GetTransform().SetEulerAnglesWorld({10, 20, 0});
  v.fieldOfView = 45;
  world.Step();
  ExpectNear(camera->GetTransform().Position(), {3, 4, 5}, 1e-4f);
  EXPECT_LT(engine::Angle(camera->GetTransform().Rotation(), engine::Euler(10, 20, 0)), 0.01f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
}

TEST_F(VirtualCameraTest, TheFollowOffsetIsInTheTargetsSpaceAndTakesItsRotation) {
  engine::Transform& target = MakeTarget("Aircraft", {10, 0, 0});
  target.SetEulerAnglesWorld({0, 90, 0});  // flying along +x
  engine::VirtualCamera& v = MakeVirtual("Seat");
  v.follow = &target;
  v.followOffset = {0, 1, -2};
  v.rotationOffset = {0, 180, 0};  // facing aft
  world.Step();
  // The target's yaw of 90 degrees turns the offset's -2 along z into -2 along x, giving (10 - 2,
  // 1, 0).
  ExpectNear(camera->GetTransform().Position(), {8, 1, 0}, 1e-4f);
  // The rotation offset comes on top of the target's yaw: 90 + 180 = 270 degrees, which faces -x.
  ExpectNear(camera->GetTransform().Forward(), {-1, 0, 0}, 1e-4f);
  ExpectNear(v.GetTransform().Position(), {8, 1, 0}, 1e-4f, "the camera's object shows where it is");
}

TEST_F(VirtualCameraTest, FollowDampingClosesTheGapOverItsTimeAndNoneHoldsTheOffset) {
  engine::Transform& target = MakeTarget("Target", {0, 0, 0});
  engine::VirtualCamera& v = MakeVirtual("Chase");
  v.follow = &target;
  v.followOffset = {0, 2, -5};
  v.followDamping = 0.5f;
  // Damping is not applied in the update in which the camera goes live. Otherwise it would drift
  // in from its own place at the origin.
  world.Step();
  ExpectNear(v.State().position, {0, 2, -5}, 1e-4f, "a camera that goes live starts at its target");

  target.SetPosition({10, 0, 0});
  world.StepSeconds(0.1);
  float x = v.State().position.x;
  // After a fifth of the damping time the camera must have left its old place without having
  // arrived. The wide bounds do not fix the exact curve.
  EXPECT_GT(x, 1.0f);
  EXPECT_LT(x, 8.0f);
  world.StepSeconds(0.4);
  // One percent of the 10 units may still be open, which is the 0.1 in the tolerance.
  EXPECT_NEAR(v.State().position.x, 10, 0.1f + 1e-3f);  // 99% of the way after the damping time
  world.StepSeconds(1.0);
  ExpectNear(v.State().position, {10, 2, -5}, 1e-3f);

  v.followDamping = 0;
  target.SetPosition({-20, 0, 0});
  // Without damping a single step covers the whole 30 units.
  world.Step();
  ExpectNear(v.State().position, {-20, 2, -5}, 1e-4f);
}

TEST_F(VirtualCameraTest, TheLookAtTargetSitsAtTheFramingPoint) {
  const engine::Vector2 framings[] = {{0.5f, 0.5f}, {0.5f, 0.62f}, {0.3f, 0.5f}, {0.7f, 0.25f}};
  engine::Transform& target = MakeTarget("Aircraft", {2, 1, 30});
  engine::VirtualCamera& v = MakeVirtual("Outside", {-6, 4, -10});
  // With a look-at target and no follow target the camera stays where its object is and works out
  // its rotation alone. Every framing is therefore seen from the same place.
  v.lookAt = &target;
  for (engine::Vector2 framing : framings) {
    v.framing = framing;
    world.Step();
    // The target is projected through the real camera, so the check covers the brain's copying of
    // the pose as well as the aim.
    Vector3 seen = camera->WorldToViewportPoint(target.Position());
    EXPECT_NEAR(seen.x, framing.x, 2e-3f) << framing.x << "," << framing.y;
    EXPECT_NEAR(seen.y, framing.y, 2e-3f) << framing.x << "," << framing.y;
    // A point behind the camera can project to the same x and y, so the depth has to be positive
    // too.
    EXPECT_GT(seen.z, 0);
  }
}

TEST_F(VirtualCameraTest, AimDampingTurnsTowardsAMovedTarget) {
  engine::Transform& target = MakeTarget("Target", {0, 0, 20});
  engine::VirtualCamera& v = MakeVirtual("Turret");
  v.lookAt = &target;
  v.aimDamping = 0.5f;
  world.Step();
  // The first aim is taken at once, without damping, just as the first follow position is.
  EXPECT_LT(engine::Angle(v.State().rotation * engine::Vec3::forward, {0, 0, 1}), 0.01f);
  // Seen from the origin the target moves from +z to +x, a turn of 90 degrees.
  target.SetPosition({20, 0, 0});
  world.StepSeconds(0.1);
  // Measured from the old direction: after 0.1 s the aim has to be under way, but not yet at 90.
  float part = engine::Angle(v.State().rotation * engine::Vec3::forward, {0, 0, 1});
  EXPECT_GT(part, 5.0f);
  EXPECT_LT(part, 85.0f);
  world.StepSeconds(1.0);
  // Now measured from the new direction, after 1.1 s in all, more than twice the damping time.
  EXPECT_NEAR(engine::Angle(v.State().rotation * engine::Vec3::forward, {1, 0, 0}), 0, 0.05f);
}

}  // namespace
