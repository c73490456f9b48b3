/*
 * Looks the weapon library up in the settings at each run and opens its weapons, but only while
 * the flag is set.
 */
#include "gameplay/effects/weapon_cheat.h"

#include "common/util/settings.h"
#include "engine/base/log.h"
#include "gameplay/data/weapon_library.h"

namespace Vantor {

void WeaponCheat::Execute() {
  if (!openAllWeapons) return;
  engine::Ref<WeaponLibrary> library = Settings::GetReference<WeaponLibrary>();
  if (!library) {
    engine::Log::Warning("WeaponCheat: the settings list no WeaponLibrary");
    return;
  }
  library->OpenAllWeapons();
}

}  // namespace Vantor
