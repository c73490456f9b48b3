// The camera states over the rig: which camera a switch turns on and which it turns off, the
// messages for a state without variants, targets by state, the brain's blend reported and cut
// short, and shakes by preset: their fade, their end, a switch or a new shake in the middle, and
// the cameras that cannot shake. The shipped rig is checked too: every state sees the aircraft as
// the game's views say, wherever the aircraft flies.

#include "gameplay/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "gameplay/camera/noise_shake_preset.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;
using Vantor::CameraController;
using Vantor::VirtualCameraName;

// The rig is built from uneven states, one for each path the tests take. Wait has one camera with
// noise. Game has two variants, and its second has no noise. CutScene has a camera but no noise
// component, Bombing is a group with no cameras, GameOver is split over two groups, and Battle has
// no group at all. Wait stands at x = 0 and Game at x = 10, so a blend between them can be read
// from the x position alone. Changing a name, position or preset value here changes numbers
// asserted below.
constexpr const char* kRig = R"(
assets:
  - type: engine::NoiseProfile
    name: TestNoise
    positionAmplitude: [0.1, 0.1, 0.1]
    rotationAmplitude: [1, 1, 1]
  - type: Vantor::NoiseShakePreset
    name: TestMiddle
    presetName: MiddleShakePreset
    noiseProfile: TestNoise
    duration: 1
    amplitude: 0.5
    frequency: 10
  - type: Vantor::NoiseShakePreset
    name: TestFlash
    presetName: Flash
    noiseProfile: TestNoise
    duration: 0
    amplitude: 0.8
    frequency: 4
template:
  name: Rig
  components:
    - type: Vantor::CameraController
      mainCamera: $main
      shakePresets: [TestMiddle, TestFlash]
  children:
    - name: Main Camera
      id: main
      tag: MainCamera
      components:
        - type: engine::Camera
        - type: engine::CameraBrain
          defaultBlend: {style: Linear, time: 1}
    - name: Wait
      components:
        - type: Vantor::RemoteVirtualCamera
          cameraName: Wait
          cameras: [{virtualCamera: $wait}]
      children:
        - name: WaitCamera
          id: wait
          position: [0, 0, -10]
          components:
            - type: engine::VirtualCamera
            - type: engine::CameraNoise
    - name: Game
      components:
        - type: Vantor::RemoteVirtualCamera
          cameraName: Game
          cameras: [{virtualCamera: $game}, {virtualCamera: $gameB}]
      children:
        - name: GameCamera
          id: game
          position: [10, 0, 0]
          components:
            - type: engine::VirtualCamera
            - type: engine::CameraNoise
        - name: GameCameraB
          id: gameB
          components:
            - type: engine::VirtualCamera
    - name: CutScene
      components:
        - type: Vantor::RemoteVirtualCamera
          cameraName: CutScene
          cameras: [{virtualCamera: $cut}]
      children:
        - name: CutSceneCamera
          id: cut
          components:
            - type: engine::VirtualCamera
    - name: Bombing
      components:
        - type: Vantor::RemoteVirtualCamera
          cameraName: Bombing
    - name: GameOverFirst
      components:
        - type: Vantor::RemoteVirtualCamera
          cameraName: GameOver
          cameras: [{virtualCamera: $overA}]
      children:
        - name: OverA
          id: overA
          components:
            - type: engine::VirtualCamera
    - name: GameOverSecond
      components:
        - type: Vantor::RemoteVirtualCamera
          cameraName: GameOver
          cameras: [{virtualCamera: $overB}]
      children:
        - name: OverB
          id: overB
          components:
            - type: engine::VirtualCamera
)";

// Each test gets a fresh world and its own instance of the rig. The world owns both the rig and
// the controller, so the raw pointers kept here are valid for as long as `world` is.
class CameraControllerTest : public ::testing::Test {
 protected:
  CameraControllerTest() : world(Content()) {}

