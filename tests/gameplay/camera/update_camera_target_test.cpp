// Targets from content: at creation each entry sets its state's follow and look-at targets through
// the injected camera controller, leaving alone what an entry does not set.

#include "gameplay/camera/update_camera_target.h"

#include <gtest/gtest.h>

#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/camera/virtual_camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/remote_virtual_camera.h"
#include "support/test_world.h"

namespace {

using Vantor::VirtualCameraName;

class UpdateCameraTargetTest : public ::testing::Test {
 protected:
  // The rig stays inactive while it is put together, so the controller starts up only at
  // SetActive(true), with its cameras already below it.
  void SetUp() override {
    engine::SceneObject& rig = world.Make("Rig");
    rig.SetActive(false);
    controller = rig.AddComponent<Vantor::CameraController>().Get();
    for (auto [name, state] : {std::pair{"Game", VirtualCameraName::Game}, std::pair{"Wait", VirtualCameraName::Wait}}) {
      engine::SceneObject& group = world.Make(name, &rig.GetTransform());
      engine::SceneObject& cam = world.Make(std::string(name) + "Camera", &group.GetTransform());
      auto v = cam.AddComponent<engine::VirtualCamera>();
      // Each group ties one state to one camera. Only Game and Wait get a group, which is why a
      // Battle entry finds no camera in the first test.
      auto remote = group.AddComponent<Vantor::RemoteVirtualCamera>();
      remote->cameraName = state;
      remote->cameras = {{v}};
    }
    {
      engine::LogCapture quiet;  // this rig has no main camera: the controller says so
      rig.SetActive(true);
    }
    // A fresh container for each test replaces the injector of the one before. It has to be set
    // before MakeTargets runs, because the component looks up its controller as it is created. The
    // registered pointer is the rig's own component, owned by the world.
    container = std::make_shared<Zarnhold::Inject::ZarnInjectContainer>();
    container->RegisterSingleton<Vantor::CameraController>(controller);
    Zarnhold::Inject::ZarnInject::SetInjector(container);
  }
  // Adds the component to an inactive object, fills its list and only then activates it. The
  // entries are applied once, at creation, so on an active object they would be applied while the
  // list is still empty.
  Vantor::UpdateCameraTarget& MakeTargets(std::vector<Vantor::CameraTarget> targets) {
    engine::SceneObject& o = world.Make("Portal");
    o.SetActive(false);
    auto u = o.AddComponent<Vantor::UpdateCameraTarget>();
    u->cameraTargets = std::move(targets);
    o.SetActive(true);
    return *u;
  }

  vantor::test::TestWorld world;
  Vantor::CameraController* controller = nullptr;
  std::shared_ptr<Zarnhold::Inject::ZarnInjectContainer> container;
};

TEST_F(UpdateCameraTargetTest, EachEntrySetsWhatItNamesAtCreation) {
  engine::Transform& player = world.Make("Player").GetTransform();
  engine::Transform& mark = world.Make("Mark").GetTransform();
  engine::Transform& old = world.Make("Old").GetTransform();
  auto wait = controller->GetVirtualCamera(VirtualCameraName::Wait);
  // Gives the Wait camera a look-at target beforehand. Starting from null, the last check could
  // not tell a target left alone from one cleared by the entry's empty field.
  wait->lookAt = &old;
  MakeTargets({{VirtualCameraName::Game, &player, &mark},
               {VirtualCameraName::Wait, &player, {}},
               {VirtualCameraName::Battle, &player, &mark}});  // no such state: nothing happens
  auto game = controller->GetVirtualCamera(VirtualCameraName::Game);
  EXPECT_EQ(game->follow.Get(), &player);
  EXPECT_EQ(game->lookAt.Get(), &mark);
  EXPECT_EQ(wait->follow.Get(), &player);
  EXPECT_EQ(wait->lookAt.Get(), &old) << "an entry without a look-at target leaves the old one";
}

TEST_F(UpdateCameraTargetTest, WithoutAControllerItSaysSoAndGoesOn) {
  // Takes out the controller that SetUp registered and puts a null one in its place, so the lookup
  // for this type yields no controller.
  container->UnRegister(typeid(Vantor::CameraController));
  container->RegisterSingleton<Vantor::CameraController>(static_cast<Vantor::CameraController*>(nullptr));
  engine::LogCapture log;
  // The error comes while MakeTargets activates the object, so the capture must already be open.
  // Returning from the call shows that the missing controller does not stop the creation.
  MakeTargets({{VirtualCameraName::Game, &world.Make("Player").GetTransform(), {}}});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no CameraController"));
}

}  // namespace
