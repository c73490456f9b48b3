// The launcher's homing missile on its shipped data, model and pool, in the first air battle: it
// picks the nearest enemy at any distance and turns onto it until it strikes; a revive takes every
// missile in flight back silently; and the player's weapon button swaps the launcher in, fires one
// volley and swaps the gun back.

#include "gameplay/weapons/bullet_auto_aim.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "gameplay/battle/air_battle_world.h"
#include "gameplay/weapons/character_attack_missile.h"

namespace {

using Vantor::BulletAutoAim;
using Vantor::CharacterMaster;
using Vantor::Weapon;
using Vantor::WeaponData;

std::vector<engine::Ref<BulletAutoAim>> Flying(vantor::test::AirBattleWorld& w) {
  std::vector<engine::Ref<BulletAutoAim>> out;
  for (auto& m : w.Engine().FindAll<BulletAutoAim>())
    if (m->IsFired()) out.push_back(m);
  return out;
}

class BulletAutoAimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.master);
    player = w.SpawnPlayer();
    ASSERT_TRUE(player);
    launcher = w.Asset<WeaponData>("TailLauncher");
    ASSERT_TRUE(launcher);
  }
  engine::Ref<CharacterMaster> Enemy(const char* name, engine::Vector3 at) {
    engine::Ref<CharacterMaster> enemy = w.MakeEnemy(name, at);
    if (enemy) w.master->enemies.emplace_back(enemy, engine::Ref<engine::BezierPath>());
    return enemy;
  }

  vantor::test::AirBattleWorld w;
  engine::Ref<CharacterMaster> player;
  engine::Ref<WeaponData> launcher;
};

TEST_F(BulletAutoAimTest, AMissileTurnsOntoTheNearestEnemyAtAnyDistanceAndStrikesIt) {
  const engine::Vector3 from(0, 400, 0);
  launcher->attackDistance = 150;  // an air battle's choice ignores it
  // Off to the side of where the launcher points, and farther than its attack distance.
  engine::Ref<CharacterMaster> near = Enemy("Rammer", from + engine::Vector3(250, 0, 0));
  engine::Ref<CharacterMaster> far = Enemy("Rammer", from + engine::Vector3(0, 0, 400));
  ASSERT_TRUE(near && far);
  engine::Ref<Weapon> weapon = w.MakeWeapon(launcher, player, from, {0, 0, 1});
  ASSERT_TRUE(weapon);
  weapon->Shoot();
  w.StepSeconds(launcher->attackDelay + 0.1f);
  auto missiles = Flying(w);
  ASSERT_EQ(missiles.size(), weapon->barrels.size());
  for (auto& m : missiles) EXPECT_EQ(m->Enemy().Get(), static_cast<Vantor::ITarget*>(near.Get()));

  // Each turns by at most its rotation speed per physics step: a right-angle turn takes a while.
  w.StepSeconds(0.1);
  for (auto& m : missiles) {
    float angle = engine::Angle(m->GetTransform().Forward(), engine::Vector3(1, 0, 0));
    EXPECT_GT(angle, 45.0f);
    EXPECT_LT(angle, 89.0f);
  }
  for (int i = 0; i < 20 * 60 && !near->isDestroyed(); ++i) w.Step();
  EXPECT_TRUE(near->isDestroyed());
  EXPECT_TRUE(near->isKilled);
  EXPECT_FALSE(far->isDestroyed());
  w.Step(2);
  EXPECT_TRUE(Flying(w).empty());  // both struck and went back to the pool
}

TEST_F(BulletAutoAimTest, ARevivePutsEveryMissileInFlightAwaySilently) {
  ASSERT_TRUE(Enemy("Rammer", {0, 400, 2000}));
  engine::Ref<Weapon> weapon = w.MakeWeapon(launcher, player, {0, 400, 0}, {0, 0, 1});
  weapon->Shoot();
  w.StepSeconds(launcher->attackDelay + 0.1f);
  ASSERT_FALSE(Flying(w).empty());
  w.Game().CallEventPlayerRevive();
  w.Step();
  EXPECT_TRUE(Flying(w).empty());
}

TEST_F(BulletAutoAimTest, TheWeaponButtonSwapsTheLauncherInFiresOneVolleyAndSwapsTheGunBack) {
  w.Game().CallEventStartLevel();
  w.StepSeconds(1.2);  // the start gun is loaded and the mount shown
  ASSERT_TRUE(player->weapon);
  engine::Ref<WeaponData> gun = player->weaponData;
  ASSERT_TRUE(gun);
  EXPECT_FALSE(gun->IsMissile());
  int volleys = w.Game().launcherShootsCount();

  player->GetComponent<Vantor::CharacterAttackMissile>()->AttackWithMissile();
  w.Step();
  EXPECT_EQ(player->weaponData.Get(), launcher.Get());
  EXPECT_TRUE(player->isWeaponChanging);  // the drum turns
  // The drum's turn, the launcher's delay, twice that before the swap back, the drum again.
  w.StepSeconds(0.35 + launcher->attackDelay + 0.1);
  EXPECT_EQ(w.Game().launcherShootsCount(), volleys + 1);
  w.StepSeconds(2 * launcher->attackDelay + 0.5);
  EXPECT_EQ(player->weaponData.Get(), gun.Get());
  EXPECT_FALSE(player->isWeaponChanging);
  ASSERT_TRUE(player->weapon);
  EXPECT_EQ(player->weapon->Data().Get(), gun.Get());
  EXPECT_TRUE(player->weapon->IsActive());
  w.StepSeconds(2);
  EXPECT_EQ(w.Game().launcherShootsCount(), volleys + 1);  // one volley a press
}

}  // namespace
