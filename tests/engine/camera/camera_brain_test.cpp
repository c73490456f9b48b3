// The brain on the main camera: blends between virtual cameras by the content's blends, reports the
// running blend and completes it on request, reports a cut until the next camera update, carries a
// blend begun inside another on without a jump, and the rig's notice comes after the camera moved.

#include "engine/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_rig_module.h"
#include "engine/render/camera.h"
#include "support/test_world.h"

namespace {

using engine::CameraBlendStyle;
using engine::Vector3;

// Each test starts with A live at the origin and no blend running. The default blend is linear
// over one second, so its weight equals the elapsed seconds and expected positions can be read off
// directly: 0.25 s towards x = 10 is 2.5.
class CameraBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& o = world.Make("Main Camera");
    o.SetTag("MainCamera");
    camera = o.AddComponent<engine::Camera>().Get();
    brain = o.AddComponent<engine::CameraBrain>().Get();
    brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
    a = &MakeVirtual("A", {0, 0, 0}, 40);
    world.Step(2);
  }
  // An active camera made here takes over from A at the next update, because it is the newer one
  // at equal priority. With active false it is switched off before any step runs, so the brain
  // never shows it.
  engine::VirtualCamera& MakeVirtual(const std::string& name, const Vector3& at, float fov, bool active = true) {
    engine::SceneObject& o = world.Make(name);
    o.GetTransform().SetPosition(at);
    auto v = o.AddComponent<engine::VirtualCamera>();
    v->fieldOfView = fov;
    o.SetActive(active);
    return *v;
  }
  Vector3 Shown() const { return camera->GetTransform().Position(); }

  vantor::test::TestWorld world;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* a = nullptr;
};

TEST_F(CameraBrainTest, ABlendMovesFromTheOldCameraToTheNewOverItsTime) {
  EXPECT_FALSE(brain->ActiveBlend());
  EXPECT_EQ(brain->ActiveVirtualCamera().Get(), a);
  engine::VirtualCamera& b = MakeVirtual("B", {10, 0, 0}, 80);
  // Switching the old camera off does not end the blend out of it: the checks below still find A
  // as the blend's source.
  a->Owner().SetActive(false);
  world.Step();
  auto blend = brain->ActiveBlend();
  ASSERT_TRUE(blend);
  EXPECT_EQ(blend->from.Get(), a);
  EXPECT_EQ(blend->to.Get(), &b);
  EXPECT_FLOAT_EQ(blend->duration, 1.0f);
  // The update that notices the new camera starts the blend at zero, so the picture has not left A
  // yet.
  EXPECT_FLOAT_EQ(blend->elapsed, 0.0f);
  EXPECT_NEAR(Shown().x, 0, 1e-4f);

  world.StepSeconds(0.25);
  blend = brain->ActiveBlend();
  ASSERT_TRUE(blend);
  EXPECT_NEAR(blend->elapsed, 0.25f, 1e-4f);
  EXPECT_NEAR(blend->Weight(), 0.25f, 1e-4f);
  // A quarter of the way from 0 to 10 is 2.5, and the field of view goes from 40 to 40 + 0.25 * 40
  // = 50.
  EXPECT_NEAR(Shown().x, 2.5f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 50, 1e-3f);  // the lens blends too

  world.StepSeconds(0.75);
  world.Step();  // the blend's time is up at the update after its last frame
  EXPECT_FALSE(brain->ActiveBlend());
  EXPECT_NEAR(Shown().x, 10, 1e-4f);
  EXPECT_NEAR(camera->fieldOfView, 80, 1e-4f);
  EXPECT_EQ(brain->ActiveVirtualCamera().Get(), &b);
}

