// The player's gun on its shipped models and data, in the first air battle: its rounds meet an
// enemy aircraft that closes in from behind or flies away, at any frame rate; a volley that takes
// the heat to 0.9 asks for the overheat hint, one that takes it to 0.98 fires nothing and the gun
// then cools down fully, linearly, before it fires again; a launcher fires only when asked and
// counts its volleys.

#include "gameplay/weapons/weapon.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/achievements/tutorial_master.h"
#include "gameplay/aircraft/character_body_part.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/bullet_auto_aim.h"
#include "support/test_world.h"
#include "gameplay/battle/air_battle_world.h"

namespace {

using Vantor::CharacterBodyPart;
using Vantor::CharacterMaster;
using Vantor::Weapon;
using Vantor::WeaponData;

/// Moves its object at a fixed velocity each frame, as an aircraft on its path is moved: by its
/// transform, in the frame's update.
class Glide : public engine::Component {
 public:
  static void Describe(engine::Fields<Glide>&) {}
  engine::Vector3 velocity{0, 0, 0};

 protected:
  void Update() override {
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + velocity * engine::Time::DeltaTime());
  }
};

int DamageTaken(CharacterMaster& aircraft) {
  int taken = 0;
  for (auto& part : aircraft.GetComponentsInChildren<CharacterBodyPart>(true)) taken += part->MaxHealth() - part->Health();
  return taken;
}

struct Approach {
  int fps;
  float enemySpeed;  ///< along the line of fire: below 0 closing in, above 0 flying away
};

class RoundsMeetMovingEnemies : public ::testing::TestWithParam<Approach> {};

TEST_P(RoundsMeetMovingEnemies, EveryRoundOfAVolleyHits) {
  const Approach a = GetParam();
  vantor::test::AirBattleWorld w(a.fps);
  ASSERT_TRUE(w.master);
  engine::Ref<CharacterMaster> player = w.SpawnPlayer();
  ASSERT_TRUE(player);
  engine::Ref<WeaponData> gun = w.Asset<WeaponData>("TailGunLight");
  ASSERT_TRUE(gun);
  // Tough enough to take every round without coming apart, so that every hit is counted.
  w.Asset<Vantor::CharacterData>("Gunner")->health = 100000;

  const engine::Vector3 muzzle(0, 300, 0);
  // Far enough that a closing enemy is still ahead of the gun at the last volley, and near enough
  // that a round catches a receding one within its flight time.
  engine::Ref<CharacterMaster> enemy =
      w.MakeEnemy("Gunner", muzzle + engine::Vector3(0, 0, 260), {0, 0, a.enemySpeed < 0 ? -1.0f : 1.0f});
  ASSERT_TRUE(enemy);
  enemy->Owner().AddComponent<Glide>()->velocity = engine::Vector3(0, 0, a.enemySpeed);
  engine::Ref<Weapon> weapon = w.MakeWeapon(gun, player, muzzle);
  ASSERT_TRUE(weapon);
  w.Step(2);

  const int volleys = 12;
  const int framesBetween = static_cast<int>(0.25f * static_cast<float>(w.Fps()));
  for (int i = 0; i < volleys; ++i) {
    weapon->Shoot();
    w.Step(framesBetween);
  }
  w.StepSeconds(2.2);
  EXPECT_EQ(DamageTaken(*enemy), volleys * gun->damage)
      << a.fps << " fps, enemy at " << a.enemySpeed << " units a second";
  EXPECT_FALSE(enemy->isDestroyed());
}

std::string ApproachName(const ::testing::TestParamInfo<Approach>& info) {
  return std::to_string(info.param.fps) + "fps" +
         (info.param.enemySpeed < 0 ? "Closing" : info.param.enemySpeed > 1 ? "FlyingAway" : "Still");
}

INSTANTIATE_TEST_SUITE_P(AtEveryFrameRate, RoundsMeetMovingEnemies,
                         ::testing::Values(Approach{60, 0.001f}, Approach{30, -60}, Approach{60, -60}, Approach{144, -60},
                                           Approach{30, 45}, Approach{60, 45}, Approach{144, 45}),
                         ApproachName);

class WeaponHeatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.master);
    player = w.SpawnPlayer();
    ASSERT_TRUE(player);
    // The boot scene's tutorial master, which the weapons ask for their hints.
    tutorials = Zarnhold::Inject::ZarnInject::Locator()->Resolve<Vantor::TutorialMaster>();
    tutorials->EventTryStartTutorial.Add([this](std::string name) { asked.push_back(name); });
    gun = w.Asset<WeaponData>("TailGunLight");
    ASSERT_TRUE(gun);
    gun->coolingSpeed = 0;  // heat moves by volleys alone
    gun->coolingDuration = 1;
    gun->shootInterval = 0.1f;
  }
  /// Volleys fired so far: each takes one round per barrel from the pool.
  int RoundsOut() {
    int out = 0;
    for (auto& round : w.Engine().FindAll<Vantor::Bullet>()) out += round->Owner().IsActiveInHierarchy() ? 1 : 0;
    return out;
  }

  vantor::test::AirBattleWorld w;
  engine::Ref<CharacterMaster> player;
  engine::Ref<Vantor::TutorialMaster> tutorials;
  engine::Ref<WeaponData> gun;
  std::vector<std::string> asked;
};

TEST_F(WeaponHeatTest, HeatAtNinetyHundredthsAsksForTheHintAndAtNinetyEightNothingFires) {
  struct Case {
    float growth;
    int volleys;
    int roundsFired;
    int hints;
    bool overheated;
  };
  // Two volleys of 0.45 reach exactly 0.9: the second fires and asks; a third overheats.
  // Two volleys of 0.49 reach exactly 0.98: the second fires nothing.
  for (Case c : {Case{0.45f, 2, 2, 1, false}, Case{0.45f, 3, 2, 2, true}, Case{0.49f, 2, 1, 1, true},
                 Case{0.2f, 4, 4, 0, false}}) {
    gun->heatGrowingSpeed = c.growth;
    asked.clear();
    for (auto& round : w.Engine().FindAll<Vantor::Bullet>()) round->Owner().SetActive(false);
    engine::Ref<Weapon> weapon = w.MakeWeapon(gun, player, {0, 500, 0}, {0, 1, 0});
    ASSERT_TRUE(weapon);
    for (int i = 0; i < c.volleys; ++i) {
      weapon->Shoot();
      w.StepSeconds(0.12);  // past the shot interval
    }
    EXPECT_EQ(RoundsOut(), c.roundsFired) << "growth " << c.growth << ", " << c.volleys << " volleys";
    EXPECT_EQ(static_cast<int>(asked.size()), c.hints) << "growth " << c.growth << ", " << c.volleys << " volleys";
    for (const std::string& name : asked) EXPECT_EQ(name, "Overheat");
    EXPECT_EQ(weapon->Overheated(), c.overheated) << "growth " << c.growth;
    engine::Destroy(&weapon->Owner());
    w.Step();
  }
}

TEST_F(WeaponHeatTest, AnOverheatedGunCoolsLinearlyToNothingBeforeItFiresAgain) {
  gun->heatGrowingSpeed = 0.5f;
  gun->coolingDuration = 2;
  engine::Ref<Weapon> weapon = w.MakeWeapon(gun, player, {0, 500, 0}, {0, 1, 0});
  ASSERT_TRUE(weapon);
  weapon->Shoot();
  w.StepSeconds(0.12);
  weapon->Shoot();  // 1.0: overheated
  w.Step();
  ASSERT_TRUE(weapon->Overheated());
  int fired = RoundsOut();

  w.StepSeconds(0.5);
  EXPECT_NEAR(weapon->AccumulatedHeat(), 0.75f, 0.03f);
  weapon->Shoot();  // refused while it cools
  w.StepSeconds(0.5);
  EXPECT_NEAR(weapon->AccumulatedHeat(), 0.5f, 0.03f);
  EXPECT_EQ(RoundsOut(), fired);
  EXPECT_TRUE(weapon->Overheated());

  w.StepSeconds(1.1);
  EXPECT_FALSE(weapon->Overheated());
  EXPECT_FLOAT_EQ(weapon->AccumulatedHeat(), 0.0f);
  weapon->Shoot();
  w.Step(3);
  EXPECT_EQ(RoundsOut(), fired + 1);
  EXPECT_NEAR(weapon->AccumulatedHeat(), 0.5f, 1e-4f);
}

