// The bombing run on the shipped game: ground targets placed along the player's path by distance
// (also past the path's end, where it loops), the run ending once near the last target, the three
// destruction styles of the shipped targets, chain explosions, turrets that lose their target, the
// belly gun's rounds meeting its sight, and a HUD without a wave counter.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "engine/content/content.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/ground_target_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/enemy/enemy_bullet.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/ground/battle_ground_targets.h"
#include "gameplay/ground/ground_target_damage.h"
#include "gameplay/ground/ground_target_destroy.h"
#include "gameplay/ground/ground_target_master.h"
#include "gameplay/ground/ground_target_weapon.h"
#include "gameplay/weapons/weapon.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "support/level_boot.h"
#include "support/test_world.h"

namespace {

using Vantor::BattleGroundTargets;
using Vantor::BattleMaster;
using Vantor::CharacterMaster;
using Vantor::GameManager;
using Vantor::GroundTargetMaster;

class BombingRunTest : public ::testing::Test {
 protected:
  /// Boots the game at level 3 (the first bombing run) and loads its scene; `edit` changes the
  /// level's data before the game prepares the level as the menu comes up: the aircraft is made and
  /// the first targets are placed.
  void Begin(const std::function<void(Vantor::LevelData&)>& edit = {}) {
    world = std::make_unique<vantor::test::GameWorld>(1, save.Path());
    ASSERT_TRUE(world->Booted());
    master = vantor::test::BootToLevel(*world, 3, edit, [](BattleMaster& m) {
      auto g = m.GetComponent<BattleGroundTargets>();
      return g && (g->InitialTargetsCount() > 0 || g->IsAllTargetsSpawned());
    });
    ASSERT_TRUE(master);
    ASSERT_TRUE(master->levelData()->IsBombing());
    ground = master->GetComponent<BattleGroundTargets>();
    player = master->player;
    StepUntilArrived();
  }
  /// No targets of the level's own: the test places its own.
  static void NoGroups(Vantor::LevelData& level) { level.groundTargets.clear(); }

  Vantor::LevelData& Level() { return *master->levelData(); }
  engine::Vector3 PathPoint(float d) { return master->playerPath->GetPointAtDistance(d, engine::EndOfPathInstruction::Loop); }
  /// A group of `count` targets from `references` (template addresses).
  static Vantor::GroundTargetItem Group(int count, std::vector<std::string> references) {
    Vantor::GroundTargetItem item;
    item.spawnCount = count;
    for (auto& r : references) item.references.emplace_back(r);
    return item;
  }
  void StepUntilArrived() {
    for (int i = 0; i < 30 && ground->TargetsSpawned() < ground->InitialTargetsCount(); ++i) world->Step();
    ASSERT_EQ(ground->TargetsSpawned(), ground->InitialTargetsCount());
  }
  /// Places the aircraft `d` metres along its path and holds it there.
  void HoldPlayerAt(float d) {
    player->CallEventStopMove();
    player->distanceTravelled = d;
    player->GetTransform().SetPositionAndRotation(PathPoint(d), master->playerPath->GetRotationAtDistance(d));
  }
  /// A shipped ground-target template placed in the level at `position`, initialised by its start.
  engine::Ref<GroundTargetMaster> Place(const std::string& address, engine::Vector3 position) {
    engine::SceneObject* original = world->Engine().GetContent().FindTemplate(address);
    EXPECT_NE(original, nullptr) << address;
    if (!original) return {};
    engine::SceneObject& made = world->Engine().Instantiate(*original, position, engine::Quaternion(1, 0, 0, 0));
    world->Step();
    return made.GetComponent<GroundTargetMaster>();
  }
  static void Shoot(const engine::Ref<GroundTargetMaster>& target, int damage) {
    target->bulletTarget->Damage(damage, target->GetTransform().Position());
  }

