// The framework's camera shake: counts, events and blends of shakes on one camera, the stop rules
// and the decay, the time scale, the view bent after the rig has placed the camera, the camera given
// back its own view and pose at every way out (end, cancel, blend-out, disable), and the current
// shaker: the one enabled last, until it is destroyed.

#include "core/framework/cameras/zarn_camera_shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "support/test_world.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Zarnhold::Cameras::ShakeType;
using Zarnhold::Cameras::ZarnCameraShake;
using Zarnhold::Cameras::ZarnCameraShakePreset;

bool MatrixNear(const engine::Matrix4& a, const engine::Matrix4& b, float tolerance) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(a[c][r] - b[c][r]) > tolerance) return false;
  return true;
}

class ZarnCameraShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& o = world.Make("Main Camera");
    o.SetTag("MainCamera");
    o.GetTransform().SetPosition({1, 2, 3});
    camera = o.AddComponent<engine::Camera>().Get();
    shaker = o.AddComponent<ZarnCameraShake>().Get();
    shaker->EventStartShaking.Add([this](ZarnCameraShake&) { events.push_back("start"); });
    shaker->EventEndShaking.Add([this](ZarnCameraShake&) { events.push_back("end"); });
    shaker->EventShakeOffset.Add([this](Vector3 p, Quaternion q) {
      offsets.push_back(p);
      turns.push_back(q);
    });
    world.Step();
  }
  /// A plain view: the transform's own.
  engine::Matrix4 OwnView() const {
    const engine::Transform& t = camera->GetTransform();
    return engine::TRS({0, 0, 0}, Quaternion(1, 0, 0, 0), {1, 1, -1}) * t.WorldToLocalMatrix();
  }
  int StepUntilStill(int limit = 600) {
    int frames = 0;
    while (shaker->IsShaking() && frames < limit) {
      world.Step();
      ++frames;
    }
    return frames;
  }

  vantor::test::TestWorld world;
  engine::Camera* camera = nullptr;
  ZarnCameraShake* shaker = nullptr;
  std::vector<std::string> events;
  std::vector<Vector3> offsets;
  std::vector<Quaternion> turns;
};

