// An armed enemy's gun on its shipped template and data, in the first air battle: nothing before
// it has halted (canAttack); then a first shot after the attack delay, shots at the attack interval
// until the drawn burst length has passed, a drawn pause, and the next burst; every projectile
// reaches the player's aircraft and hurts it; the gun falls silent when the level is over.

#include "gameplay/enemy/character_enemy_weapon.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/time.h"
#include "gameplay/battle/air_battle_world.h"
#include "gameplay/data/enemy_weapon_data.h"
#include "gameplay/enemy/enemy_bullet.h"

namespace {

using Vantor::CharacterEnemyWeapon;
using Vantor::CharacterMaster;
using Vantor::EnemyBullet;
using Vantor::EnemyWeaponData;

TEST(CharacterEnemyWeaponTest, FiresInBurstsOnceHaltedAndHurtsThePlayerUntilTheLevelIsOver) {
  vantor::test::AirBattleWorld w;
  ASSERT_TRUE(w.master);
  engine::Ref<CharacterMaster> player = w.SpawnPlayer();
  ASSERT_TRUE(player);
  engine::Ref<EnemyWeaponData> gun = w.Asset<EnemyWeaponData>("GunnerGun");
  ASSERT_TRUE(gun);
  // The worked example: a 1 s delay, a shot each 0.5 s, bursts of 2.2 s, pauses of 1 s.
  gun->attackDelay = 1;
  gun->attackInterval = 0.5f;
  gun->attackCooldownInterval = {2.2f, 2.2f};
  gun->attackCooldownDuration = {1, 1};

  engine::Ref<CharacterMaster> enemy =
      w.MakeEnemy("Gunner", player->GetTransform().Position() - player->GetTransform().Forward() * 80.0f);
  ASSERT_TRUE(enemy);
  engine::Ref<CharacterEnemyWeapon> weapon = enemy->GetComponent<CharacterEnemyWeapon>();
  ASSERT_TRUE(weapon);
  // It stays behind the player, as a halted gunner does.
  auto follow = [&] {
    enemy->GetTransform().SetPosition(player->GetTransform().Position() - player->GetTransform().Forward() * 80.0f);
  };

  std::set<const EnemyBullet*> flying;
  // Records the game time (from `start`) of every projectile that left the gun in `seconds`.
  auto watch = [&](double seconds, float start) {
    std::vector<float> at;
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      follow();
      w.Step();
      std::set<const EnemyBullet*> now;
      for (auto& b : w.Engine().FindAll<EnemyBullet>())
        if (b->IsFired()) now.insert(b.Get());
      for (const EnemyBullet* b : now)
        if (!flying.count(b)) at.push_back(engine::Time::GameTime() - start);
      flying = now;
    }
    return at;
  };

  EXPECT_TRUE(watch(2, 0).empty());
  EXPECT_FALSE(weapon->IsAttacking());  // not halted yet

  const int health = player->health;
  enemy->canAttack = true;
  w.Step();
  ASSERT_TRUE(weapon->IsAttacking());
  const float start = weapon->FirstAttackTime();
  std::vector<float> at = watch(5.2, start);
  // 1, 1.5, 2, 2.5 (past the 2.2 s burst: the pause), then 3.5 + 0.5 and on.
  const std::vector<float> expected = {1, 1.5f, 2, 2.5f, 4, 4.5f, 5};
  ASSERT_EQ(at.size(), expected.size());
  for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], expected[i], 0.1f) << "shot " << i;

  w.StepSeconds(2);  // the last ones arrive
  const int hits = health - player->health;
  EXPECT_GT(hits, 0);
  EXPECT_EQ(hits % gun->damage, 0);

  // Once the level is over, nothing more is fired.
  w.Game().CallEventLevelComplete(false);
  at = watch(3, 0);
  EXPECT_TRUE(at.empty());
}

}  // namespace