  vantor::test::TempDir save;
  std::unique_ptr<vantor::test::GameWorld> world;
  engine::Ref<BattleMaster> master;
  engine::Ref<BattleGroundTargets> ground;
  engine::Ref<CharacterMaster> player;
};

TEST_F(BombingRunTest, TargetsArePlacedAlongThePathByDistanceGroupAfterGroup) {
  // The menu's fill: at 150 and 250, hidden until play starts.
  Begin([](Vantor::LevelData& level) {
    level.groundTargets = {Group(3, {"templates/ground/bunker"}), Group(2, {"templates/ground/flak_gun"})};
    level.spawnDistanceIntervalRange = {100, 100};
    level.startDistance = 50;
    level.spawnDistance = 300;
  });
  ASSERT_EQ(ground->SpawnedTargets().size(), 2u);
  for (auto& t : ground->SpawnedTargets()) EXPECT_FALSE(t->IsActiveSelf());
  EXPECT_FLOAT_EQ(ground->LastSpawnDistance(), 250);

  ground->OnLevelStart();
  world->Step(2);
  EXPECT_TRUE(GameManager::Instance()->levelStarted());
  for (auto& t : ground->SpawnedTargets()) EXPECT_TRUE(t->IsActiveSelf());
  HoldPlayerAt(0);

  // The next one waits until the aircraft is past 50 m (50 + 300 > 250 + 100).
  world->Step(3);
  EXPECT_EQ(ground->SpawnedTargets().size(), 2u);
  for (float d : {51.0f, 151.0f, 251.0f, 351.0f}) {
    HoldPlayerAt(d);
    world->Step(3);
  }
  ASSERT_EQ(ground->SpawnedTargets().size(), 5u);
  EXPECT_TRUE(ground->IsAllTargetsSpawned());  // the request after the last group closes the run
  for (size_t i = 0; i < 5; ++i) {
    const engine::SceneObject& target = *ground->SpawnedTargets()[i];
    engine::Vector3 under = PathPoint(150.0f + 100.0f * static_cast<float>(i));
    engine::Vector3 at = target.GetTransform().Position();
    EXPECT_NEAR(at.x, under.x, 0.01f) << i;
    EXPECT_NEAR(at.z, under.z, 0.01f) << i;
    EXPECT_LT(at.y, 3.0f) << i;  // on the ground or the sea, not in the air
    EXPECT_EQ(target.Name().rfind(i < 3 ? "Bunker" : "FlakGun", 0), 0u) << target.Name();
  }
  // Their hit parts are the battle's ground targets, for the missiles.
  EXPECT_EQ(master->groundTargets.size(), 5u);
  // A later target pops up to its own full height.
  world->StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ground->SpawnedTargets()[4]->GetTransform().LocalScale().y, 1.0f);
}