  // Static because it runs in the constructor's initialiser list, before any member exists. The
  // directory is static too: it is made on the first call and outlives every world that was given
  // its path. Later calls write the same rig over itself.
  static std::filesystem::path Content() {
    static vantor::test::TempDir dir;
    dir.Write("templates/rig.yaml", kRig);
    return dir.Path();
  }
  void SetUp() override {
    // Checked before the template is looked up, so that a mistake in the YAML above shows as a
    // content failure and not as a missing rig. The template's name is its path without the
    // extension.
    ASSERT_TRUE(world.Engine().GetContent().Ok());
    engine::SceneObject* proto = world.Engine().GetContent().FindTemplate("templates/rig");
    ASSERT_TRUE(proto);
    rig = &world.Engine().Instantiate(*proto);
    controller = rig->GetComponent<CameraController>().Get();
    ASSERT_TRUE(controller);
    world.Step();
  }
  // `path` is relative to the rig's root, as in "Game/GameCamera". It must name an existing object
  // that carries the component, since the results are dereferenced unchecked.
  engine::VirtualCamera& Virtual(const std::string& path) {
    return *rig->GetTransform().Find(path)->Owner().GetComponent<engine::VirtualCamera>();
  }
  engine::CameraNoise& Noise(const std::string& path) {
    return *rig->GetTransform().Find(path)->Owner().GetComponent<engine::CameraNoise>();
  }
  // Lists the rig's cameras that are switched on, always in the order of the table below, so a
  // test can compare the result with a plain vector. It reads each camera object's own flag, not
  // that of its parents. A camera added to the rig must be added here too, or a switch that leaves
  // it on goes unnoticed.
  std::vector<std::string> ActiveCameras() {
    std::vector<std::string> out;
    for (const char* path : {"Wait/WaitCamera", "Game/GameCamera", "Game/GameCameraB", "CutScene/CutSceneCamera",
                             "GameOverFirst/OverA", "GameOverSecond/OverB"})
      if (rig->GetTransform().Find(path)->Owner().IsActiveSelf()) out.emplace_back(path);
    return out;
  }
  Vector3 Shown() { return controller->mainCamera->GetTransform().Position(); }

  vantor::test::TestWorld world;
  engine::SceneObject* rig = nullptr;
  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, ASwitchTurnsOnTheFirstVariantOfItsStateAndTurnsOffTheRest) {
  EXPECT_TRUE(ActiveCameras().empty()) << "every state camera starts off";
  EXPECT_EQ(controller->ActiveCamera(), VirtualCameraName::None);

  // Opened before the loop so that it gathers the errors of the whole sequence, which the count at
  // the end relies on.
  engine::LogCapture log;
  struct Case {
    VirtualCameraName name;
    std::vector<std::string> active;
    VirtualCameraName activeAfter;
  };
  // The rows are one sequence, not independent cases: each switch starts from what the row before
  // left. The Battle row expects Game as the state because Game was the last switch that found a
  // camera, and Game is then repeated to show that it comes back after every camera went off.
  // Reordering the rows changes the expected values.
  const Case cases[] = {
      {VirtualCameraName::Wait, {"Wait/WaitCamera"}, VirtualCameraName::Wait},
      {VirtualCameraName::Game, {"Game/GameCamera"}, VirtualCameraName::Game},
      // No group: every camera goes off, and the state stays.
      {VirtualCameraName::Battle, {}, VirtualCameraName::Game},
      {VirtualCameraName::Game, {"Game/GameCamera"}, VirtualCameraName::Game},
      // A group without variants: an error, every camera off, the state stays.
      {VirtualCameraName::Bombing, {}, VirtualCameraName::Game},
      // Two groups of one state: the last one's variant ends up chosen.
      {VirtualCameraName::GameOver, {"GameOverSecond/OverB"}, VirtualCameraName::GameOver},
  };
  for (const Case& c : cases) {
    controller->SwitchCamera(c.name);
    EXPECT_EQ(ActiveCameras(), c.active) << engine::Enums::NameOf(c.name);
    EXPECT_EQ(controller->ActiveCamera(), c.activeAfter) << engine::Enums::NameOf(c.name);
  }
  // One error for the whole sequence means that the Battle switch, which finds no group, logs
  // none. The single one belongs to Bombing, whose group exists but is empty.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find remote settings form camera Bombing remoteTestId = None"));
}

