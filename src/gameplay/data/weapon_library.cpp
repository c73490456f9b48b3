/*
 * Looks up weapons by id and keeps the list of owned ids, from which it cycles through the guns.
 * Ownership is stored as ids rather than references, so one owned id can resolve to a different
 * gun in each level type's catalogue. The methods that change the list or the active index end
 * that change with Save.
 */
#include "gameplay/data/weapon_library.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/base/log.h"

namespace Vantor {

void WeaponLibrary::OnCreated() {
  SaveableScriptable::OnCreated();
  // Ids name the guns in saves and cheats: they must be unique in each catalogue.
  for (auto* list : {&topWeapons, &bottomWeapons}) {
    // A fresh set for each list: an id may appear once in both catalogues without being reported.
    std::set<std::string> seen;
    for (auto& w : *list)
      if (w && !seen.insert(w->weaponId).second)
        engine::Log::Error("WeaponLibrary " + Name() + ": the weapon id `" + w->weaponId + "` is used twice");
  }
}

// Searches only the top or bottom catalogue, not rocketLaunchers, and skips empty entries.
engine::Ref<WeaponData> WeaponLibrary::GetWeapon(const std::string& weaponId, LevelTypeEnum levelType) const {
  for (auto& w : Catalogue(levelType))
    if (w && w->weaponId == weaponId) return w;
  throw std::out_of_range("Weapon with id " + weaponId + " not found in library");
}

engine::Ref<WeaponData> WeaponLibrary::GetNextWeapon(bool changeWeapon, LevelTypeEnum levelType) {
  if (_ownedWeapons.empty()) {
    engine::Log::Warning("WeaponLibrary " + Name() + ": no weapon is owned, so there is no next one");
    return {};
  }
  int next = _activeWeapon + 1;
  // With three owned weapons, index 2 gives next = 3, which wraps to 0; a single weapon is its own
  // successor.
  if (next >= static_cast<int>(_ownedWeapons.size())) next = 0;
  if (changeWeapon) {
    _activeWeapon = next;
    Save();
  }
  return GetWeapon(_ownedWeapons[static_cast<size_t>(next)], levelType);
}

void WeaponLibrary::OpenWeapon(const std::string& weaponId) {
  _ownedWeapons.push_back(weaponId);
  Save();
}

void WeaponLibrary::OpenAllWeapons() {
  for (auto* list : {&topWeapons, &bottomWeapons}) {
    for (auto& w : *list) {
      // Searches the list as it grows, so an id found in both catalogues is added once.
      if (w && std::find(_ownedWeapons.begin(), _ownedWeapons.end(), w->weaponId) == _ownedWeapons.end())
        _ownedWeapons.push_back(w->weaponId);
    }
  }
  Save();
}

}  // namespace Vantor
