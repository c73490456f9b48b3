/*
 * Accumulates pitch and yaw from the player's drags and writes them whole to the mount's two
 * rotators, so a limit on the stored angle is a limit on the mount. Drags pass a speed scaling and
 * a level-started gate first, while level start and resume set the angles directly. The mount
 * itself is picked on the aircraft's initialize event; until then both rotators are empty and the
 * angles change without anything turning.
 */
#include "gameplay/weapons/character_controller_air_battle.h"

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/transform.h"
#include "gameplay/battle/battle_master.h"
#include "gameplay/data/level_data.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/flow/game_manager.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/tap_handler.h"

namespace Vantor {

void CharacterControllerAirBattle::Describe(engine::Fields<CharacterControllerAirBattle>& f) {
  f.Edit("startWeaponAngle", &CharacterControllerAirBattle::startWeaponAngle)
      .Inject(&CharacterControllerAirBattle::_gameManager)
      .Inject(&CharacterControllerAirBattle::_battleMaster);
}

void CharacterControllerAirBattle::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _characterMaster = GetComponent<CharacterMaster>();
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>())
    if (auto hud = menu->GetController<InGameController>()) _dragSurface = hud->tapHandler();
}

void CharacterControllerAirBattle::OnEnable() {
  if (_dragSurface) _dragSurface->onDrag.Add(this, &CharacterControllerAirBattle::OnDrag);
  if (_characterMaster) _characterMaster->EventInitialize.Add(this, &CharacterControllerAirBattle::PrepareWeaponSlot);
  if (_gameManager) {
    _gameManager->EventStartLevel.Add(this, &CharacterControllerAirBattle::OnStartLevel);
    // Resume shares the start handler, so a revive also puts the mount back to its starting pose.
    _gameManager->EventResumeLevel.Add(this, &CharacterControllerAirBattle::OnStartLevel);
  }
}

void CharacterControllerAirBattle::OnDisable() {
  if (_dragSurface) _dragSurface->onDrag.Remove(this, &CharacterControllerAirBattle::OnDrag);
  if (_characterMaster) _characterMaster->EventInitialize.Remove(this, &CharacterControllerAirBattle::PrepareWeaponSlot);
  if (_gameManager) {
    _gameManager->EventStartLevel.Remove(this, &CharacterControllerAirBattle::OnStartLevel);
    _gameManager->EventResumeLevel.Remove(this, &CharacterControllerAirBattle::OnStartLevel);
  }
}

// The level type's number is the index into the aircraft's slots, so their order must match the
// enum. Without level data the air-battle slot is taken, and an index past the end leaves the slot
// as it was.
void CharacterControllerAirBattle::PrepareWeaponSlot() {
  if (!_characterMaster || !_battleMaster) return;
  engine::Ref<LevelData> level = _battleMaster->levelData();
  size_t index = static_cast<size_t>(level ? level->levelType : LevelTypeEnum::AirBattle);
  if (index < _characterMaster->weaponSlots.size()) _weaponSlot = _characterMaster->weaponSlots[index];
}

void CharacterControllerAirBattle::OnDrag(engine::Vector2 delta) {
  if (!_characterMaster || !_characterMaster->weaponData) return;
  // The turn speed acts as degrees per pixel: 10 pixels at 0.2 add 2 degrees. No frame time
  // enters, as the delta is already a distance.
  engine::Vector2 d = delta * _characterMaster->weaponData->turnSpeed;
  MoveWeapon(d.x, d.y);
}

void CharacterControllerAirBattle::MoveWeapon(float dX, float dY) {
  if (!_gameManager || !_gameManager->levelStarted()) return;
  UpdateRotation(dX, dY);
}

void CharacterControllerAirBattle::UpdateRotation(float dX, float dY) {
  if (!_characterMaster || !_characterMaster->weaponData) return;
  const WeaponData& weapon = *_characterMaster->weaponData;
  // The clamped value is stored, so dragging past a limit builds up no slack: with limits of -30
  // and 10, 8 plus 5 stops at 10, and a drag of -1 then gives 9 at once.
  _rotationX = engine::Clamp(_rotationX + dY, weapon.verticalLimits.x, weapon.verticalLimits.y);
  _rotationY = engine::Clamp(_rotationY + dX, weapon.horizontalLimits.x, weapon.horizontalLimits.y);
  if (_weaponSlot.weaponRotatorH) _weaponSlot.weaponRotatorH->SetLocalRotation(engine::Euler(0, _rotationY, 0));
  if (_weaponSlot.weaponRotatorV) _weaponSlot.weaponRotatorV->SetLocalRotation(engine::Euler(_rotationX, 0, 0));
}

void CharacterControllerAirBattle::OnStartLevel() {
  _rotationX = 0;
  _rotationY = 0;
  // Adding zero still runs the clamp and writes both rotators, so limits of 5 to 40 would give a
  // start of 5, not 0. It goes round MoveWeapon's gate and needs weapon data to have an effect.
  UpdateRotation(0, 0);
  engine::Ref<LevelData> level = _battleMaster ? _battleMaster->levelData() : engine::Ref<LevelData>();
  if (level && level->IsBombing()) {
    // Stored as well as applied, so the first drag goes on from this pitch. That drag also brings
    // back the clamp: from -25 with limits of -20 to 20, adding 1 gives -20.
    _rotationX = startWeaponAngle;
    if (_weaponSlot.weaponRotatorV) _weaponSlot.weaponRotatorV->SetLocalRotation(engine::Euler(startWeaponAngle, 0, 0));
  }
}

void CharacterControllerAirBattle::ResetAxis() {
  _rotationX = 0;
  _rotationY = 0;
  UpdateRotation(0, 0);
}

}  // namespace Vantor