TEST_F(CameraBrainTest, CompletingTheBlendJumpsToTheNewCameraAtTheNextUpdate) {
  MakeVirtual("B", {10, 0, 0}, 60);
  world.StepSeconds(0.2);
  ASSERT_TRUE(brain->ActiveBlend());
  // The blend is gone from the report at once, but the camera is moved by the next update, so the
  // position is checked after a step.
  brain->CompleteCurrentBlend();
  EXPECT_FALSE(brain->ActiveBlend());
  world.Step();
  EXPECT_FALSE(brain->ActiveBlend());
  EXPECT_NEAR(Shown().x, 10, 1e-4f);
}

TEST_F(CameraBrainTest, ACutJumpsAtOnceAndIsReportedUntilTheNextUpdate) {
  // There are two ways to a cut: the Cut style, whose time of 2 is ignored, and another style with
  // a time of zero.
  const engine::CameraBlendDefinition cuts[] = {{CameraBlendStyle::Cut, 2.0f}, {CameraBlendStyle::EaseInOut, 0.0f}};
  float x = 10;
  for (const auto& cut : cuts) {
    brain->defaultBlend = cut;
    // The camera of the round before stays active and loses by age alone. Each round lies 10
    // further along x, so a picture left over from the last one cannot pass.
    engine::VirtualCamera& next = MakeVirtual("Next", {x, 0, 0}, 60);
    world.Step();
    EXPECT_NEAR(Shown().x, x, 1e-4f);
    auto blend = brain->ActiveBlend();
    ASSERT_TRUE(blend) << "code that waits for a blend to begin must see a cut";
    EXPECT_EQ(blend->to.Get(), &next);
    // A cut is reported as a blend with no duration that is already complete. It lasts one update
    // and is gone after the next step.
    EXPECT_FLOAT_EQ(blend->duration, 0.0f);
    EXPECT_TRUE(blend->IsComplete());
    world.Step();
    EXPECT_FALSE(brain->ActiveBlend());
    x += 10;
  }
}

TEST_F(CameraBrainTest, CustomBlendsByCameraNamesComeBeforeTheDefault) {
  // Both start inactive so that A stays live. BlendBetween is asked directly and works for cameras
  // that are not live.
  engine::VirtualCamera& b = MakeVirtual("B", {}, 60, false);
  engine::VirtualCamera& c = MakeVirtual("C", {}, 60, false);
  engine::CameraBlendSettings settings;
  // The most specific entry wins, not the first in the list: both names, then any camera to a
  // named one, then a named one to any. A to C fits the third and fourth entries, and the fourth
  // is taken. B to A fits none and gets the default. A missing "from" camera matches "*".
  settings.blends = {{"A", "B", {CameraBlendStyle::Linear, 0.5f}},
                     {"*", "B", {CameraBlendStyle::Linear, 0.7f}},
                     {"A", "*", {CameraBlendStyle::EaseIn, 0.9f}},
                     {"*", "C", {CameraBlendStyle::Cut, 0.0f}}};
  brain->customBlends = &settings;
  struct Case {
    const engine::VirtualCamera* from;
    const engine::VirtualCamera* to;
    CameraBlendStyle style;
    float time;
  };
  const Case cases[] = {
      {a, &b, CameraBlendStyle::Linear, 0.5f},   // both named
      {&c, &b, CameraBlendStyle::Linear, 0.7f},  // from any camera
      {a, &c, CameraBlendStyle::Cut, 0.0f},      // "to" matches before "from"
      {&b, a, CameraBlendStyle::Linear, 1.0f},   // nothing matches: the default
      {nullptr, &b, CameraBlendStyle::Linear, 0.7f},
  };
  for (const Case& k : cases) {
    engine::CameraBlendDefinition d = brain->BlendBetween(k.from, *k.to);
    EXPECT_EQ(d.style, k.style) << (k.from ? k.from->Owner().Name() : "none") << " to " << k.to->Owner().Name();
    EXPECT_FLOAT_EQ(d.time, k.time) << (k.from ? k.from->Owner().Name() : "none") << " to " << k.to->Owner().Name();
  }
  b.Owner().SetActive(true);
  world.Step();
  ASSERT_TRUE(brain->ActiveBlend());
  EXPECT_FLOAT_EQ(brain->ActiveBlend()->duration, 0.5f);
  // The settings are a local of this test while the brain lives on in the fixture's world, so the
  // reference is cleared before they go out of scope.
  brain->customBlends = {};
}

