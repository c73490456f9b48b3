// The shipped campaign as the game will play it: every level of the library names scenes that
// exist and suit its kind, an air battle has waves of known enemies whose templates are aircraft,
// and no wave sends more enemies at once from one side than each of its scenes has paths there
// (the wave spawner would find no free path and drop the enemy with an error in the middle of the
// fight). The content reader already reports names that do not resolve; this checks what it
// cannot: scene names are plain text, and the paths live in the scenes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/character_data.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/level_library.h"
#include "support/test_world.h"

namespace {

using ::EnemySideEnum;

/// The battle hub of a scene's prototype: the first root object with a BattleMaster.
const Vantor::BattleMaster* HubOf(const engine::ScenePrototype& scene) {
  for (const auto& root : scene.roots)
    if (auto hub = root->GetComponentInChildren<Vantor::BattleMaster>(true)) return hub.Get();
  return nullptr;
}

TEST(CampaignContent, EveryLevelPlaysItsScenesWithKnownEnemiesAndEnoughPaths) {
  vantor::test::TestWorld world(vantor::test::ShippedContent());
  auto& content = world.Engine().GetContent();
  content.ActivateAssets();
  engine::Ref<Vantor::LevelLibrary> library = content.Asset<Vantor::LevelLibrary>("LevelLibrary");
  ASSERT_TRUE(library);
  ASSERT_GE(library->levels.size(), 2u);
  int airLevels = 0;
  for (size_t n = 0; n < library->levels.size(); ++n) {
    const engine::Ref<Vantor::LevelData>& level = library->levels[n];
    ASSERT_TRUE(level) << "level " << n + 1;
    SCOPED_TRACE(level->Name());
    EXPECT_FALSE(level->scenes.empty());
    if (!level->IsAirBattle()) continue;
    ++airLevels;
    ASSERT_FALSE(level->waves.empty());
    for (const std::string& sceneName : level->scenes) {
      const engine::ScenePrototype* scene = content.FindScene(sceneName);
      ASSERT_NE(scene, nullptr) << "no scene " << sceneName;
      const Vantor::BattleMaster* hub = HubOf(*scene);
      ASSERT_NE(hub, nullptr) << sceneName << " has no battle hub";
      std::map<EnemySideEnum, int> paths;
      for (const auto& p : hub->enemyPaths)
        if (p.path) ++paths[p.enemySide];
      for (size_t w = 0; w < level->waves.size(); ++w) {
        std::map<EnemySideEnum, int> sent;
        int enemies = 0;
        for (const auto& item : level->waves[w].items) {
          ASSERT_TRUE(item.enemy) << "wave " << w + 1;
          ASSERT_TRUE(item.enemy->reference.RuntimeKeyIsValid()) << item.enemy->Name();
          const engine::SceneObject* made = content.FindTemplate(item.enemy->reference.address);
          ASSERT_NE(made, nullptr) << item.enemy->Name() << " names no template";
          EXPECT_TRUE(made->GetComponent<Vantor::CharacterMaster>()) << item.enemy->Name();
          EXPECT_GT(item.count, 0) << "wave " << w + 1;
          sent[item.side] += item.count;
          enemies += item.count;
        }
        EXPECT_GT(enemies, 0) << "wave " << w + 1 << " is empty";
        // A wave starts once the one before is cleared, so only its own enemies share the paths.
        for (const auto& [side, count] : sent)
          EXPECT_LE(count, paths[side]) << sceneName << ", wave " << w + 1 << ": " << count << " enemies from side "
                                        << static_cast<int>(side) << " for " << paths[side] << " paths";
      }
    }
  }
  EXPECT_GE(airLevels, 2);
}

}  // namespace