TEST_F(BombingRunTest, AGroupLongerThanThePathGoesOnFromItsStartAndTheRunEndsOnceNearTheLastTarget) {
  Begin([&](Vantor::LevelData& level) {
    level.groundTargets = {Group(1000, {"templates/ground/cargo_ship"})};
    level.spawnDistanceIntervalRange = {100, 100};
    level.startDistance = 0;
    level.spawnDistance = 350;  // the first at 100, 200 and 300 m
  });
  float length = master->playerPath->Length();
  // The group runs 500 to 600 m past the path's end. Targets past the end stand where the path
  // starts again; those placed while the aircraft has not yet looped are far behind it and go at
  // once, the rest wait for it on its second lap.
  int count = static_cast<int>(length / 100) + 6;
  Level().groundTargets[0].spawnCount = count;
  HoldPlayerAt(0);
  ground->OnLevelStart();
  world->Step(2);

  std::vector<bool> results;
  GameManager::Instance()->EventLevelComplete.Add([&](bool win) { results.push_back(win); });
  // The aircraft flies on in 100 m hops, round the loop as well; one target comes per hop, and
  // the request that closes the run comes 250 m before the last target.
  float d = 0;
  for (; !ground->IsAllTargetsSpawned() && d < 3 * length; d += 100) {
    HoldPlayerAt(d);
    world->Step(3);
  }
  ASSERT_TRUE(ground->IsAllTargetsSpawned());
  EXPECT_FLOAT_EQ(ground->LastSpawnDistance(), 100.0f * static_cast<float>(count + 1));
  // Past the end the path loops: the target for length + x stands where x is.
  int pastTheEnd = 0;
  for (auto& t : ground->SpawnedTargets()) {
    engine::Vector3 at = t->GetTransform().Position();
    int matched = 0;
    for (int k = 1; k <= count; ++k) {
      engine::Vector3 under = PathPoint(std::fmod(100.0f * static_cast<float>(k), length));
      if (std::abs(at.x - under.x) < 0.05f && std::abs(at.z - under.z) < 0.05f) matched = k;
    }
    EXPECT_NE(matched, 0) << t->Name() << " at " << at.z;
    if (100.0f * static_cast<float>(matched) > length) ++pastTheEnd;
  }
  EXPECT_GE(pastTheEnd, 1);
  EXPECT_TRUE(results.empty());  // the aircraft is not yet near the last target

  // Within 200 m of the last one the run ends, once.
  HoldPlayerAt(100.0f * static_cast<float>(count) - 150);
  world->Step(5);
  EXPECT_EQ(results, std::vector<bool>{true});
  world->Step(5);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(BombingRunTest, WithEveryTargetGoneTheRunStillEndsWhereTheLastOneStood) {
  // The menu's fill places both, at 150 and 250, and its next request closes the run.
  Begin([](Vantor::LevelData& level) {
    level.groundTargets = {Group(2, {"templates/ground/bunker"})};
    level.spawnDistanceIntervalRange = {100, 100};
    level.startDistance = 50;
    level.spawnDistance = 500;
  });
  ASSERT_TRUE(ground->IsAllTargetsSpawned());
  HoldPlayerAt(0);
  ground->OnLevelStart();
  world->Step(2);
  HoldPlayerAt(0);
  std::vector<bool> results;
  GameManager::Instance()->EventLevelComplete.Add([&](bool win) { results.push_back(win); });
  world->Step(2);
  EXPECT_TRUE(results.empty());  // 250 m from the last target
  for (auto& t : ground->SpawnedTargets()) engine::Destroy(t.Get());
  world->Step(2);
  ASSERT_TRUE(ground->SpawnedTargets().empty());
  float closing = ground->LastSpawnDistance();
  HoldPlayerAt(closing - 210);
  world->Step(2);
  EXPECT_TRUE(results.empty());
  HoldPlayerAt(closing - 190);  // within 200 m of the point that closed the run
  world->Step(2);
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(BombingRunTest, FarBehindTargetsAreClearedAndThoseAheadStay) {
  Begin([](Vantor::LevelData& level) {
    level.groundTargets = {Group(2, {"templates/ground/bunker"})};
    level.spawnDistanceIntervalRange = {700, 700};
    level.startDistance = 0;
    level.spawnDistance = 1500;  // at 700 and 1400
  });
  HoldPlayerAt(0);
  ground->OnLevelStart();
  world->Step(2);
  HoldPlayerAt(700 + 700);  // the first is 700 m behind, the second right below
  world->Step(2);
  ASSERT_EQ(ground->SpawnedTargets().size(), 1u);
  EXPECT_NEAR(ground->SpawnedTargets()[0]->GetTransform().Position().z, PathPoint(1400).z, 0.01f);
}

/// The three ways a shipped target breaks up.
struct StyleCase {
  const char* address;
  Vantor::DestroyTypeEnum style;
};

class DestructionStyleTest : public BombingRunTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(DestructionStyleTest, AKillDestroysOncePaysOnceAndBreaksUpInItsStyle) {
  Begin(NoGroups);
  HoldPlayerAt(0);
  engine::Vector3 at = PathPoint(400);  // at sea, for the ships
  at.y = 0;
  engine::Ref<GroundTargetMaster> target = Place(GetParam().address, at);
  ASSERT_TRUE(target && target->data);
  auto destroy = target->GetComponent<Vantor::GroundTargetDestroy>();
  ASSERT_TRUE(destroy);
  ASSERT_EQ(destroy->destroyType, GetParam().style);
  int full = target->data->health;
  EXPECT_EQ(target->health(), full);
  EXPECT_EQ(target->maxHealth(), full);
  int destroyed = 0;
  target->EventDestroy.Add([&](engine::Vector3, float) { ++destroyed; });
  int money = GameManager::Instance()->levelMoney();

  Shoot(target, full - 1);
  EXPECT_EQ(target->health(), 1);
  EXPECT_EQ(destroyed, 0);
  Shoot(target, 30);  // past zero: health stops at 0
  Shoot(target, 30);  // a hit on the wreck changes nothing
  EXPECT_EQ(target->health(), 0);
  EXPECT_TRUE(target->isDestroyed());
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(GameManager::Instance()->levelMoney(), money + target->data->rewardMoney);
  EXPECT_FALSE(target->Owner().GetComponent<engine::Collider>()->IsEnabled());  // no more hits

  engine::Ref<engine::Transform> model = destroy->model;
  switch (GetParam().style) {
    case Vantor::DestroyTypeEnum::Shatters: {
      EXPECT_FALSE(model->Owner().IsActiveSelf());
      EXPECT_TRUE(destroy->shatters->Owner().IsActiveSelf());
      ASSERT_FALSE(destroy->Bodies().empty());
      std::vector<engine::Ref<engine::Rigidbody>> pieces = destroy->Bodies();
      world->StepSeconds(0.3);
      for (auto& piece : pieces) EXPECT_GT(engine::Magnitude(piece->Velocity()), 1.0f);  // thrown by the blast
      world->StepSeconds(3);
      for (auto& piece : pieces) EXPECT_FALSE(piece);  // cleared after 3 s
      EXPECT_TRUE(target);  // the target itself stays
      break;
    }
    case Vantor::DestroyTypeEnum::HideInWater: {
      world->StepSeconds(destroy->hideTween.duration * 0.5);
      EXPECT_LT(model->LocalPosition().y, -0.5f);  // going down
      EXPECT_TRUE(target);
      world->StepSeconds(destroy->hideTween.duration * 0.5 + 0.2);
      EXPECT_FALSE(target);  // sunk and gone
      break;
    }
    case Vantor::DestroyTypeEnum::SimpleExplode: {
      std::vector<engine::Ref<engine::Rigidbody>> parts = destroy->Bodies();
      ASSERT_FALSE(parts.empty());
      for (auto& part : parts) EXPECT_FALSE(part->IsKinematic());
      world->StepSeconds(0.3);
      for (auto& part : parts) EXPECT_GT(engine::Magnitude(part->Velocity()), 1.0f);
      world->StepSeconds(6);
      for (auto& part : parts) EXPECT_FALSE(part);  // cleared after 6 s
      EXPECT_TRUE(target);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedTargets, DestructionStyleTest,
                         ::testing::Values(StyleCase{"templates/ground/bunker", Vantor::DestroyTypeEnum::Shatters},
                                           StyleCase{"templates/ground/gunboat", Vantor::DestroyTypeEnum::HideInWater},
                                           StyleCase{"templates/ground/flak_gun", Vantor::DestroyTypeEnum::SimpleExplode}),
                         [](const auto& info) {
                           std::string name = info.param.address;
                           return name.substr(name.rfind('/') + 1);
                         });

TEST_F(BombingRunTest, AChainExplosionReachesItsNeighboursOnceAndStopsWhereNothingExplodes) {
  Begin(NoGroups);
  HoldPlayerAt(0);
  engine::Vector3 base = PathPoint(200);
  base.y = 2;
  // Two depots 30 m apart set off what is within their reach: the bunker at 60 m is reached by
  // both, the one at 150 m by neither, and bunkers do not explode on.
  engine::Ref<GroundTargetMaster> depot = Place("templates/ground/fuel_depot", base);
  engine::Ref<GroundTargetMaster> depot2 = Place("templates/ground/fuel_depot", base + engine::Vector3(30, 0, 0));
  engine::Ref<GroundTargetMaster> near = Place("templates/ground/bunker", base + engine::Vector3(60, 0, 0));
  engine::Ref<GroundTargetMaster> far = Place("templates/ground/bunker", base + engine::Vector3(150, 0, 0));
  ASSERT_TRUE(depot && depot2 && near && far);
  std::map<std::string, int> destroyed;
  for (auto* t : {&depot, &depot2, &near, &far}) {
    std::string name = (*t)->Owner().Name() + std::to_string(reinterpret_cast<uintptr_t>(t->Get()));
    (*t)->EventDestroy.Add([&destroyed, name](engine::Vector3, float) { ++destroyed[name]; });
  }
  int money = GameManager::Instance()->levelMoney();

  Shoot(depot, 1000);
  EXPECT_TRUE(depot->isDestroyed());
  EXPECT_FALSE(depot2->isDestroyed());  // a moment later, not at once
  world->StepSeconds(0.55);
  EXPECT_TRUE(depot2->isDestroyed());
  EXPECT_TRUE(near->isDestroyed());
  world->StepSeconds(1.5);
  EXPECT_FALSE(far->isDestroyed());
  for (auto& [name, n] : destroyed) EXPECT_EQ(n, 1) << name;
  EXPECT_EQ(destroyed.size(), 3u);
  EXPECT_EQ(GameManager::Instance()->levelMoney(),
            money + depot->data->rewardMoney + depot2->data->rewardMoney + near->data->rewardMoney);
}

/// Counts the turret rounds that leave their muzzles while it steps.
struct RoundCounter {
  std::set<const Vantor::EnemyBullet*> flying;
  int fired = 0;
  void Look(engine::Engine& engine) {
    std::set<const Vantor::EnemyBullet*> now;
    for (auto& b : engine.FindAll<Vantor::EnemyBullet>())
      if (b->IsFired()) now.insert(b.Get());
    for (auto* b : now)
      if (!flying.contains(b)) ++fired;
    flying = std::move(now);
  }
};

TEST_F(BombingRunTest, ATurretMarksChargesFiresAndFallsSilentOnceThePlayerHasPassed) {
  Begin(NoGroups);
  HoldPlayerAt(100);
  engine::Vector3 at = PathPoint(250);  // 150 m ahead, within its 230 m reach
  at.y = 2;
  engine::Ref<GroundTargetMaster> target = Place("templates/ground/flak_gun", at);
  ASSERT_TRUE(target);
  auto turret = target->GetComponent<Vantor::GroundTargetWeapon>();
  engine::Transform* mark = target->Owner().GetTransform().Find("AttackMark/Mark");
  ASSERT_TRUE(turret && mark);
  RoundCounter rounds;
  world->Step();
  EXPECT_TRUE(turret->IsAttacking());  // the aircraft is within reach at once
  EXPECT_TRUE(mark->Owner().IsActiveSelf());
  const auto& weapon = *target->data->weaponData;
  for (double t = 0; t < weapon.attackDelay - 0.1; t += 1.0 / 60) {
    world->Step();
    rounds.Look(world->Engine());
  }
  EXPECT_EQ(rounds.fired, 0);  // still charging
  for (double t = 0; t < 0.2 + weapon.attackInterval; t += 1.0 / 60) {
    world->Step();
    rounds.Look(world->Engine());
  }
  EXPECT_EQ(rounds.fired, 2);  // the first at the end of the charge, the next an interval later

  // The aircraft flies past: the charge under way ends in silence, the mark goes.
  HoldPlayerAt(400);
  int before = rounds.fired;
  for (double t = 0; t < 3 * weapon.attackInterval; t += 1.0 / 60) {
    world->Step();
    rounds.Look(world->Engine());
  }
  EXPECT_TRUE(turret->IsSilent());
  EXPECT_EQ(rounds.fired, before);
  EXPECT_FALSE(mark->Owner().IsActiveSelf());
}

TEST_F(BombingRunTest, AnIdleTurretTakesAimAtTheAircraftThatAReviveBrings) {
  Begin(NoGroups);
  HoldPlayerAt(0);
  engine::Vector3 at = PathPoint(900);  // far out of reach
  at.y = 2;
  engine::Ref<GroundTargetMaster> target = Place("templates/ground/flak_gun", at);
  auto turret = target->GetComponent<Vantor::GroundTargetWeapon>();
  world->Step();
  EXPECT_FALSE(turret->IsAttacking());
  EXPECT_FALSE(target->Owner().GetTransform().Find("AttackMark/Mark")->Owner().IsActiveSelf());  // hidden until then
  engine::Ref<CharacterMaster> old = player;
  GameManager::Instance()->CallEventPlayerRevive();
  world->Step(2);
  player = master->player;
  ASSERT_TRUE(player);
  ASSERT_FALSE(old);
  HoldPlayerAt(800);
  world->Step(2);
  EXPECT_TRUE(turret->IsAttacking());
}

// The HUD counts waves only where there are waves: from the start of an air battle, never on a run.
TEST(BombingHudTest, TheWaveCounterShowsInAnAirBattleAndNotOnABombingRun) {
  for (auto [level, shown] : {std::pair{1, true}, std::pair{3, false}}) {
    vantor::test::TempDir save;
    vantor::test::GameWorld world(1, save.Path());
    ASSERT_TRUE(vantor::test::BootToLevel(world, level)) << level;
    GameManager::Instance()->CallEventStartLevel();
    world.StepSeconds(4);
    auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
    auto hud = menu ? menu->Get<Vantor::InGameController>() : nullptr;
    ASSERT_TRUE(hud && hud->View()) << level;
    EXPECT_EQ(hud->View()->waveCounterText->Owner().IsActiveSelf(), shown) << level;
  }
}

// The belly gunner's eye sits above and behind the breech: the mount lowers the barrels so that the
// rounds pass through the point under the aim at the distances the targets are taken at.
TEST(BellyGunTest, TheRoundsMeetThePointUnderTheAim) {
  vantor::test::TempDir save;
  vantor::test::GameWorld world(1, save.Path());
  engine::Ref<BattleMaster> master = vantor::test::BootToLevel(world, 3);
  ASSERT_TRUE(master);
  GameManager::Instance()->CallEventStartLevel();
  world.StepSeconds(3);
  ASSERT_TRUE(master->player && master->player->weapon);
  engine::Ref<engine::Camera> camera = engine::Camera::Main();
  ASSERT_TRUE(camera);
  engine::Vector3 eye = camera->GetTransform().Position();
  engine::Vector3 sight = camera->GetTransform().Forward();
  for (const auto& barrel : master->player->weapon->barrels)
    for (const auto& muzzle : barrel.bulletPositions)
      for (float metres : {60.0f, 120.0f, 200.0f}) {
        engine::Vector3 aim = eye + sight * metres - muzzle->Position();
        // How far the round passes from the point under the aim.
        float miss = glm::length(glm::cross(aim, glm::normalize(muzzle->Forward())));
        EXPECT_LT(miss, 0.6f) << metres << " m";
      }
}

}  // namespace
