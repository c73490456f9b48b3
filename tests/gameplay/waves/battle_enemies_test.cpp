// The air battle's waves on the first air battle's scene and the shipped enemies: the next wave
// comes only once no enemy is left and none is on its way; the win follows the last wave after the
// win delay of game time; between waves the slow motion dips and holds on real time, and a pause
// meanwhile keeps the game stopped; a destroyed enemy pays its reward whether it was shot down or
// crashed into the player, and only a shot-down one counts for medals and bonus drops.

#include "gameplay/waves/battle_enemies.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "gameplay/aircraft/character_body_part.h"
#include "gameplay/battle/air_battle_world.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/data/level_data.h"

namespace {

using Vantor::BattleEnemies;
using Vantor::CharacterBodyPart;
using Vantor::CharacterData;
using Vantor::CharacterMaster;

using Vantor::LevelData;
using Vantor::SpawnWave;
using Vantor::SpawnWaveItem;

/// The first level's waves replaced by `waves` (enemies by their shipped names).
std::function<void(engine::Engine&)> Waves(std::vector<std::vector<std::tuple<const char*, int, float>>> waves,
                                           float slowMotion = 0) {
  return [waves, slowMotion](engine::Engine& e) {
    engine::Ref<LevelData> level = e.GetContent().Asset<LevelData>("Level1");
    ASSERT_TRUE(level);
    level->waves.clear();
    for (const auto& items : waves) {
      SpawnWave wave;
      wave.slowMotionDuration = slowMotion;
      EnemySideEnum side = EnemySideEnum::Left;
      for (const auto& [name, count, delay] : items) {
        SpawnWaveItem item;
        item.enemy = e.GetContent().Asset<CharacterData>(name);
        item.side = side;
        item.count = count;
        item.spawnDelay = delay;
        wave.items.push_back(item);
        side = side == EnemySideEnum::Left ? EnemySideEnum::Right : EnemySideEnum::Left;
      }
      level->waves.push_back(wave);
    }
  };
}

class BattleEnemiesTest : public ::testing::Test {
 protected:
  void Start(const std::function<void(engine::Engine&)>& waves) {
    w = std::make_unique<vantor::test::AirBattleWorld>(60, "Level_Air_1", 1, waves);
    ASSERT_TRUE(w->master);
    spawner = w->Engine().FindFirst<BattleEnemies>();
    ASSERT_TRUE(spawner);
    player = w->SpawnPlayer();
    ASSERT_TRUE(player);
    w->Game().EventLevelComplete.Add([this](bool win) { results.push_back(win); });
    w->Game().EventMoneyChange.Add([this](int64_t money) { paid += money; });
    w->master->EventEnemyDestroyed.Add([this] { ++medalKills; });
    w->master->EventDropBonus.Add([this](engine::Ref<CharacterMaster>) { ++drops; });
    w->Game().CallEventStartLevel();
  }
  /// Steps until `count` enemies fly (at most `seconds`).
  bool WaitForEnemies(size_t count, double seconds = 3) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (w->master->enemies.size() >= count && spawner->SpawnQueueCount() == 0) return true;
      w->Step();
    }
    return w->master->enemies.size() >= count;
  }
  /// Shoots the enemy's body apart: a kill.
  static void ShootDown(CharacterMaster& enemy) {
    for (auto& part : enemy.GetComponentsInChildren<CharacterBodyPart>(true))
      if (part->damageType == Vantor::BodyPartDamageTypeEnum::Normal && part->bodyPart == Vantor::BodyPartEnum::Body)
        part->Damage(100000, part->GetTransform().Position());
  }

  std::unique_ptr<vantor::test::AirBattleWorld> w;
  engine::Ref<BattleEnemies> spawner;
  engine::Ref<CharacterMaster> player;
  std::vector<bool> results;
  int64_t paid = 0;
  int medalKills = 0;
  int drops = 0;
};

