#pragma once
// The shipped game booted on the headless host with the first air battle's scene loaded and its
// pools filled: the world in which the air battle's rules are tried. It makes the player's aircraft
// through the battle hub, enemy aircraft from their shipped data and templates, and weapons from
// their shipped models. The frame rate is the test's choice.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/persistence/save_box.h"
#include "common/pool/async_pooler.h"
#include "common/pool/i_pool_object.h"
#include "core/framework/zarn_inject.h"
#include "core/framework/zarn_inject_container.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/game_manager_level.h"
#include "gameplay/weapons/weapon.h"
#include "support/test_world.h"

namespace vantor::test {

class AirBattleWorld {
 public:
  /// `beforeScene` may change the shipped data (a level's waves, say) before the scene reads it.
  explicit AirBattleWorld(int fps = 60, const std::string& scene = "Level_Air_1", int displayLevel = 1,
                          const std::function<void(engine::Engine&)>& beforeScene = {}) {
    world = std::make_unique<GameWorld>(1, save.Path(), fps);
    if (!world->Booted()) {
      ADD_FAILURE() << "the game did not boot";
      return;
    }
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.displayLevelIndex = displayLevel;
    Korvane::SaveBoxLoader::Write(box);
    if (Container().IsRegistered(typeid(AsyncPooler))) {
      pooler = Zarnhold::Inject::ZarnInject::Locator()->Resolve<AsyncPooler>();
    } else {
      pooler = world->Engine().CreateObject("Pooler").AddComponent<AsyncPooler>();
      Container().RegisterSingleton<AsyncPooler>(pooler.Get());
    }
    // The level's life cycle is the test's own here: it loads the scene and raises the level's
    // events itself, so the boot scene's life cycle stays out of it (it would load the level's
    // scene a second time at the start and answer the test's events with screens).
    if (auto level = world->Engine().FindFirst<Vantor::GameManagerLevel>()) level->SetEnabled(false);
    // The game starts (and asks for its first level) once the publisher's services are up: the
    // scene is loaded after that, as the level's load would, so that the start's load request
    // does not find the battle already running.
    auto started = std::make_shared<bool>(false);
    Game().EventStartGame.Add([started] { *started = true; });
    for (int i = 0; i < 10 * Fps() && !*started; ++i) Step();
    if (!*started) ADD_FAILURE() << "the game never started";
    Step();
    if (beforeScene) beforeScene(world->Engine());
    if (!world->Engine().Scenes().LoadScene(scene)) {
      ADD_FAILURE() << "no scene " << scene;
      return;
    }
    master = world->Engine().FindFirst<Vantor::BattleMaster>();
    world->Step(3);  // the scene's pool group fills
  }

  static Zarnhold::Inject::ZarnInjectContainer& Container() {
    return *dynamic_cast<Zarnhold::Inject::ZarnInjectContainer*>(Zarnhold::Inject::ZarnInject::Container());
  }
  engine::Engine& Engine() { return world->Engine(); }
  Vantor::GameManager& Game() { return *Vantor::GameManager::Instance(); }
  void Step(int frames = 1) { world->Step(frames); }
  void StepSeconds(double seconds) { world->StepSeconds(seconds); }
  int Fps() const { return world->Host().Fps(); }

  template <class T>
  engine::Ref<T> Asset(const std::string& name) {
    engine::Ref<T> asset = Engine().GetContent().Asset<T>(name);
    if (!asset) ADD_FAILURE() << "no asset " << name;
    return asset;
  }

  /// The player's aircraft as the level's preparation makes it.
  engine::Ref<Vantor::CharacterMaster> SpawnPlayer() {
    Game().CallEventLevelPrepare();
    Step(2);
    return master ? master->player : engine::Ref<Vantor::CharacterMaster>();
  }

  /// An enemy of the shipped data `name`, made from its template at `position` facing `forward`,
  /// initialised without a path (it does not fly by itself until its move starts).
  engine::Ref<Vantor::CharacterMaster> MakeEnemy(const std::string& name, engine::Vector3 position,
                                                 engine::Vector3 forward = {0, 0, 1}) {
    engine::Ref<Vantor::CharacterData> data = Asset<Vantor::CharacterData>(name);
    if (!data) return {};
    engine::SceneObject* original = Engine().GetContent().FindTemplate(data->reference.AssetGUID());
    if (!original) {
      ADD_FAILURE() << "no template " << data->reference.AssetGUID();
      return {};
    }
    engine::Transform* parent = master && master->enemyContainer ? master->enemyContainer.Get() : nullptr;
    engine::SceneObject& made = engine::Instantiate(*original, parent, false);
    made.GetTransform().SetPositionAndRotation(position, engine::LookRotation(forward));
    engine::Ref<Vantor::CharacterMaster> enemy = made.GetComponent<Vantor::CharacterMaster>();
    if (enemy) enemy->CallEventInitialize(data, {});
    return enemy;
  }

  /// The weapon model of the shipped weapon data `name`, made at `position` facing `forward` and
  /// prepared for `owner` as the weapon slots prepare it.
  engine::Ref<Vantor::Weapon> MakeWeapon(engine::Ref<Vantor::WeaponData> data, engine::Ref<Vantor::CharacterMaster> owner,
                                         engine::Vector3 position, engine::Vector3 forward = {0, 0, 1}) {
    if (!data) return {};
    engine::SceneObject* original = Engine().GetContent().FindTemplate(data->model.AssetGUID());
    if (!original) {
      ADD_FAILURE() << "no model " << data->model.AssetGUID();
      return {};
    }
    engine::SceneObject& made = engine::Instantiate(*original, position, engine::LookRotation(forward));
    engine::Ref<Vantor::Weapon> weapon = made.GetComponent<Vantor::Weapon>();
    if (weapon) weapon->Prepare(data, owner);
    return weapon;
  }

  TempDir save;
  std::unique_ptr<GameWorld> world;
  engine::Ref<AsyncPooler> pooler;
  engine::Ref<Vantor::BattleMaster> master;
};

}  // namespace vantor::test
