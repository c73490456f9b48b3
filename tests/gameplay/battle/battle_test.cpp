// The level scene's hub on the shipped game and levels: the scene's hubs registered for injection
// while it is loaded, the player's aircraft made from its data on its path when the level is
// prepared, the revive that replaces it (on a bombing run, behind where it fell), and a level-end
// portal that wins the level once.

#include <gtest/gtest.h>

#include <functional>

#include "common/persistence/save_box.h"
#include "common/pool/async_pooler.h"
#include "common/util/settings.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/battle/chapter_complete_portal.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/update_camera_target.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/level_library.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/battle/air_battle_world.h"
#include "support/test_world.h"

namespace {

using Vantor::BattleMaster;
using Vantor::CharacterMaster;
using Vantor::GameManager;

class BattleTest : public ::testing::Test {
 protected:
  /// Boots the game at level `displayLevel` with a pool (the boot scene's, or one made here), and
  /// loads `scene`.
  void Load(const std::string& scene, int displayLevel = 1) {
    battle = std::make_unique<vantor::test::AirBattleWorld>(60, scene, displayLevel, beforeScene);
    world = battle->world.get();
    pooler = battle->pooler;
    master = battle->master;
    ASSERT_TRUE(master);
  }
  static Zarnhold::Inject::ZarnInjectContainer& Container() { return vantor::test::AirBattleWorld::Container(); }
  engine::Ref<CharacterMaster> Spawn() {
    GameManager::Instance()->CallEventLevelPrepare();
    world->Step(2);
    return master->player;
  }

  std::unique_ptr<vantor::test::AirBattleWorld> battle;
  vantor::test::GameWorld* world = nullptr;
  engine::Ref<AsyncPooler> pooler;
  engine::Ref<BattleMaster> master;
  /// Runs after the boot and before the level scene loads.
  std::function<void(engine::Engine&)> beforeScene;
};

TEST_F(BattleTest, TheLevelsHubIsInjectedWhileItsSceneIsLoaded) {
  Load("Level_Air_1");
  EXPECT_EQ(Zarnhold::Inject::ZarnInject::Locator()->Resolve<BattleMaster>().Get(), master.Get());
  EXPECT_EQ(master->levelData()->Name(), "Level1");
  // Its pool group made the level's effects, by the names gameplay uses.
  for (const char* name : {"hit_sparks", "explosion", "water_splash", "water_explosion", "poof"})
    EXPECT_TRUE(pooler->GetReference(name).RuntimeKeyIsValid()) << name;

  // A second level scene takes the hub over; the first one's unload leaves it there.
  engine::Scene* first = world->Engine().Scenes().GetSceneByName("Level_Air_1");
  ASSERT_NE(world->Engine().Scenes().LoadScene("Level_Bombing_1"), nullptr);
  engine::Ref<BattleMaster> second = world->Engine().FindFirst<BattleMaster>(true);
  for (auto& m : world->Engine().FindAll<BattleMaster>())
    if (m.Get() != master.Get()) second = m;
  EXPECT_EQ(Zarnhold::Inject::ZarnInject::Locator()->Resolve<BattleMaster>().Get(), second.Get());
  world->Engine().Scenes().UnloadSceneAsync(first);
  world->Step(3);
  EXPECT_EQ(Zarnhold::Inject::ZarnInject::Locator()->Resolve<BattleMaster>().Get(), second.Get());
  world->Engine().Scenes().UnloadSceneAsync("Level_Bombing_1");
  world->Step(3);
  EXPECT_FALSE(Container().IsRegistered(typeid(BattleMaster)));
}

TEST_F(BattleTest, PreparingTheLevelMakesThePlayersAircraftOnItsPath) {
  Load("Level_Air_1");
  int prepared = 0;
  GameManager::Instance()->EventLevelPrepared.Add([&] { ++prepared; });
  engine::Ref<CharacterMaster> player = Spawn();
  ASSERT_TRUE(player);
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player->isPlayer());
  EXPECT_EQ(player->data.Get(), Settings::GetReference<Vantor::CharacterData>().Get());
  EXPECT_EQ(player->pathCreator.Get(), master->playerPath.Get());
  EXPECT_EQ(player->GetTransform().Parent(), master->playerContainer.Get());
  EXPECT_EQ(player->Owner().Layer(), 8);
  // The aircraft points the camera states at itself; the gunner's views ride on its gun mount.
  auto cameras = world->Engine().FindFirst<Vantor::CameraController>();
  engine::Transform* mount = player->weaponSlots.at(0).weaponRotatorV.Get();
  ASSERT_NE(mount, nullptr);
  for (auto state : {Vantor::VirtualCameraName::Game, Vantor::VirtualCameraName::Shoot})
    EXPECT_EQ(cameras->GetVirtualCamera(state)->follow->Parent(), mount) << static_cast<int>(state);
  for (auto state : {Vantor::VirtualCameraName::Wait, Vantor::VirtualCameraName::Bombing})
    EXPECT_EQ(cameras->GetVirtualCamera(state)->follow.Get(), &player->GetTransform()) << static_cast<int>(state);
}