TEST_F(CameraBrainTest, ABlendBegunInsideABlendGoesOnFromThePictureWithoutAJump) {
  engine::VirtualCamera& b = MakeVirtual("B", {10, 0, 0}, 60);
  world.StepSeconds(0.5);
  Vector3 before = Shown();
  // The blend covers 10 units in one second, so x is ten times the elapsed time the blend itself
  // reports.
  EXPECT_NEAR(before.x, 10 * brain->ActiveBlend()->elapsed, 1e-3f);
  // C differs from B in y alone. From here x shows how far the inner blend from A to B has come,
  // and y shows the outer one from B to C.
  engine::VirtualCamera& c = MakeVirtual("C", {10, 10, 0}, 60);
  world.Step();
  auto blend = brain->ActiveBlend();
  ASSERT_TRUE(blend);
  EXPECT_EQ(blend->from.Get(), &b);
  EXPECT_EQ(blend->to.Get(), &c);
  // One frame on: the inner blend moved on by a frame, the outer one has just begun.
  EXPECT_NEAR(Shown().x, before.x + 10.0f / 60.0f, 1e-3f);
  EXPECT_NEAR(Shown().y, 0, 1e-3f);
  // The inner blend keeps running while the outer one draws from it. Once it arrives, x rests at
  // 10 and y alone still moves.
  world.StepSeconds(0.55);  // the inner blend has arrived at B
  EXPECT_NEAR(Shown().x, 10, 1e-3f);
  EXPECT_NEAR(Shown().y, 10 * brain->ActiveBlend()->elapsed, 1e-3f);
  world.StepSeconds(0.5);
  EXPECT_FALSE(brain->ActiveBlend());
  EXPECT_NEAR(Shown().y, 10, 1e-4f);
}

TEST_F(CameraBrainTest, WithNoLiveCameraThePictureStaysAndTheNextBlendsFromIt) {
  engine::VirtualCamera& b = MakeVirtual("B", {10, 0, 0}, 60);
  world.StepSeconds(0.5);
  // Both cameras must go off, since A would otherwise become live again and the brain would blend
  // back to it.
  b.Owner().SetActive(false);
  a->Owner().SetActive(false);
  world.Step();
  Vector3 held = Shown();
  EXPECT_FALSE(brain->ActiveBlend());
  world.StepSeconds(0.3);
  EXPECT_NEAR(Shown().x, held.x, 1e-5f);
  MakeVirtual("C", {-10, 0, 0}, 60);
  world.Step();
  ASSERT_TRUE(brain->ActiveBlend());
  // The new blend has weight zero in its first update, so the picture is still the held one. A cut
  // would show -10 here, and a start from A would show 0.
  EXPECT_NEAR(Shown().x, held.x, 1e-4f);
}

TEST_F(CameraBrainTest, TheNoticeComesOnceAFrameAfterTheCameraMoved) {
  engine::VirtualCamera& b = MakeVirtual("B", {10, 0, 0}, 60);
  brain->defaultBlend = {CameraBlendStyle::Cut, 0};
  std::vector<float> seen;
  // The position is read inside the notice, which is what proves the order. If the notice came
  // before the move, the list would be 0, 10 instead of 10, 20. The cut set above lets the first
  // step land on B at once.
  engine::CameraRigModule::Of(world.Engine()).EventCameraUpdated.Add([&] { seen.push_back(Shown().x); });
  world.Step();
  b.GetTransform().SetPosition({20, 0, 0});
  world.Step();
  EXPECT_EQ(seen, (std::vector<float>{10, 20}));
  // The third notice has to come from the rig, as the brain is off by then.
  brain->SetEnabled(false);
  world.Step();
  EXPECT_EQ(seen.size(), 3u) << "the notice comes also when no brain moves a camera";
}

}  // namespace