TEST_F(WeaponHeatTest, ALauncherFiresOnlyWhenAskedAndCountsItsVolleys) {
  engine::Ref<WeaponData> launcher = w.Asset<WeaponData>("TailLauncher");
  ASSERT_TRUE(launcher);
  engine::Ref<Weapon> weapon = w.MakeWeapon(launcher, player, {0, 500, 0}, {0, 1, 0});
  ASSERT_TRUE(weapon);
  EXPECT_FALSE(weapon->IsActive());
  int before = w.Game().launcherShootsCount();
  w.StepSeconds(1);
  EXPECT_EQ(w.Game().launcherShootsCount(), before);
  weapon->Shoot();
  w.StepSeconds(launcher->attackDelay + 0.2f);
  EXPECT_EQ(w.Game().launcherShootsCount(), before + 1);
  int flying = 0;
  for (auto& missile : w.Engine().FindAll<Vantor::BulletAutoAim>()) flying += missile->Owner().IsActiveInHierarchy();
  EXPECT_EQ(flying, static_cast<int>(weapon->barrels.size()));
}

}  // namespace

namespace {

TEST(WeaponAimTest, TheGunFiresByItselfWhileTheAimIsOnAnEnemyAndTheCameraFollowsAfterAMoment) {
  vantor::test::AirBattleWorld w;
  ASSERT_TRUE(w.master);
  engine::Ref<CharacterMaster> player = w.SpawnPlayer();
  ASSERT_TRUE(player);
  auto cameras = w.Engine().FindFirst<Vantor::CameraController>();
  ASSERT_TRUE(cameras);
  w.Game().CallEventStartLevel();
  cameras->SwitchCamera(Vantor::VirtualCameraName::Game);
  w.StepSeconds(1.2);
  player->CallEventStopMove();  // everything holds still: the sweep of moving bodies is tried above
  w.StepSeconds(1);
  ASSERT_TRUE(player->weapon);
  Weapon& gun = *player->weapon;
  EXPECT_FALSE(gun.IsShooting());

  w.Asset<Vantor::CharacterData>("Gunner")->health = 100000;
  const engine::Transform& view = engine::Camera::Main()->GetTransform();
  engine::Ref<CharacterMaster> enemy = w.MakeEnemy("Gunner", view.Position() + view.Forward() * 90.0f, -view.Forward());
  ASSERT_TRUE(enemy);
  w.Step(2);
  EXPECT_TRUE(gun.IsShooting());
  const float delay = w.Asset<Vantor::GameSettings>("GameSettings")->shootCameraSwitchDelay;
  w.StepSeconds(delay * 0.6);
  EXPECT_EQ(cameras->ActiveCamera(), Vantor::VirtualCameraName::Game);  // not yet
  w.StepSeconds(delay * 0.6);
  EXPECT_EQ(cameras->ActiveCamera(), Vantor::VirtualCameraName::Shoot);
  w.StepSeconds(1);
  EXPECT_GT(DamageTaken(*enemy), 0);

  // The aim off it: the gun stops and, a moment later, the view widens again.
  enemy->GetTransform().SetPosition(view.Position() + view.Up() * 500.0f);
  w.Step(2);
  EXPECT_FALSE(gun.IsShooting());
  w.StepSeconds(delay + 0.1);
  EXPECT_EQ(cameras->ActiveCamera(), Vantor::VirtualCameraName::Game);
}

}  // namespace