TEST_F(BattleTest, ARevivedBomberResumesBehindWhereItFellAndWhatHungOnItStays) {
  // The bombing run is not in the campaign's list yet: it is played as level 3 here.
  beforeScene = [](engine::Engine& engine) {
    auto library = Settings::GetReference<Vantor::LevelLibrary>();
    auto bombing = engine.GetContent().Asset<Vantor::LevelData>("Level3");
    ASSERT_TRUE(library && bombing);
    library->levels.resize(2);
    library->levels.push_back(bombing);
  };
  Load("Level_Bombing_1", 3);
  ASSERT_TRUE(master->levelData()->IsBombing());
  engine::Ref<CharacterMaster> old = Spawn();
  ASSERT_TRUE(old);
  old->distanceTravelled = 450;
  engine::SceneObject& hung = world->Engine().CreateObject("EnemyPath", old->pathContainer.Get());
  int resumed = 0;
  GameManager::Instance()->EventResumeLevel.Add([&] { ++resumed; });

  GameManager::Instance()->CallEventPlayerRevive();
  EXPECT_FALSE(master->player);  // none while the new aircraft is on its way
  world->Step(2);
  ASSERT_TRUE(master->player);
  EXPECT_FALSE(old);
  // The new aircraft has flown on for a frame since it appeared.
  EXPECT_NEAR(master->player->distanceTravelled, 450 - 600, 0.5);
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(GameManager::Instance()->levelStarted());
  EXPECT_EQ(hung.GetTransform().Parent(), nullptr);
  EXPECT_FALSE(hung.IsPendingDestroy());
}

TEST_F(BattleTest, ARevivedFighterStartsWhereItsInitialisationPutsIt) {
  Load("Level_Air_1");
  engine::Ref<CharacterMaster> old = Spawn();
  old->distanceTravelled = 450;
  GameManager::Instance()->CallEventPlayerRevive();
  world->Step(2);
  ASSERT_TRUE(master->player);
  EXPECT_NE(master->player.Get(), old.Get());
  EXPECT_NEAR(master->player->distanceTravelled, 0, 0.5);
}

TEST_F(BattleTest, APortalWinsTheLevelOnceAfterItCloses) {
  Load("Level_Air_1");
  engine::Ref<CharacterMaster> player = Spawn();
  ASSERT_TRUE(player);
  player->GetTransform().SetPosition({0, 40, 0});

  engine::SceneObject& portal = world->Engine().CreateObject("Portal");
  portal.SetActive(false);
  portal.SetLayer(11);  // a layer that meets the player's
  portal.GetTransform().SetPosition({0, 40, 30});
  portal.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto targets = portal.AddComponent<Vantor::UpdateCameraTarget>();
  targets->cameraTargets = {{Vantor::VirtualCameraName::GameOver, {}, {}}};
  portal.AddComponent<Vantor::ChapterCompletePortal>();
  portal.SetActive(true);
  std::vector<bool> results;
  GameManager::Instance()->EventLevelComplete.Add([&](bool win) { results.push_back(win); });
  world->Step(2);
  auto cameras = world->Engine().FindFirst<Vantor::CameraController>();
  EXPECT_EQ(cameras->ActiveCamera(), Vantor::VirtualCameraName::GameOver);
  EXPECT_EQ(cameras->GetVirtualCamera(Vantor::VirtualCameraName::GameOver)->follow.Get(), &player->GetTransform());
  EXPECT_EQ(master->portalTransform.Get(), &portal.GetTransform());

  // The aircraft flies in and on through.
  for (int i = 0; i <= 20; ++i) {
    player->GetTransform().SetPosition({0, 40, 20.0f + i});
    world->Step();
  }
  EXPECT_TRUE(player->isDestroyed());
  EXPECT_TRUE(results.empty());  // the portal is still closing
  world->StepSeconds(1.2);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(world->Engine().FindFirst<Vantor::ChapterCompletePortal>(true), nullptr);
  EXPECT_LT(player->GetTransform().LocalScale().x, 1e-3f);
}

}  // namespace
