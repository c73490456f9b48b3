// Enemy aircraft shot apart on their shipped templates: the bomber's engines (a group) break off
// one by one and only the last brings the bomber down, with its wing; its armour and the shielded
// fighter's shield take no damage however hard they are hit, and only ping; a normal part brings
// its aircraft down as a kill, smoking first once it is below its share of health.

#include "gameplay/aircraft/character_body_part.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/battle/air_battle_world.h"
#include "gameplay/data/character_data.h"

namespace {

using Vantor::BodyPartDamageTypeEnum;
using Vantor::CharacterBodyPart;
using Vantor::CharacterMaster;

class CharacterBodyPartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.master);
    ASSERT_TRUE(w.SpawnPlayer());
  }
  std::map<std::string, engine::Ref<CharacterBodyPart>> Parts(CharacterMaster& aircraft) {
    std::map<std::string, engine::Ref<CharacterBodyPart>> parts;
    for (auto& part : aircraft.GetComponentsInChildren<CharacterBodyPart>(true)) parts[part->Owner().Name()] = part;
    return parts;
  }
  /// Whether the part hangs under the aircraft's model still (a detached one hangs from the root).
  static bool Attached(CharacterMaster& aircraft, CharacterBodyPart& part) {
    for (engine::Transform* t = part.GetTransform().Parent(); t; t = t->Parent())
      if (t == aircraft.model.Get()) return true;
    return false;
  }

  /// Shield flashes on screen: the pooled effect of the aircraft's shield feedback.
  int Pings() {
    int pings = 0;
    for (auto& p : w.Engine().FindAll<engine::ParticleSystem>())
      if (p->Owner().Name().rfind("ShieldFlash", 0) == 0) ++pings;
    return pings;
  }

  vantor::test::AirBattleWorld w;
};

TEST_F(CharacterBodyPartTest, TheBombersEnginesBreakOffOneByOneAndOnlyTheLastBringsItDown) {
  engine::Ref<CharacterMaster> bomber = w.MakeEnemy("Bomber", {0, 300, 200});
  ASSERT_TRUE(bomber);
  int destroyed = 0;
  bomber->EventDestroy.Add([&] { ++destroyed; });
  auto parts = Parts(*bomber);
  const int health = bomber->data->health;
  const char* engines[] = {"Engine1", "Engine2", "Engine3", "Engine4"};
  for (const char* name : engines) {
    ASSERT_TRUE(parts[name]) << name;
    EXPECT_EQ(parts[name]->damageType, BodyPartDamageTypeEnum::Group) << name;
  }
  ASSERT_TRUE(parts["RightWing"] && parts["LeftWing"]);

  for (int i = 0; i < 3; ++i) {
    CharacterBodyPart& engine = *parts[engines[i]];
    engine.Damage(health - 1, engine.GetTransform().Position());
    EXPECT_FALSE(engine.isDestroyed()) << engines[i] << " has 1 left";
    engine.Damage(1, engine.GetTransform().Position());
    w.Step(2);  // the part comes off at the end of its frame
    EXPECT_TRUE(engine.isDestroyed()) << engines[i];
    EXPECT_FALSE(Attached(*bomber, engine)) << engines[i];
    EXPECT_FALSE(bomber->isDestroyed()) << "after " << engines[i];
  }
  // A broken engine takes no more hits; the wings still hang on.
  parts["Engine1"]->Damage(health, {});
  EXPECT_FALSE(bomber->isDestroyed());
  EXPECT_TRUE(Attached(*bomber, *parts["RightWing"]));
  EXPECT_TRUE(Attached(*bomber, *parts["LeftWing"]));
  EXPECT_EQ(destroyed, 0);

  CharacterBodyPart& last = *parts["Engine4"];
  last.Damage(health, last.GetTransform().Position());
  w.Step(2);
  EXPECT_TRUE(bomber->isDestroyed());
  EXPECT_TRUE(bomber->isKilled);
  EXPECT_EQ(destroyed, 1);
  // The last engine takes its own wing with it; the other wing stays.
  EXPECT_FALSE(Attached(*bomber, *parts["LeftWing"]));
  EXPECT_TRUE(Attached(*bomber, *parts["RightWing"]));
}

TEST_F(CharacterBodyPartTest, ShieldsAndArmourTakeNoDamageAndOnlyPing) {
  struct Case {
    const char* aircraft;
    const char* part;
  };
  for (Case c : {Case{"ShieldedFighter", "Shield"}, Case{"Bomber", "Body"}, Case{"Bomber", "Tail"}}) {
    engine::Ref<CharacterMaster> enemy = w.MakeEnemy(c.aircraft, {0, 300, 200});
    ASSERT_TRUE(enemy) << c.aircraft;
    engine::Ref<CharacterBodyPart> part = Parts(*enemy)[c.part];
    ASSERT_TRUE(part) << c.aircraft << " " << c.part;
    EXPECT_EQ(part->damageType, BodyPartDamageTypeEnum::Invulnerable);
    int pingsBefore = Pings();
    part->Damage(1000, part->GetTransform().Position());
    w.Step(3);
    EXPECT_EQ(part->Health(), part->MaxHealth()) << c.aircraft << " " << c.part;
    EXPECT_FALSE(enemy->isDestroyed()) << c.aircraft;
    EXPECT_TRUE(Attached(*enemy, *part)) << c.aircraft << " " << c.part;
    EXPECT_GT(Pings(), pingsBefore) << c.aircraft << ": the shield's flash";
    engine::Destroy(&enemy->Owner());
    w.Step();
  }
}

TEST_F(CharacterBodyPartTest, ANormalPartSmokesBelowItsShareAndBringsItsAircraftDownAsAKill) {
  engine::Ref<CharacterMaster> rammer = w.MakeEnemy("Rammer", {0, 300, 200});
  ASSERT_TRUE(rammer);
  CharacterBodyPart& body = *Parts(*rammer)["Body"];
  const int health = rammer->data->health;          // 60
  const int share = rammer->data->percentToSmoke;   // 50: smoke below 30 left
  ASSERT_EQ(health * share % 100, 0);
  body.Damage(health - health * share / 100, {});   // exactly half left: no smoke yet
  EXPECT_FALSE(body.IsSmokeActive());
  body.Damage(1, {});
  EXPECT_TRUE(body.IsSmokeActive());
  EXPECT_FALSE(rammer->isDestroyed());
  body.Damage(health, {});
  EXPECT_TRUE(rammer->isDestroyed());
  EXPECT_TRUE(rammer->isKilled);
}

}  // namespace
