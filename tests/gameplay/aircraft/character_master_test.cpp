// The aircraft hub: data stored before its events, the two guards (destroyed once, nothing after
// a full explosion), damage and its notice, and the two small companions: marks that
// teach once when the player comes near, and a body that turns see-through while a level runs and
// gets each renderer's own materials back.

#include "gameplay/aircraft/character_master.h"

#include <gtest/gtest.h>

#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/aircraft/character_marks.h"
#include "gameplay/aircraft/character_material.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/flow/game_manager.h"
#include "support/test_world.h"

namespace {

using Vantor::CharacterMaster;

// Each test gets its own world, its own injection container and one bare aircraft hub, while the
// folder of content files is shared by them all. The tests raise the hub's events by hand and
// watch what listeners see, so no battle scene is needed. Those that need a battle master or a
// game manager make one and register it in the container themselves.
class CharacterMasterTest : public ::testing::Test {
 protected:
  CharacterMasterTest() : world(Content()) {
    container = std::make_shared<Zarnhold::Inject::ZarnInjectContainer>();
    // The injector is set through a static call, so each test puts its fresh container in place of
    // the previous test's. It is done before the hub is added, so the container is there for
    // anything a component looks up as it comes alive.
    Zarnhold::Inject::ZarnInject::SetInjector(container);
    hub = world.Make("Aircraft").AddComponent<CharacterMaster>();
  }
  // Static, because it runs in the initialiser list before any member exists. The folder is a
  // function-local static, made on the first call and kept until the program ends, so the returned
  // path stays valid for each world; later calls only write the same text again.
  static std::filesystem::path Content() {
    static vantor::test::TempDir dir;
    dir.Write("data/aircraft.yaml", R"(
assets:
  - type: Vantor::CharacterData
    name: Ace
    isPlayer: true
  - type: Vantor::CharacterData
    name: Foe
  - type: engine::Material
    name: Paint
  - type: engine::Material
    name: Glass
  - type: engine::Material
    name: Ghost
    transparent: true
)");
    return dir.Path();
  }
  // Looks an asset up by type and name in this test's own world. The tests compare the results as
  // references, so they rely on repeated lookups of one name giving the same asset.
  template <class T>
  engine::Ref<T> Asset(const char* name) {
    return world.Engine().GetContent().Asset<T>(name);
  }

