// The player's gun: the entry of the level type's catalogue at the row of the gun upgrade, the last
// entry once the row runs past the catalogue.

#include "gameplay/data/character_data.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "gameplay/data/upgrade_data.h"
#include "support/test_world.h"

namespace {

using Vantor::CharacterData;
using Vantor::LevelTypeEnum;

TEST(CharacterDataTest, TheActiveGunFollowsTheGunUpgradeRowInTheLevelTypesCatalogue) {
  vantor::test::TempDir content;
  content.Write("data/player.yaml", R"(assets:
  - {type: Vantor::WeaponLibrary, name: Lib, topWeapons: [T0, T1], bottomWeapons: [B0, B1]}
  - {type: Vantor::WeaponData, name: T0, weaponId: t0}
  - {type: Vantor::WeaponData, name: T1, weaponId: t1}
  - {type: Vantor::WeaponData, name: B0, weaponId: b0}
  - {type: Vantor::WeaponData, name: B1, weaponId: b1}
  - type: Vantor::UpgradeData
    name: Up
    items:
      - levels: [{subLevelsCount: 1}, {subLevelsCount: 1}, {subLevelsCount: 1}]
  - {type: Vantor::CharacterData, name: Player, isPlayer: true, upgrades: Up}
)");
  content.Write("scenes/Boot.yaml", R"(objects:
  - name: Registry
    components:
      - type: Settings
        references: [Lib, Player]
)");
  vantor::test::TestWorld world(content.Path());
  world.Engine().Scenes().LoadScene("Boot");
  auto player = world.Engine().GetContent().Asset<CharacterData>("Player");
  ASSERT_TRUE(player && player->upgrades);

  struct Step {
    const char* air;
    const char* bombing;
  } steps[] = {{"T0", "B0"}, {"T1", "B1"}, {"T1", "B1"}};
  engine::LogCapture log;
  for (const Step& s : steps) {
    SCOPED_TRACE(player->upgrades->GetLevel(0));
    EXPECT_EQ(player->GetActiveWeapon(LevelTypeEnum::AirBattle)->Name(), s.air);
    EXPECT_EQ(player->GetActiveWeapon(LevelTypeEnum::Bombing)->Name(), s.bombing);
    player->upgrades->Upgrade(0);
  }
  // Row 2 has no gun: the content is short, and the game says so.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no gun in the catalogue"));
}

}  // namespace
