// The player's health in the first air battle: the side a hit comes from is the gun's side, and
// the gunner faces aft, so what lies off the aircraft's right wing is on the gunner's left; and
// the hits of enemy projectiles wear the health down to a loss of the level.

#include "gameplay/aircraft/character_health.h"

#include <gtest/gtest.h>

#include "gameplay/battle/air_battle_world.h"

namespace {

using Vantor::CharacterHealth;
using Vantor::CharacterMaster;

TEST(CharacterHealthTest, TheSideOfAHitIsTheGunnersWhoFacesAft) {
  vantor::test::AirBattleWorld w;
  ASSERT_TRUE(w.master);
  engine::Ref<CharacterMaster> player = w.SpawnPlayer();
  ASSERT_TRUE(player);
  w.Game().CallEventStartLevel();
  w.StepSeconds(1.2);
  ASSERT_TRUE(player->weapon);
  engine::Ref<CharacterHealth> health = player->GetComponent<CharacterHealth>();
  ASSERT_TRUE(health);

  engine::SceneObject& attacker = w.Engine().CreateObject("Attacker");
  const engine::Transform& body = player->GetTransform();
  attacker.GetTransform().SetPosition(body.Position() + body.Right() * 40.0f - body.Forward() * 60.0f);
  EXPECT_TRUE(health->IsObjectOnLeftSide(attacker.GetTransform()));
  attacker.GetTransform().SetPosition(body.Position() - body.Right() * 40.0f - body.Forward() * 60.0f);
  EXPECT_FALSE(health->IsObjectOnLeftSide(attacker.GetTransform()));

  // Hits wear the health down; the last one loses the level, once.
  std::vector<bool> results;
  w.Game().EventLevelComplete.Add([&](bool win) { results.push_back(win); });
  const int start = player->health;
  ASSERT_GT(start, 0);
  player->CallEventDamage(start - 1, engine::Ref<engine::Transform>(attacker.GetTransform()));
  EXPECT_EQ(player->health, 1);
  EXPECT_FALSE(player->isDestroyed());
  player->CallEventDamage(5, {});
  EXPECT_EQ(player->health, 0);
  EXPECT_TRUE(player->isDestroyed());
  EXPECT_TRUE(player->isKilled);
  player->CallEventDamage(5, {});  // after the loss nothing changes
  EXPECT_EQ(player->health, 0);
  EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