  // Declared first, so it exists before the constructor body makes the hub in it, and it is
  // destroyed after the hub reference below.
  vantor::test::TestWorld world;
  std::shared_ptr<Zarnhold::Inject::ZarnInjectContainer> container;
  engine::Ref<CharacterMaster> hub;
};

TEST_F(CharacterMasterTest, InitialisationAndWeaponChangesStoreBeforeTheyRaise) {
  EXPECT_FALSE(hub->isPlayer());  // not initialised yet
  bool sawData = false;
  // The comparison runs inside the event, so it holds only if the data was stored before the
  // raise. The handler stays subscribed and would compare Foe with Ace on the second call, which
  // is why sawData is checked before that.
  hub->EventInitialize.Add([&] { sawData = hub->data == Asset<Vantor::CharacterData>("Ace"); });
  hub->CallEventInitialize(Asset<Vantor::CharacterData>("Ace"), {});
  EXPECT_TRUE(sawData);
  EXPECT_TRUE(hub->isPlayer());
  hub->CallEventInitialize(Asset<Vantor::CharacterData>("Foe"), {});
  EXPECT_FALSE(hub->isPlayer());

  // Stored even when nothing listens.
  auto weapon = std::make_unique<Vantor::WeaponData>();
  hub->CallEventChangeWeapon(engine::Ref<Vantor::WeaponData>(weapon.get()), true);
  EXPECT_EQ(hub->weaponData.Get(), weapon.get());
}

TEST_F(CharacterMasterTest, AnAircraftIsDestroyedOnceAndTheFlagComesFirst) {
  int raises = 0;
  bool flagged = false;
  // The flag is read inside the handler, so a listener that asks the hub during the event already
  // gets true.
  hub->EventDestroy.Add([&] {
    ++raises;
    flagged = hub->isDestroyed();
  });
  hub->CallEventDestroy();
  hub->CallEventDestroy();  // two parts at zero in one frame
  EXPECT_EQ(raises, 1);
  EXPECT_TRUE(flagged);
  // The flag set alone (a portal swallowing the player) raises nothing afterwards either.
  engine::Ref<CharacterMaster> other = world.Make("Other").AddComponent<CharacterMaster>();
  int otherRaises = 0;
  other->EventDestroy.Add([&] { ++otherRaises; });
  other->SetIsDestroyed(true);
  other->CallEventDestroy();
  EXPECT_EQ(otherRaises, 0);
}

TEST_F(CharacterMasterTest, PartialExplosionsMayFollowEachOtherButNothingFollowsAFullOne) {
  std::vector<bool> raised;
  hub->EventExplode.Add([&](engine::Ref<engine::Transform>, bool full) { raised.push_back(full); });
  engine::Ref<engine::Transform> at(hub->GetTransform());
  // The two partial requests and the first full one are raised; that full one sets isExploded, so
  // the second full request and the last partial one are dropped, leaving three raises out of
  // five.
  const bool requests[] = {false, false, true, true, false};
  for (bool full : requests) hub->CallEventExplode(at, full);
  EXPECT_EQ(raised, (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(hub->isExploded);
}

TEST_F(CharacterMasterTest, DamageRaisesTheHealthNoticeAfterTheDamageItself) {
  std::string damage;
  // Both handlers append to one string, so the final comparison checks the order of the two events
  // as well as their content.
  hub->EventDamage.Add([&](int32_t value, engine::Ref<engine::Transform> attacker) {
    damage += std::to_string(value) + (attacker ? " from someone" : " from nowhere");
  });
  hub->EventHealthChanged.Add([&] { damage += ", health changed"; });
  hub->CallEventDamage(25, {});
  EXPECT_EQ(damage, "25 from nowhere, health changed");
}

TEST_F(CharacterMasterTest, MarksTeachOnceWhenThePlayerComesWithinReach) {
  engine::SceneObject& battle = world.Make("Battle");
  auto master = battle.AddComponent<Vantor::BattleMaster>();
  container->RegisterSingleton<Vantor::BattleMaster>(master.Get());
  engine::SceneObject& enemy = world.Make("Enemy");
  engine::SceneObject& mark = world.Make("Mark", &enemy.GetTransform());
  // The component is added and filled in while the object is inactive, so that on activation it
  // finds its marks and distance set. The mark is expected to be hidden right after activation,
  // before any step.
  enemy.SetActive(false);
  auto marks = enemy.AddComponent<Vantor::CharacterMarks>();
  marks->marks = {engine::Ref(mark.GetTransform())};
  marks->activateDistance = 50;
  enemy.GetTransform().SetPosition({0, 0, 100});
  enemy.SetActive(true);
  EXPECT_FALSE(mark.IsActiveSelf());  // hidden from the start

  world.Step(3);  // no player yet: nothing happens, nothing fails
  EXPECT_FALSE(marks->IsActivated());
  master->player = hub;
  // The enemy is at z 100 with a reach of 50: a player at 49.99 is 50.01 away and too far, while
  // one at 50 is exactly 50 away and counts, so the limit is inclusive.
  hub->GetTransform().SetPosition({0, 0, 49.99f});
  world.Step();
  EXPECT_FALSE(marks->IsActivated());
  hub->GetTransform().SetPosition({0, 0, 50});  // exactly at the distance
  world.Step();
  EXPECT_TRUE(marks->IsActivated());
  EXPECT_FALSE(mark.IsActiveSelf());  // nothing shows the marks again
}

TEST_F(CharacterMasterTest, TheBodyIsSeeThroughWhileALevelRunsAndKeepsEachRenderersMaterials) {
  engine::SceneObject& boot = world.Make("GameManager");
  auto manager = boot.AddComponent<Vantor::GameManager>();
  container->RegisterSingleton<Vantor::GameManager>(manager.Get());
  engine::SceneObject& body = world.Make("Body", &hub->GetTransform());
  engine::SceneObject& canopy = world.Make("Canopy", &hub->GetTransform());
  auto bodyRenderer = body.AddComponent<engine::MeshRenderer>();
  bodyRenderer->SetSharedMaterials({Asset<engine::Material>("Paint"), Asset<engine::Material>("Glass")});
  auto canopyRenderer = canopy.AddComponent<engine::MeshRenderer>();
  canopyRenderer->SetSharedMaterials({Asset<engine::Material>("Glass")});

  engine::SceneObject& player = world.Make("Player");
  player.SetActive(false);
  auto material = player.AddComponent<Vantor::CharacterMaterial>();
  material->transparentMaterial = Asset<engine::Material>("Ghost");
  // The two renderers have different material lists, so handing one the other's list, or one
  // common list, would fail the checks after the level.
  material->bodyParts = {bodyRenderer, canopyRenderer};
  player.SetActive(true);

  manager->CallEventStartLevel();
  // Each slot is replaced, not just the first: the body had two materials and must now have Ghost
  // twice.
  EXPECT_EQ(bodyRenderer->SharedMaterials(),
            (std::vector<engine::Ref<engine::Material>>(2, Asset<engine::Material>("Ghost"))));
  EXPECT_EQ(canopyRenderer->SharedMaterial(), Asset<engine::Material>("Ghost"));
  manager->CallEventLevelComplete(false);
  EXPECT_EQ(bodyRenderer->SharedMaterials(), (std::vector<engine::Ref<engine::Material>>{
                                                 Asset<engine::Material>("Paint"), Asset<engine::Material>("Glass")}));
  EXPECT_EQ(canopyRenderer->SharedMaterial(), Asset<engine::Material>("Glass"));
  // Disabled, it no longer listens.
  material->SetEnabled(false);
  manager->CallEventLevelPrepare();
  manager->CallEventStartLevel();
  // A component still listening would have turned the canopy to Ghost at this second start, as it
  // did at the first.
  EXPECT_EQ(canopyRenderer->SharedMaterial(), Asset<engine::Material>("Glass"));
}

}  // namespace
