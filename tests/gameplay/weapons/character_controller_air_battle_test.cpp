// Aiming the gunner's gun on the shipped fighter in the first air battle: a drag before the level
// runs moves nothing; once it runs, dragging right turns the gun to the right of the gunner's view
// and dragging up raises it, within the gun's limits; the camera turns with the gun.

#include "gameplay/weapons/character_controller_air_battle.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "gameplay/battle/air_battle_world.h"
#include "gameplay/camera/camera_controller.h"

namespace {

using Vantor::CharacterControllerAirBattle;
using Vantor::CharacterMaster;

TEST(CharacterControllerAirBattleTest, DraggingRightAimsRightAndDraggingUpAimsUpWithinTheLimits) {
  vantor::test::AirBattleWorld w;
  ASSERT_TRUE(w.master);
  engine::Ref<CharacterMaster> player = w.SpawnPlayer();
  ASSERT_TRUE(player);
  auto aiming = player->GetComponent<CharacterControllerAirBattle>();
  ASSERT_TRUE(aiming);
  w.Game().CallEventStartLevel();
  w.Engine().FindFirst<Vantor::CameraController>()->SwitchCamera(Vantor::VirtualCameraName::Game);
  w.StepSeconds(1.2);
  ASSERT_TRUE(player->weapon);
  auto gunForward = [&] { return player->weapon->GetTransform().Forward(); };
  const engine::Transform& body = player->GetTransform();

  // At rest the gun looks straight aft.
  EXPECT_GT(glm::dot(gunForward(), -body.Forward()), 0.99f);
  engine::Vector3 rest = gunForward();
  // The gunner faces aft: the right of the view is the aircraft's left.
  engine::Vector3 viewRight = -body.Right();

  aiming->MoveWeapon(20, 0);
  EXPECT_GT(glm::dot(gunForward() - rest, viewRight), 0.2f) << "right";
  aiming->MoveWeapon(-20, 15);
  EXPECT_GT(glm::dot(gunForward() - rest, body.Up()), 0.2f) << "up";
  // Far past the limits: held at them.
  // Far past the limits: held at them (the bore sits a little above the mount's pitch, so that
  // the rounds meet the aim).
  const engine::Vector2 limits = player->weaponData->verticalLimits;
  auto elevation = [&] {
    engine::Vector3 f = gunForward();
    float angle = engine::Angle(f, engine::ProjectOnPlane(f, body.Up()));
    return glm::dot(f, body.Up()) < 0 ? -angle : angle;
  };
  aiming->MoveWeapon(0, 1000);
  EXPECT_FLOAT_EQ(aiming->RotationX(), limits.y);
  EXPECT_NEAR(elevation(), limits.y, 3);
  aiming->MoveWeapon(1000, -1000);
  EXPECT_FLOAT_EQ(aiming->RotationX(), limits.x);
  EXPECT_FLOAT_EQ(aiming->RotationY(), player->weaponData->horizontalLimits.y);
  EXPECT_NEAR(elevation(), limits.x, 3);

  // The gunner's view follows the gun round.
  w.StepSeconds(1);
  engine::Vector3 view = engine::Camera::Main()->GetTransform().Forward();
  EXPECT_GT(glm::dot(view, gunForward()), 0.9f);
}

TEST(CharacterControllerAirBattleTest, ADragBeforeTheLevelRunsMovesNothing) {
  vantor::test::AirBattleWorld w;
  ASSERT_TRUE(w.master);
  engine::Ref<CharacterMaster> player = w.SpawnPlayer();
  ASSERT_TRUE(player);
  auto aiming = player->GetComponent<CharacterControllerAirBattle>();
  engine::Transform* mount = player->weaponSlots.at(0).weaponRotatorH.Get();
  engine::Quaternion before = mount->LocalRotation();
  aiming->MoveWeapon(30, 30);
  EXPECT_NEAR(engine::Angle(mount->LocalRotation(), before), 0, 1e-3f);
}

}  // namespace
