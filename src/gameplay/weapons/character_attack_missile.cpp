/*
 * Ties the HUD's weapon button to the aircraft's weapon changes through events instead of a direct
 * call to fire. A press asks the shared CharacterMaster for the next weapon, and the shot follows
 * later, when the weapon-changed event says that the new one is up. The handler ends by asking for
 * another change, so the event comes round again with the gun, and the missile test at its start
 * ends the cycle there.
 */
#include "gameplay/weapons/character_attack_missile.h"

#include "common/persistence/save_box.h"
#include "common/util/async_task_ex.h"
#include "common/util/settings.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/data/weapon_library.h"
#include "gameplay/weapons/weapon.h"
#include "screens/hud/in_game_controller.h"

namespace Vantor {

void CharacterAttackMissile::Describe(engine::Fields<CharacterAttackMissile>& f) {
  f.Inject(&CharacterAttackMissile::_battleMaster);
}

void CharacterAttackMissile::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  _weaponLibrary = Settings::GetReference<WeaponLibrary>();
  // Kept as a weak pointer, so this component does not hold the HUD alive; each use locks it and
  // does nothing once it is gone.
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>()) _inGameController = menu->GetController<InGameController>();
}

void CharacterAttackMissile::OnEnable() {
  if (_characterMaster) {
    _characterMaster->EventInitialize.Add(this, &CharacterAttackMissile::UpdateButtonVisibility);
    _characterMaster->EventWeaponChanged.Add(this, &CharacterAttackMissile::TryAttack);
  }
  if (auto hud = _inGameController.lock()) hud->onWeaponClick.Add(this, &CharacterAttackMissile::AttackWithMissile);
}

void CharacterAttackMissile::OnDisable() {
  if (_characterMaster) {
    _characterMaster->EventInitialize.Remove(this, &CharacterAttackMissile::UpdateButtonVisibility);
    _characterMaster->EventWeaponChanged.Remove(this, &CharacterAttackMissile::TryAttack);
  }
  if (auto hud = _inGameController.lock()) hud->onWeaponClick.Remove(this, &CharacterAttackMissile::AttackWithMissile);
}

bool CharacterAttackMissile::IsLauncherOffered() const {
  // The bound is inclusive: with a launcher level of 5, a displayed index of 4 gives false and 5
  // gives true. Without a weapon library the launcher is not offered at all.
  return _weaponLibrary && Korvane::SaveBoxLoader::Load().displayLevelIndex >= _weaponLibrary->launcherActivateLevel;
}

void CharacterAttackMissile::UpdateButtonVisibility() {
  if (!IsLauncherOffered()) return;
  if (auto hud = _inGameController.lock()) hud->ShowWeaponButton(true);
}

void CharacterAttackMissile::AttackWithMissile() {
  if (auto hud = _inGameController.lock()) hud->EnableWeaponButton(false);
  if (_characterMaster) _characterMaster->CallEventNextWeapon();
}

void CharacterAttackMissile::TryAttack() { engine::StartTask(*this, TryAttackAsync()); }

engine::Task<> CharacterAttackMissile::TryAttackAsync() {
  // The event also arrives when the gun comes back, and this test keeps that from firing or asking
  // for yet another change.
  if (!_characterMaster || !_characterMaster->weaponData || !_characterMaster->weaponData->IsMissile()) co_return;
  engine::Ref<WeaponData> launcher = _characterMaster->weaponData;
  if (_characterMaster->weapon) _characterMaster->weapon->Shoot();
  if (auto hud = _inGameController.lock()) hud->StartWeaponButtonCooldown(launcher->reloadCooldown);
  // Game time for the volley before the drum turns: an attack delay of 0.3 waits 0.6 seconds. The
  // aircraft may go away meanwhile, hence the second test below.
  co_await AsyncTaskEx::Delay(2 * launcher->attackDelay);
  if (_characterMaster) _characterMaster->CallEventNextWeapon();
}

}  // namespace Vantor
