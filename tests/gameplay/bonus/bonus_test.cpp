// Bonus drops on the shipped game: which kills drop a pickup, a pickup's life (untouchable at first,
// collected once however many rounds hit it in a step, shrinking away when left), and the sum of
// the collected bonuses on the player's aircraft.

#include <gtest/gtest.h>

#include "common/util/settings.h"
#include "engine/content/content.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/bonus/battle_bonus_drop.h"
#include "gameplay/bonus/bonus.h"
#include "gameplay/bonus/character_bonuses.h"
#include "gameplay/data/bonus_data.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/game_settings.h"
#include "gameplay/flow/game_manager.h"
#include "support/level_boot.h"
#include "support/test_world.h"

namespace {

using Vantor::BattleMaster;
using Vantor::Bonus;
using Vantor::BonusData;
using Vantor::CharacterMaster;

class BonusTest : public ::testing::Test {
 protected:
  void Load(int displayLevel) {
    world = std::make_unique<vantor::test::GameWorld>(1, save.Path());
    ASSERT_TRUE(world->Booted());
    master = vantor::test::BootToLevel(*world, displayLevel);
    ASSERT_TRUE(master);
  }
  engine::Ref<BonusData> Data(const char* name) { return world->Engine().GetContent().Asset<BonusData>(name); }
  /// An enemy of the shipped kind `name`, shot down by the player.
  engine::Ref<CharacterMaster> Enemy(const char* name) {
    auto enemy = world->Engine().CreateObject("Enemy").AddComponent<CharacterMaster>();
    enemy->data = world->Engine().GetContent().Asset<Vantor::CharacterData>(name);
    enemy->GetTransform().SetPosition({0, 40, -60});
    return enemy;
  }
  /// A pickup of `name` made where a kill dropped it and initialised.
  engine::Ref<Bonus> Drop(const char* name) {
    engine::Ref<BonusData> data = Data(name);
    engine::SceneObject* original = world->Engine().GetContent().FindTemplate(data->reference.AssetGUID());
    EXPECT_NE(original, nullptr);
    engine::SceneObject& made = world->Engine().Instantiate(*original, {0, 40, -60}, engine::Quaternion(1, 0, 0, 0));
    engine::Ref<Bonus> bonus = made.GetComponent<Bonus>();
    bonus->Init(data);
    return bonus;
  }
  int Pickups() { return static_cast<int>(world->Engine().FindAll<Bonus>(true).size()); }

  vantor::test::TempDir save;
  std::unique_ptr<vantor::test::GameWorld> world;
  engine::Ref<BattleMaster> master;
};

struct DropCase {
  int interval;
  int displayLevel;
  int drops;  // of nine kills, with the drops beginning at level 2
};

class DropRuleTest : public BonusTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropRuleTest, EveryIntervalthKillDropsFromTheFirstLevelOfDrops) {
  Load(GetParam().displayLevel);
  auto settings = Settings::GetReference<Vantor::GameSettings>();
  settings->rewardDropInterval = GetParam().interval;
  settings->rewardDropMinLevel = 2;
  auto drop = world->Engine().FindFirst<Vantor::BattleBonusDrop>();
  ASSERT_TRUE(drop);
  for (int kill = 0; kill < 9; ++kill) {
    master->CallEventDropBonus(Enemy("Rammer"));
    world->Step(2);
  }
  EXPECT_EQ(drop->CurrentIndex(), 9);  // every kill counts, dropping or not
  EXPECT_EQ(Pickups(), GetParam().drops);
}

INSTANTIATE_TEST_SUITE_P(Intervals, DropRuleTest,
                         ::testing::Values(DropCase{3, 2, 3}, DropCase{3, 1, 0}, DropCase{0, 5, 0}, DropCase{1, 2, 9},
                                           DropCase{-1, 2, 9}));

