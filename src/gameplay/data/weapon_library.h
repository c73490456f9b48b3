#pragma once
// The catalogue of the player's weapons: guns of air battles and of bombing runs (one per gun
// upgrade row), the missile launchers, the level from which the launcher is offered, and the saved
// list of owned weapon ids.

#include <string>
#include <vector>

#include "common/persistence/saveable_scriptable.h"
#include "engine/base/ref.h"
#include "gameplay/data/weapon_data.h"

namespace Vantor {

class WeaponLibrary : public SaveableScriptable {
 public:
  static void Describe(engine::Fields<WeaponLibrary>& f) {
    f.Edit("launcherActivateLevel", &WeaponLibrary::launcherActivateLevel)
        .Edit("topWeapons", &WeaponLibrary::topWeapons)
        .Edit("bottomWeapons", &WeaponLibrary::bottomWeapons)
        .Edit("rocketLaunchers", &WeaponLibrary::rocketLaunchers)
        .Saved(SaveableFieldAttribute("ownedWeapons"), &WeaponLibrary::_ownedWeapons, "_ownedWeapons");
  }

  /// The displayed level number from which the missile launcher is offered.
  int32_t launcherActivateLevel = 5;
  std::vector<engine::Ref<WeaponData>> topWeapons;
  std::vector<engine::Ref<WeaponData>> bottomWeapons;
  std::vector<engine::Ref<WeaponData>> rocketLaunchers;

  /// The first gun of the level type's catalogue with that id; throws std::out_of_range with
  /// "Weapon with id ... not found in library" when there is none.
  engine::Ref<WeaponData> GetWeapon(const std::string& weaponId, LevelTypeEnum levelType) const;
  /// The owned weapon after the active one (wrapping); with `changeWeapon` it becomes the active one
  /// and the library is saved. None (with a warning) when nothing is owned.
  engine::Ref<WeaponData> GetNextWeapon(bool changeWeapon, LevelTypeEnum levelType);
  void OpenWeapon(const std::string& weaponId);
  /// Owns every gun of both catalogues, each once, in catalogue order.
  void OpenAllWeapons();

  const std::vector<std::string>& OwnedWeapons() const { return _ownedWeapons; }
  int ActiveWeapon() const { return _activeWeapon; }
  const std::vector<engine::Ref<WeaponData>>& Catalogue(LevelTypeEnum levelType) const {
    return levelType == LevelTypeEnum::Bombing ? bottomWeapons : topWeapons;
  }

 protected:
  void OnCreated() override;

 private:
  int32_t _activeWeapon = 0;
  std::vector<std::string> _ownedWeapons;
};

}  // namespace Vantor