TEST_F(BattleEnemiesTest, TheNextWaveComesWhenNoneIsLeftAndNoneOnItsWayAndTheWinFollowsTheLast) {
  Start(Waves({{{"Rammer", 1, 0}, {"Rammer", 1, 2}}, {{"Gunner", 1, 0}}, {{"Rammer", 2, 0}}}));
  EXPECT_EQ(spawner->CurrentWave(), 0);
  ASSERT_TRUE(WaitForEnemies(1, 0.5));
  EXPECT_EQ(spawner->SpawnQueueCount(), 1);  // the second rammer waits for its delay

  // The first one down while the second is still on its way: no next wave.
  ShootDown(*w->master->enemies.front().enemy);
  w->StepSeconds(0.5);
  EXPECT_EQ(spawner->CurrentWave(), 0);
  ASSERT_TRUE(WaitForEnemies(1, 2.5)) << spawner->SpawnQueueCount() << " queued, " << w->master->enemies.size()
                                      << " flying, player destroyed " << player->isDestroyed();
  EXPECT_EQ(spawner->CurrentWave(), 0);
  ShootDown(*w->master->enemies.front().enemy);
  w->Step(2);
  EXPECT_EQ(spawner->CurrentWave(), 1);

  ASSERT_TRUE(WaitForEnemies(1));
  EXPECT_EQ(w->master->enemies.front().enemy->data->Name(), "Gunner");
  ShootDown(*w->master->enemies.front().enemy);
  w->Step(2);
  EXPECT_EQ(spawner->CurrentWave(), 2);
  ASSERT_TRUE(WaitForEnemies(2));
  ShootDown(*w->master->enemies[0].enemy);
  w->Step(2);
  EXPECT_EQ(spawner->CurrentWave(), 2);  // one of the last wave still flies
  ShootDown(*w->master->enemies.back().enemy);
  w->Step(2);

  // Past the last wave: the win, after the win delay of game time.
  float delay = w->Asset<Vantor::GameSettings>("GameSettings")->winViewDelay;
  EXPECT_EQ(spawner->CurrentWave(), 3);
  w->StepSeconds(delay - 0.2);
  EXPECT_TRUE(results.empty());
  w->StepSeconds(0.4);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(medalKills, 5);
}

TEST_F(BattleEnemiesTest, BetweenWavesTheSlowMotionHoldsOnRealTimeAndAPauseStillStopsTheGame) {
  Start(Waves({{{"Rammer", 1, 0}}, {{"Rammer", 1, 0}}}, 3));
  auto settings = w->Asset<Vantor::GameSettings>("GameSettings");
  ASSERT_TRUE(WaitForEnemies(1));
  ShootDown(*w->master->enemies.front().enemy);
  w->Step();
  // Down to the slow-motion scale within half a second of real time...
  for (int i = 0; i < 31; ++i) w->Step();
  EXPECT_NEAR(engine::Time::TimeScale(), settings->slowMotionTimeScale, 0.01f);
  // ...held there for the win delay of real time, although game time crawls meanwhile.
  float before = engine::Time::GameTime();
  w->StepSeconds(2);
  EXPECT_NEAR(engine::Time::TimeScale(), settings->slowMotionTimeScale, 0.01f);
  EXPECT_NEAR(engine::Time::GameTime() - before, 2 * settings->slowMotionTimeScale, 0.05f);
  EXPECT_EQ(spawner->CurrentWave(), 0);

  // A pause in the middle: the game stands still, whatever the slow motion asks for.
  engine::Time::SetPauseHold(true);
  w->StepSeconds(3);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  engine::Time::SetPauseHold(false);
  // The hold ended under the pause and the ramp back to 1 took a second of real time: play
  // resumes at the scale last asked for.
  EXPECT_NEAR(engine::Time::TimeScale(), 1.0f, 0.01f);
  w->Step(2);
  EXPECT_EQ(spawner->CurrentWave(), 1);
}

TEST_F(BattleEnemiesTest, EveryDestroyedEnemyPaysButOnlyAShotDownOneCountsForMedalsAndDrops) {
  Start(Waves({{{"Rammer", 2, 0}}, {{"Rammer", 1, 0}}}));
  ASSERT_TRUE(WaitForEnemies(2));
  engine::Ref<CharacterMaster> shot = w->master->enemies[0].enemy;
  engine::Ref<CharacterMaster> rammer = w->master->enemies[1].enemy;
  const int reward = shot->data->rewardMoney;
  ASSERT_GT(reward, 0);

  ShootDown(*shot);
  w->Step();
  EXPECT_EQ(paid, reward);
  EXPECT_EQ(medalKills, 1);
  EXPECT_EQ(drops, 1);

  // The other one rams the player once its colliders are armed.
  w->StepSeconds(1.1);
  const int health = player->health;
  bool rammed = false;
  for (int i = 0; i < 10 && !rammed; ++i) {
    rammer->GetTransform().SetPosition(player->GetTransform().Position());
    w->Step();
    rammed = rammer->isDestroyed();
  }
  ASSERT_TRUE(rammed) << "the rammer's trigger never met the player";
  EXPECT_FALSE(rammer->isKilled);
  EXPECT_EQ(player->health, health - rammer->data->damage);
  EXPECT_EQ(paid, 2 * reward);
  EXPECT_EQ(medalKills, 1);
  EXPECT_EQ(drops, 1);
  // It leaves its wave like any other: the next one comes.
  w->Step(2);
  EXPECT_EQ(spawner->CurrentWave(), 1);
}

}  // namespace
