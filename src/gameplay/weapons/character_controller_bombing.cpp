/*
 * Turns drags into two clamped angles for a pair of axes set as fields of the component, where the
 * air-battle controller takes its rotators from the aircraft's slots. Its listeners are attached
 * in OnEnable and detached in OnDisable, so whether it reacts to anything depends on the enabled
 * state alone, which creation sets to off.
 */
#include "gameplay/weapons/character_controller_bombing.h"

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/transform.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/data/weapon_data.h"
#include "gameplay/flow/game_manager.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/tap_handler.h"

namespace Vantor {

void CharacterControllerBombing::Describe(engine::Fields<CharacterControllerBombing>& f) {
  f.Edit("weaponHorizontalAxis", &CharacterControllerBombing::_weaponHorizontalAxis)
      .Edit("weaponVerticalAxis", &CharacterControllerBombing::_weaponVerticalAxis)
      .Inject(&CharacterControllerBombing::_gameManager);
}

void CharacterControllerBombing::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  // The search goes up through the parents, so this component can sit on a child object of the
  // aircraft.
  _characterMaster = GetComponentInParent<CharacterMaster>(true);
  if (auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>())
    if (auto hud = menu->GetController<InGameController>()) _dragSurface = hud->tapHandler();
  // Comes after the lookups, so the references that OnEnable subscribes to are already filled if
  // the component is switched on later.
  SetEnabled(false);
}

void CharacterControllerBombing::OnEnable() {
  if (_dragSurface) _dragSurface->onDrag.Add(this, &CharacterControllerBombing::OnDrag);
  if (_gameManager) _gameManager->EventLevelPrepared.Add(this, &CharacterControllerBombing::ResetAxis);
}

void CharacterControllerBombing::OnDisable() {
  if (_dragSurface) _dragSurface->onDrag.Remove(this, &CharacterControllerBombing::OnDrag);
  if (_gameManager) _gameManager->EventLevelPrepared.Remove(this, &CharacterControllerBombing::ResetAxis);
}

void CharacterControllerBombing::OnDrag(engine::Vector2 delta) {
  if (!_characterMaster || !_characterMaster->weaponData) return;
  // A drag before the level starts is dropped, not saved up for later.
  if (!_gameManager || !_gameManager->levelStarted()) return;
  engine::Vector2 d = delta * _characterMaster->weaponData->turnSpeed;
  UpdateRotation(d.x, d.y);
}

void CharacterControllerBombing::UpdateRotation(float dX, float dY) {
  if (!_characterMaster || !_characterMaster->weaponData) return;
  const WeaponData& weapon = *_characterMaster->weaponData;
  // The axes cross over: a sideways drag turns about y and an upward one about x. With vertical
  // limits of -40 and 0, a pitch of -38 and a dY of -5 make -43, which is held at -40.
  _rotationX = engine::Clamp(_rotationX + dY, weapon.verticalLimits.x, weapon.verticalLimits.y);
  _rotationY = engine::Clamp(_rotationY + dX, weapon.horizontalLimits.x, weapon.horizontalLimits.y);
  if (_weaponHorizontalAxis) _weaponHorizontalAxis->SetLocalRotation(engine::Euler(0, _rotationY, 0));
  if (_weaponVerticalAxis) _weaponVerticalAxis->SetLocalRotation(engine::Euler(_rotationX, 0, 0));
}

void CharacterControllerBombing::ResetAxis() {
  _rotationX = 0;
  _rotationY = 0;
}

}  // namespace Vantor