TEST_F(CameraControllerTest, TargetsAreSetOnTheFirstVariantOfTheFirstGroupOfEachState) {
  EXPECT_EQ(controller->GetVirtualCamera(VirtualCameraName::Game).Get(), &Virtual("Game/GameCamera"));
  // The lookup takes the first GameOver group, while a switch to GameOver ends on the second
  // group's camera, as the test above shows. Targets set by state therefore land on OverA and
  // leave OverB without any.
  EXPECT_EQ(controller->GetVirtualCamera(VirtualCameraName::GameOver).Get(), &Virtual("GameOverFirst/OverA"));
  EXPECT_FALSE(controller->GetVirtualCamera(VirtualCameraName::Battle));
  EXPECT_FALSE(controller->GetVirtualCamera(VirtualCameraName::Bombing));

  engine::Transform& aircraft = world.Make("Aircraft").GetTransform();
  engine::Transform& mark = world.Make("Mark").GetTransform();
  // Battle, which has no camera, stands in the middle on purpose: Game comes after it and must
  // still receive its target.
  controller->UpdateCameraFollow({VirtualCameraName::Wait, VirtualCameraName::Battle, VirtualCameraName::Game},
                                 &aircraft);
  controller->UpdateCameraLookAt(VirtualCameraName::GameOver, &mark);
  controller->UpdateCameraFollow(VirtualCameraName::Bombing, &aircraft);  // no camera: nothing happens
  EXPECT_EQ(Virtual("Wait/WaitCamera").follow.Get(), &aircraft);
  EXPECT_EQ(Virtual("Game/GameCamera").follow.Get(), &aircraft);
  EXPECT_FALSE(Virtual("Game/GameCameraB").follow);
  EXPECT_EQ(Virtual("GameOverFirst/OverA").lookAt.Get(), &mark);
  EXPECT_FALSE(Virtual("GameOverSecond/OverB").lookAt);
}

TEST_F(CameraControllerTest, TheBrainsBlendIsReportedAndCompletingItJumpsToTheNewState) {
  EXPECT_FALSE(controller->ActiveBlend());
  controller->SwitchCamera(VirtualCameraName::Wait);
  world.Step();
  EXPECT_FALSE(controller->ActiveBlend()) << "the first camera is taken as it is";
  controller->SwitchCamera(VirtualCameraName::Game);
  // A quarter of the way through the one-second linear blend, x should be near 2.5 on its way from
  // 0 to 10. The bounds of 1 and 9 only ask that the view is clearly between the two cameras.
  world.StepSeconds(0.25);
  auto blend = controller->ActiveBlend();
  ASSERT_TRUE(blend);
  EXPECT_EQ(blend->from.Get(), &Virtual("Wait/WaitCamera"));
  EXPECT_EQ(blend->to.Get(), &Virtual("Game/GameCamera"));
  EXPECT_GT(Shown().x, 1);
  EXPECT_LT(Shown().x, 9);
  // The blend is gone as soon as the call returns, but the main camera's position is read after
  // one more step. Had the blend merely gone on, x would still be far from 10 by then.
  controller->CompleteCurrentBlend();
  EXPECT_FALSE(controller->ActiveBlend());
  world.Step();
  EXPECT_NEAR(Shown().x, 10, 1e-4f);
}

