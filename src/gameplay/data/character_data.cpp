/*
 * Picks the player's gun by joining three sources: the WeaponLibrary from the Settings, its
 * catalogue for the level type, and the level of upgrade 0 as the row.
 */
#include "gameplay/data/character_data.h"

#include "common/util/settings.h"
#include "engine/base/log.h"
#include "gameplay/data/weapon_library.h"

namespace Vantor {

engine::Ref<WeaponData> CharacterData::GetActiveWeapon(LevelTypeEnum levelType) const {
  auto library = Settings::GetReference<WeaponLibrary>();
  if (!library) {
    engine::Log::Error("CharacterData " + Name() + ": no WeaponLibrary is registered in the Settings");
    return {};
  }
  const auto& catalogue = library->Catalogue(levelType);
  // Must come before the clamp: with size 0 the last row would be -1, and index 0 would read past
  // the end.
  if (catalogue.empty()) return {};
  int row = upgrades ? upgrades->GetLevel(0) : 0;
  if (row >= static_cast<int>(catalogue.size())) {
    engine::Log::Warning("CharacterData " + Name() + ": the gun upgrade row " + std::to_string(row) +
                         " has no gun in the catalogue; the last one is used");
    row = static_cast<int>(catalogue.size()) - 1;
  }
  return catalogue[static_cast<size_t>(row < 0 ? 0 : row)];
}

}  // namespace Vantor