TEST_F(BonusTest, APickupFacesThePlayerAndIsCollectedOnceEvenWhenTwoRoundsHitItInOneStep) {
  Load(2);
  engine::Ref<Bonus> bonus = Drop("FireRateBonus");
  auto collider = bonus->Owner().GetComponent<engine::BoxCollider>();
  int health = Data("FireRateBonus")->health;

  // Arriving: untouchable, hidden.
  world->StepSeconds(0.5);
  EXPECT_FALSE(collider->IsEnabled());
  EXPECT_FALSE(bonus->model->IsActiveSelf());
  bonus->Damage(health, {});
  EXPECT_EQ(bonus->Health(), health);
  world->StepSeconds(0.6);
  EXPECT_EQ(bonus->GetState(), Bonus::State::Live);
  EXPECT_TRUE(collider->IsEnabled());
  EXPECT_TRUE(bonus->model->IsActiveSelf());

  engine::Ref<CharacterMaster> player = master->player;
  int added = 0;
  player->EventAddBonus.Add([&](engine::Ref<BonusData>) { ++added; });
  bonus->Damage(health, {});
  bonus->Damage(health, {});  // the second round of the same step
  EXPECT_EQ(added, 1);
  EXPECT_EQ(bonus->GetState(), Bonus::State::Collected);
  EXPECT_FALSE(collider->IsEnabled());
  EXPECT_FALSE(bonus->model->IsActiveSelf());
  EXPECT_FLOAT_EQ(player->bonusValue.shootInterval, Data("FireRateBonus")->bonusValue.shootInterval);
  world->StepSeconds(1.1);
  EXPECT_FALSE(bonus);
}

TEST_F(BonusTest, APickupLeftAloneShrinksAwayAtTheEndOfItsLife) {
  Load(2);
  engine::Ref<Bonus> bonus = Drop("CoolantBonus");
  float life = Data("CoolantBonus")->lifeTime;
  world->StepSeconds(1 + life - 0.1);
  EXPECT_EQ(bonus->GetState(), Bonus::State::Live);
  world->StepSeconds(0.2);
  EXPECT_EQ(bonus->GetState(), Bonus::State::Vanishing);
  bonus->Damage(1000, {});  // too late to be collected
  EXPECT_EQ(bonus->GetState(), Bonus::State::Vanishing);
  world->StepSeconds(0.4);
  EXPECT_FALSE(bonus);
  EXPECT_FLOAT_EQ(master->player->bonusValue.shootInterval, 0);
}

TEST_F(BonusTest, CollectedBonusesAddUpAndASecondOneInTheSameMomentIsIgnored) {
  Load(2);
  engine::Ref<CharacterMaster> player = master->player;
  auto bonuses = player->GetComponent<Vantor::CharacterBonuses>();
  ASSERT_TRUE(bonuses);
  engine::Ref<BonusData> fire = Data("FireRateBonus");
  engine::Ref<BonusData> cool = Data("CoolantBonus");
  player->CallEventAddBonus(fire);
  player->CallEventAddBonus(cool);  // same game time: logged and ignored
  EXPECT_EQ(bonuses->Bonuses().size(), 1u);
  EXPECT_FLOAT_EQ(player->bonusValue.shootInterval, fire->bonusValue.shootInterval);
  world->Step();
  player->CallEventAddBonus(cool);
  EXPECT_EQ(bonuses->Bonuses().size(), 2u);
  EXPECT_FLOAT_EQ(player->bonusValue.shootInterval, fire->bonusValue.shootInterval + cool->bonusValue.shootInterval);
  EXPECT_FLOAT_EQ(player->bonusValue.growingSpeed, fire->bonusValue.growingSpeed + cool->bonusValue.growingSpeed);

  // A long battle's worth of pickups: the sums stop short of taking the whole interval and heat,
  // or the gun would fire at every frame and never heat up.
  for (int i = 0; i < 8; ++i) {
    world->Step();
    player->CallEventAddBonus(fire);
    player->CallEventAddBonus(cool);
    world->Step();
    player->CallEventAddBonus(cool);
  }
  EXPECT_FLOAT_EQ(player->bonusValue.shootInterval, Vantor::CharacterBonuses::kMaxBonusFraction);
  EXPECT_FLOAT_EQ(player->bonusValue.growingSpeed, Vantor::CharacterBonuses::kMaxBonusFraction);
  EXPECT_EQ(bonuses->Bonuses().size(), 18u);

  // A revive brings a new aircraft, which starts with none.
  Vantor::GameManager::Instance()->CallEventPlayerRevive();
  world->Step(2);
  ASSERT_TRUE(master->player);
  EXPECT_FLOAT_EQ(master->player->bonusValue.shootInterval, 0);
}

}  // namespace
