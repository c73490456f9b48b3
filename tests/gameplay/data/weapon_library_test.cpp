/*
 * Checks that a weapon is found by its id in the catalogue of the level type, and that the owned
 * weapons are stepped through as one ring across both catalogues. The steps share one library and
 * build on each other, so their order matters.
 */
#include "gameplay/data/weapon_library.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "support/test_world.h"

namespace {

using Vantor::LevelTypeEnum;
using Vantor::WeaponLibrary;

TEST(WeaponLibrary, CatalogueLookupsAndOwnedWeapons) {
  vantor::test::TempDir content;
  content.Write("data/w.yaml", R"(assets:
  - {type: Vantor::WeaponLibrary, name: Lib, topWeapons: [A, B], bottomWeapons: [C]}
  - {type: Vantor::WeaponData, name: A, weaponId: a}
  - {type: Vantor::WeaponData, name: B, weaponId: b}
  - {type: Vantor::WeaponData, name: C, weaponId: c}
)");
  vantor::test::TestWorld world(content.Path());
  world.Engine().GetContent().ActivateAssets();
  auto lib = world.Engine().GetContent().Asset<WeaponLibrary>("Lib");
  EXPECT_EQ(lib->GetWeapon("b", LevelTypeEnum::AirBattle)->Name(), "B");
  EXPECT_EQ(lib->GetWeapon("c", LevelTypeEnum::Bombing)->Name(), "C");
  // Caught by hand because the message is checked too; the ADD_FAILURE reports a lookup that
  // returns normally.
  try {
    lib->GetWeapon("zz", LevelTypeEnum::AirBattle);
    ADD_FAILURE() << "no failure";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Weapon with id zz not found in library");
  }

  engine::LogCapture capture;
  EXPECT_FALSE(lib->GetNextWeapon(true, LevelTypeEnum::AirBattle));  // nothing owned yet
  lib->OpenAllWeapons();
  // The second call must add no duplicates.
  lib->OpenAllWeapons();
  EXPECT_EQ(lib->OwnedWeapons(), (std::vector<std::string>{"a", "b", "c"}));
  // With false the call only peeks: it names B, while the active index stays 0. With true it also
  // moves the index, here to 1 and then 2.
  EXPECT_EQ(lib->GetNextWeapon(false, LevelTypeEnum::AirBattle)->Name(), "B");
  EXPECT_EQ(lib->ActiveWeapon(), 0);
  lib->GetNextWeapon(true, LevelTypeEnum::AirBattle);                            // b
  EXPECT_EQ(lib->GetNextWeapon(true, LevelTypeEnum::Bombing)->Name(), "C");      // c
  EXPECT_EQ(lib->GetNextWeapon(false, LevelTypeEnum::AirBattle)->Name(), "A");   // wraps back to the first
}

}  // namespace