TEST_F(CameraControllerTest, AShakeSetsTheGainsAndFadesTheAmplitudeInALine) {
  controller->SwitchCamera(VirtualCameraName::Game);
  engine::CameraNoise& noise = Noise("Game/GameCamera");
  controller->ShakeCamera("MiddleShakePreset");
  EXPECT_EQ(noise.profile.Get(), world.Engine().GetContent().Asset<engine::NoiseProfile>("TestNoise").Get());
  EXPECT_FLOAT_EQ(noise.amplitudeGain, 0.5f);
  EXPECT_FLOAT_EQ(noise.frequencyGain, 10);
  world.StepSeconds(0.5);
  EXPECT_NEAR(noise.amplitudeGain, 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(noise.frequencyGain, 10);
  world.StepSeconds(0.49);
  EXPECT_GT(noise.amplitudeGain, 0);
  EXPECT_FLOAT_EQ(noise.frequencyGain, 10);
  world.Step(2);
  EXPECT_FLOAT_EQ(noise.amplitudeGain, 0);
  EXPECT_FLOAT_EQ(noise.frequencyGain, 0);
}

// No step is taken after the shake, so the whole of it, end included, happens inside the call. The
// assigned profile shows that the preset was really applied, and the zero gains show that it has
// already ended; an untouched noise would have no profile and an amplitude gain of 1.
TEST_F(CameraControllerTest, AShakeOfNoDurationSetsTheGainsAndResetsThemAtOnce) {
  controller->SwitchCamera(VirtualCameraName::Wait);
  engine::CameraNoise& noise = Noise("Wait/WaitCamera");
  controller->ShakeCamera("Flash");
  EXPECT_EQ(noise.profile.Get(), world.Engine().GetContent().Asset<engine::NoiseProfile>("TestNoise").Get());
  EXPECT_FLOAT_EQ(noise.amplitudeGain, 0);
  EXPECT_FLOAT_EQ(noise.frequencyGain, 0);
}

TEST_F(CameraControllerTest, AnUnknownPresetIsAnErrorAndShakesNothing) {
  controller->SwitchCamera(VirtualCameraName::Wait);
  engine::CameraNoise& noise = Noise("Wait/WaitCamera");
  engine::LogCapture log;
  // Differs from the rig's preset name in the case of its first letter alone, so this also pins
  // the lookup as case-sensitive.
  controller->ShakeCamera("middleShakePreset");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ShakePreset middleShakePreset not found"));
  EXPECT_FALSE(noise.profile);
  // 1 is the gain the component has before any shake touches it.
  EXPECT_FLOAT_EQ(noise.amplitudeGain, 1);
}

TEST_F(CameraControllerTest, ASwitchDuringAShakeFadesTheOldNoiseAndTheEndStillsTheNewOne) {
  controller->SwitchCamera(VirtualCameraName::Game);
  engine::CameraNoise& game = Noise("Game/GameCamera");
  engine::CameraNoise& wait = Noise("Wait/WaitCamera");
  controller->ShakeCamera("MiddleShakePreset");
  world.StepSeconds(0.3);
  controller->SwitchCamera(VirtualCameraName::Wait);
  world.StepSeconds(0.3);
  // 0.6 s into the one-second fade: 0.5 * (1 - 0.6) = 0.2. The fade holds on to the noise it began
  // with, whichever camera is active.
  EXPECT_NEAR(game.amplitudeGain, 0.2f, 0.01f) << "the old camera's noise goes on fading";
  EXPECT_FLOAT_EQ(wait.amplitudeGain, 1) << "the new camera is not shaken";
  // Brings the total to 1.1 s, past the end of the shake. The closing reset goes to the camera
  // active at that moment, so Wait loses its gains without having been shaken. Game's amplitude
  // reaches zero through its own fade, and its frequency gain stays at 10.
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(game.amplitudeGain, 0);
  EXPECT_FLOAT_EQ(game.frequencyGain, 10) << "the end resets the camera switched to, not the shaken one";
  EXPECT_FLOAT_EQ(wait.amplitudeGain, 0);
  EXPECT_FLOAT_EQ(wait.frequencyGain, 0);
}

TEST_F(CameraControllerTest, ANewShakeOnAnotherCameraStillsTheOneItReplaces) {
  controller->SwitchCamera(VirtualCameraName::Game);
  engine::CameraNoise& game = Noise("Game/GameCamera");
  engine::CameraNoise& wait = Noise("Wait/WaitCamera");
  controller->ShakeCamera("MiddleShakePreset");
  world.StepSeconds(0.3);
  controller->SwitchCamera(VirtualCameraName::Wait);
  // At 0.3 s Game's amplitude is about 0.35. The new shake takes over from the running fade, so
  // nothing would lower that value any further; it has to be zeroed as the new shake starts, and
  // the check follows with no step between.
  controller->ShakeCamera("MiddleShakePreset");
  EXPECT_FLOAT_EQ(game.amplitudeGain, 0) << "left half-faded, it would tremble for good";
  EXPECT_FLOAT_EQ(wait.amplitudeGain, 0.5f);
  world.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(wait.amplitudeGain, 0);
  EXPECT_FLOAT_EQ(game.amplitudeGain, 0);
}

// Covers both ways of having no noise to shake: no camera chosen yet, and an active camera without
// the component. Neither counts as an error, unlike an unknown preset name.
TEST_F(CameraControllerTest, ACameraWithoutNoiseOrNoCameraYetShakesNothingAndResetsNothing) {
  engine::LogCapture log;
  controller->CameraReset();  // before any switch there is no noise to reset
  controller->ShakeCamera("MiddleShakePreset");
  controller->SwitchCamera(VirtualCameraName::CutScene);
  controller->ShakeCamera("MiddleShakePreset");
  controller->CameraReset();
  // Time for a fade to show itself, had one been started by mistake.
  world.StepSeconds(0.2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_FLOAT_EQ(Noise("Game/GameCamera").amplitudeGain, 1);
}

TEST_F(CameraControllerTest, TheTestShakePlaysThePresetAtItsIndex) {
  controller->SwitchCamera(VirtualCameraName::Game);
  controller->testPresetIndex = 0;
  controller->TestShakeCamera();
  EXPECT_FLOAT_EQ(Noise("Game/GameCamera").amplitudeGain, 0.5f);
  // Capturing starts after the valid shake, so the count covers the bad index alone. The rig lists
  // two presets, which puts 7 past the end: that must be reported, not read.
  engine::LogCapture log;
  controller->testPresetIndex = 7;
  controller->TestShakeCamera();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// ---- the shipped rig ----

class ShippedCameraRigTest : public ::testing::Test {
 protected:
  // The same set-up on the shipped content and camera rig, with a bare object standing in for the
  // aircraft, since the views depend on its transform only.
  void SetUp() override {
    ASSERT_TRUE(world.Engine().GetContent().Ok());
    engine::SceneObject* proto = world.Engine().GetContent().FindTemplate("templates/camera/camera_rig");
    ASSERT_TRUE(proto);
    rig = &world.Engine().Instantiate(*proto);
    controller = rig->GetComponent<CameraController>().Get();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->mainCamera);
    ASSERT_EQ(engine::Camera::Main().Get(), controller->mainCamera.Get()) << "the renderer finds it as the main camera";
    aircraft = &world.Make("Aircraft").GetTransform();
    world.Step();
  }
  // Brings the view to rest in `name`. The first step lets the brain take up the switch before its
  // blend is cut short; the measurements that follow would otherwise be of a view somewhere
  // between two states.
  void Show(VirtualCameraName name) {
    controller->SwitchCamera(name);
    world.Step();
    controller->CompleteCurrentBlend();
    world.Step(30);  // long enough for any damping to settle
  }

  vantor::test::TestWorld world{vantor::test::ShippedContent()};
  engine::SceneObject* rig = nullptr;
  CameraController* controller = nullptr;
  engine::Transform* aircraft = nullptr;
};

TEST_F(ShippedCameraRigTest, EveryStateSeesTheAircraftAsTheGameViewsSayWhereverItFlies) {
  enum class View { Outside, GunnerAft, BellyForwardDown };
  struct Case {
    VirtualCameraName name;
    View view;
  };
  const Case cases[] = {
      {VirtualCameraName::Wait, View::Outside},          {VirtualCameraName::Game, View::GunnerAft},
      {VirtualCameraName::Shoot, View::GunnerAft},       {VirtualCameraName::Bombing, View::BellyForwardDown},
      {VirtualCameraName::BombingShoot, View::BellyForwardDown}, {VirtualCameraName::BombingWait, View::Outside},
      {VirtualCameraName::GameOver, View::Outside},      {VirtualCameraName::CutScene, View::Outside},
  };
  struct Flight {
    Vector3 position;
    Vector3 euler;
    bool targets;  // the spawn has set follow and look-at targets
  };
  // The order matters: targets once set stay on the cameras, so the flight without them has to
  // come first. It checks the rig's own placement around an aircraft at the origin. The second
  // flight repeats that place with targets, and the third moves and turns the aircraft, so a
  // camera that ignored its target would lose it.
  const Flight flights[] = {{{0, 0, 0}, {0, 0, 0}, false}, {{0, 0, 0}, {0, 0, 0}, true}, {{120, 40, 900}, {0, 35, 0}, true}};
  engine::Camera& camera = *controller->mainCamera;
  for (const Flight& flight : flights) {
    aircraft->SetPosition(flight.position);
    aircraft->SetEulerAnglesWorld(flight.euler);
    if (flight.targets) {
      for (const Case& c : cases) {
        controller->UpdateCameraFollow(c.name, aircraft);
        // Only the outside views are given something to look at. The views from on board get their
        // place from the follow target and are checked for direction below.
        if (c.view == View::Outside) controller->UpdateCameraLookAt(c.name, aircraft);
      }
    }
    for (const Case& c : cases) {
      Show(c.name);
      std::string what = engine::Enums::NameOf(c.name) + " at " + std::to_string(flight.position.z);
      EXPECT_EQ(controller->ActiveCamera(), c.name) << what;
      const engine::Transform& t = camera.GetTransform();
      // Position and direction are taken into the aircraft's own frame, where z runs forward and y
      // up. The same limits then hold for every flight, including the one turned by 35 degrees.
      Vector3 local = aircraft->InverseTransformPoint(t.Position());
      Vector3 forward = aircraft->InverseTransformDirection(t.Forward());
      switch (c.view) {
        case View::Outside: {
          // Viewport x and y run from 0 to 1 across the picture, and z is the distance in front of
          // the camera. The lower limit on z thus also rules out an aircraft behind the camera,
          // whose x and y could still look right.
          Vector3 seen = camera.WorldToViewportPoint(aircraft->Position());
          EXPECT_GT(seen.z, 8) << what << ": far enough to see the whole aircraft";
          EXPECT_GT(seen.x, 0.3f) << what;
          EXPECT_LT(seen.x, 0.7f) << what;
          EXPECT_GT(seen.y, 0.45f) << what << ": above the menu's buttons";
          EXPECT_LT(seen.y, 0.8f) << what;
          break;
        }
        case View::GunnerAft:
          EXPECT_LT(engine::Magnitude(local), 2.5f) << what << ": on the aircraft";
          EXPECT_GT(local.y, 0.8f) << what << ": above the fuselage";
          // Within about 18 degrees of straight aft, as the cosine of 18 degrees is about 0.95.
          EXPECT_LT(forward.z, -0.95f) << what << ": facing aft";
          break;
        case View::BellyForwardDown:
          EXPECT_LT(engine::Magnitude(local), 2.5f) << what << ": on the aircraft";
          EXPECT_LT(local.y, -0.3f) << what << ": under the fuselage";
          // Together the two limits hold the view between about 24 degrees (sine 0.4) and 53
          // degrees (cosine 0.6) below the horizontal.
          EXPECT_GT(forward.z, 0.6f) << what << ": facing forward";
          EXPECT_LT(forward.y, -0.4f) << what << ": and down";
          break;
      }
    }
  }
}

TEST_F(ShippedCameraRigTest, TheFeedbackPresetsExistForBothShakers) {
  for (const char* name : {"SmallShakePreset", "MiddleShakePreset", "BigShakePreset"}) {
    bool found = false;
    // The list may hold empty references; the test for `preset` comes first so that they are
    // passed over and not dereferenced.
    for (const auto& preset : controller->shakePresets) found |= preset && preset->presetName == name;
    EXPECT_TRUE(found) << name;
  }
  controller->SwitchCamera(VirtualCameraName::Game);
  controller->ShakeCamera("MiddleShakePreset");
  world.Step();
  // Still above zero after a frame, so the shipped preset has a real duration, and the shipped
  // Game camera carries the noise component a shake needs.
  EXPECT_GT(controller->GetVirtualCamera(VirtualCameraName::Game)->GetComponent<engine::CameraNoise>()->amplitudeGain, 0);
}

}  // namespace