TEST_F(ZarnCameraShakeTest, TheShakerTakesItsOwnCameraAndIsCurrentWhileEnabled) {
  ASSERT_EQ(shaker->cameras.size(), 1u);
  EXPECT_EQ(shaker->cameras[0].Get(), camera);
  EXPECT_EQ(ZarnCameraShake::Current().Get(), shaker);

  engine::LogCapture log;
  engine::SceneObject& other = world.Make("Other");
  auto second = other.AddComponent<ZarnCameraShake>();
  EXPECT_EQ(second->cameras.size(), 1u) << "an object without a camera takes the main camera";
  EXPECT_EQ(ZarnCameraShake::Current().Get(), second.Get());
  EXPECT_EQ(ZarnCameraShake::GetComponents().size(), 2u);
  second->SetEnabled(false);
  EXPECT_EQ(ZarnCameraShake::Current().Get(), second.Get()) << "the shaker enabled last stays current";
  EXPECT_EQ(ZarnCameraShake::GetComponents().size(), 1u);
  second->Shake();  // a disabled shaker shakes nothing, and says nothing about it
  EXPECT_FALSE(second->IsShaking());
  shaker->SetEnabled(false);
  EXPECT_EQ(ZarnCameraShake::Current().Get(), second.Get());
  EXPECT_TRUE(ZarnCameraShake::GetComponents().empty());
  world.Engine().Destroy(&other);
  world.Step();
  EXPECT_FALSE(ZarnCameraShake::Current()) << "none once the current shaker is destroyed";
  shaker->SetEnabled(true);
  EXPECT_EQ(ZarnCameraShake::Current().Get(), shaker);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Routine couldn't be started"));

  camera->SetEnabled(false);
  auto lonely = world.Make("Lonely").AddComponent<ZarnCameraShake>();
  EXPECT_TRUE(lonely->cameras.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find the Cameras!"));
  lonely->Shake();  // with no cameras nothing starts
  EXPECT_FALSE(lonely->IsShaking());
}

TEST_F(ZarnCameraShakeTest, TwoShakesOnOneCameraBlendAndEndOnce) {
  shaker->Shake();
  world.Step(3);
  shaker->Shake();
  EXPECT_EQ(shaker->ShakeCount(*camera), 2);
  EXPECT_TRUE(shaker->IsShaking());
  world.Step();
  EXPECT_TRUE(camera->HasWorldToCameraOverride());
  int frames = StepUntilStill();
  EXPECT_LT(frames, 600);
  EXPECT_EQ(shaker->ShakeCount(*camera), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
  EXPECT_FALSE(camera->HasWorldToCameraOverride());
}

TEST_F(ZarnCameraShakeTest, ABlendOfTwoStatesIsTheMeanOffsetNegated) {
  shaker->shakeAmount = {1, 1, 1};
  shaker->rotationAmount = {0, 0, 0};
  shaker->distance = 0.2f;
  shaker->Shake();
  ASSERT_EQ(offsets.size(), 1u);
  // At its first step a shake stands at t = 0: only the cosine axis (y) is away from rest.
  EXPECT_NEAR(std::abs(offsets[0].y), 0.2f, 1e-5f);
  EXPECT_NEAR(offsets[0].x, 0, 1e-6f);
  shaker->distance = 0.6f;
  shaker->Shake();
  ASSERT_EQ(offsets.size(), 2u);
  // The blend is minus the mean of both states; the first is still where its first step left it,
  // at minus the offset it reported alone.
  float firstState = -offsets[0].y;
  float secondState = -2 * offsets[1].y - firstState;
  EXPECT_NEAR(std::abs(secondState), 0.6f, 1e-5f);
}

TEST_F(ZarnCameraShakeTest, ATinyDistanceEndsBeforeTheFirstStep) {
  shaker->distance = 0.0005f;
  shaker->Shake();
  EXPECT_TRUE(offsets.empty());
  EXPECT_EQ(shaker->ShakeCount(*camera), 0);
  EXPECT_FALSE(shaker->IsShaking());
  EXPECT_FALSE(camera->HasWorldToCameraOverride());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(ZarnCameraShakeTest, TwoCyclesLastTwoPeriodsOfGameTime) {
  shaker->numShakes = 2;
  shaker->speed = 50;
  shaker->decay = 0.2f;
  float start = engine::Time::GameTime();
  shaker->Shake();
  StepUntilStill();
  float lasted = engine::Time::GameTime() - start;
  float period = 2 * engine::kPi / 50;
  EXPECT_GE(lasted, 2 * period);
  EXPECT_LE(lasted, 2 * period + 3.0f / 60);  // up to a frame per cycle, and the frame that ends it
}

TEST_F(ZarnCameraShakeTest, DecayIsClampedBetweenNoneAndAll) {
  struct Case {
    float decay;
    Vector3 rotationAmount;
    float secondCycleShare;  // of the first cycle's largest offset
    int cycles;              // how many cycles it runs
  };
  const Case cases[] = {
      {-0.5f, {0, 0, 0}, 1.0f, 3},  // negative: nothing is lost
      {0.25f, {0, 0, 0}, 0.75f, 3},
      {4.0f, {0, 0, 0}, 0.0f, 3},   // above 1 acts as 1: nothing moves after the first cycle
      {4.0f, {1, 1, 1}, 0.0f, 1},   // ... and with a rotation the shake stops once its strength is 0
  };
  constexpr int kCycleFrames = 61;  // a cycle of one second ends at the first frame past it
  for (const Case& c : cases) {
    offsets.clear();
    shaker->numShakes = 3;
    shaker->decay = c.decay;
    shaker->distance = 0.3f;
    shaker->shakeAmount = {1, 1, 1};
    shaker->rotationAmount = c.rotationAmount;
    shaker->speed = 2 * engine::kPi * 0.99f;  // just under a cycle a second: no frame lands on its end
    shaker->Shake();
    int frames = StepUntilStill();
    EXPECT_NEAR(frames, c.cycles * kCycleFrames, 3) << c.decay;
    auto peak = [&](int cycle) {
      float m = 0;
      // Away from the steps where one cycle hands over to the next.
      for (size_t i = static_cast<size_t>(cycle * kCycleFrames + 2);
           i < std::min(offsets.size(), static_cast<size_t>((cycle + 1) * kCycleFrames - 2)); ++i)
        m = std::max(m, engine::Magnitude(offsets[i]));
      return m;
    };
    EXPECT_NEAR(peak(0), 0.3f * std::sqrt(2.0f), 0.01f) << c.decay;
    if (c.cycles > 1) EXPECT_NEAR(peak(1) / peak(0), c.secondCycleShare, 0.01f) << c.decay;
  }
}

TEST_F(ZarnCameraShakeTest, APresetTakesEffectAndItsTimeScaleRuleHalvesTheOffsetsAtHalfSpeed) {
  ZarnCameraShakePreset slow;
  slow.distance = 0.4f;
  slow.rotationAmount = {0, 0, 0};
  slow.rumble = true;
  slow.motorId = 2;
  slow.motorForce = 0.5f;
  slow.motorDuration = 0.1f;
  std::vector<int32_t> rumbles;
  shaker->EventRumble.Add([&](int32_t motor, float, float) { rumbles.push_back(motor); });
  struct Case {
    bool ignoreTimeScale;
    float timeScale;
    float expected;
  };
  for (Case c : {Case{false, 1, 0.4f}, Case{false, 0.5f, 0.2f}, Case{true, 0.5f, 0.4f}}) {
    engine::Time::SetTimeScale(c.timeScale);
    offsets.clear();
    slow.ignoreTimeScale = c.ignoreTimeScale;
    shaker->Shake(slow);
    ASSERT_FALSE(offsets.empty());
    EXPECT_NEAR(std::abs(offsets[0].y), c.expected, 1e-5f) << c.ignoreTimeScale << " at " << c.timeScale;
    EXPECT_EQ(shaker->multiplyByTimeScale, !c.ignoreTimeScale);
    shaker->CancelShake();
  }
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(shaker->distance, 0.4f) << "the preset's values stay for later shakes";
  EXPECT_EQ(rumbles, (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(ZarnCameraShakeTest, PresetsAreFoundByExactNameAndAnUnknownOneWarns) {
  ZarnCameraShakePreset small;
  small.distance = 0.05f;
  shaker->presets = {engine::Ref<ZarnCameraShakePreset>(), &small};
  engine::LogCapture log;
  shaker->Shake("middleShakePreset");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find `middleShakePreset` preset!"));
  EXPECT_FALSE(shaker->IsShaking());
  EXPECT_TRUE(offsets.empty());
  shaker->presets = {};
}

TEST_F(ZarnCameraShakeTest, TheViewIsBentAfterTheRigHasPlacedTheCamera) {
  // The rig moves the camera every frame; the shake must ride on this frame's placement.
  camera->Owner().AddComponent<engine::CameraBrain>();
  engine::SceneObject& v = world.Make("Moving");
  v.AddComponent<engine::VirtualCamera>();
  world.Step();
  shaker->Shake();
  for (int i = 0; i < 4; ++i) {
    v.GetTransform().SetPosition({static_cast<float>(i) * 5, 0, 0});
    world.Step();
    ASSERT_TRUE(camera->HasWorldToCameraOverride());
    const engine::Transform& t = camera->GetTransform();
    EXPECT_NEAR(t.Position().x, static_cast<float>(i) * 5, 1e-4f);
    engine::Matrix4 expected =
        engine::TRS(offsets.back(), glm::normalize(turns.back()), {1, 1, -1}) * t.WorldToLocalMatrix();
    EXPECT_TRUE(MatrixNear(camera->WorldToCameraMatrix(), expected, 1e-4f)) << i;
  }
  StepUntilStill();
  EXPECT_FALSE(camera->HasWorldToCameraOverride());
}

TEST_F(ZarnCameraShakeTest, TransformShakesGoBackToTheRestPoseAtEveryWayOut) {
  engine::SceneObject& mount = world.Make("Mount");
  mount.GetTransform().SetPosition({5, 0, 0});
  camera->GetTransform().SetParent(&mount.GetTransform(), false);
  const Vector3 rest{0, 1, -2};
  const Quaternion restTurn = engine::Euler(10, 0, 0);
  camera->GetTransform().SetLocalPosition(rest);
  camera->GetTransform().SetLocalRotation(restTurn);
  shaker->shakeType = ShakeType::LocalPosition;
  shaker->distance = 0.3f;
  enum Way { End, Cancel, BlendOut, Disable };
  for (Way way : {End, Cancel, BlendOut, Disable}) {
    shaker->Shake();
    world.Step(3);
    EXPECT_GT(engine::Distance(camera->GetTransform().LocalPosition(), rest), 1e-3f) << way;
    EXPECT_LT(engine::Distance(camera->GetTransform().LocalPosition(), rest), 0.6f) << "it shakes about its rest pose";
    switch (way) {
      case End: StepUntilStill(); break;
      case Cancel: shaker->CancelShake(); break;
      case BlendOut:
        shaker->CancelShake(0.2f);
        world.Step(3);
        EXPECT_TRUE(shaker->IsCancelling());
        StepUntilStill();
        break;
      case Disable: shaker->SetEnabled(false); break;
    }
    world.Step();
    EXPECT_FALSE(shaker->IsShaking()) << way;
    EXPECT_LT(engine::Distance(camera->GetTransform().LocalPosition(), rest), 1e-5f) << way;
    EXPECT_LT(engine::Angle(camera->GetTransform().LocalRotation(), restTurn), 0.01f) << way;
    EXPECT_FALSE(camera->HasWorldToCameraOverride()) << way;
    shaker->SetEnabled(true);
  }
}

TEST_F(ZarnCameraShakeTest, CancellingEndsTheViewAtOnceOrEasesItBack) {
  shaker->numShakes = 20;
  shaker->Shake();
  world.Step(2);
  ASSERT_TRUE(camera->HasWorldToCameraOverride());
  events.clear();
  shaker->CancelShake();
  EXPECT_FALSE(shaker->IsShaking());
  EXPECT_FALSE(camera->HasWorldToCameraOverride());
  EXPECT_EQ(shaker->ShakeCount(*camera), 0);
  EXPECT_TRUE(events.empty()) << "an immediate cancel raises nothing";

  shaker->Shake();
  world.Step(2);
  shaker->CancelShake(0.5f);
  shaker->CancelShake(0.5f);  // ignored while one is running
  shaker->CancelShake();
  EXPECT_TRUE(shaker->IsCancelling());
  // The bent view eases back: its distance from the plain view shrinks to nothing.
  auto bend = [&] {
    engine::Matrix4 d = camera->WorldToCameraMatrix() - OwnView();
    float s = 0;
    for (int c = 0; c < 4; ++c) s += glm::dot(d[c], d[c]);
    return std::sqrt(s);
  };
  world.Step();
  float early = bend();
  world.StepSeconds(0.3);
  float late = bend();
  EXPECT_LT(late, early);
  world.StepSeconds(0.3);
  EXPECT_FALSE(shaker->IsCancelling());
  EXPECT_FALSE(shaker->IsShaking());
  EXPECT_FALSE(camera->HasWorldToCameraOverride());

  // A shake asked for during a blend-out waits a frame, then runs.
  shaker->Shake();
  world.Step();
  shaker->CancelShake(0.2f);
  offsets.clear();
  shaker->Shake();
  EXPECT_TRUE(offsets.empty());
  world.Step();
  EXPECT_FALSE(offsets.empty());
}

TEST_F(ZarnCameraShakeTest, ShakeAllReachesEveryEnabledShakerAndKeepsTheCallback) {
  auto second = world.Make("Second").AddComponent<ZarnCameraShake>();
  int ended = 0;
  ZarnCameraShake::ShakeAll([&](ZarnCameraShake&) { ++ended; });
  EXPECT_TRUE(shaker->IsShaking());
  EXPECT_TRUE(second->IsShaking());
  StepUntilStill();
  world.Step(60);
  EXPECT_EQ(ended, 2);
  ZarnCameraShake::ShakeAll();
  world.Step(120);
  EXPECT_EQ(ended, 4) << "the callback stays subscribed";
  ZarnCameraShake::CancelAllShakes();
  EXPECT_FALSE(shaker->IsShaking());
}

}  // namespace
