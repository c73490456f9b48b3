#pragma once
// Aiming on the player's aircraft: the player's drag over the HUD turns the level's gun mount, the
// horizontal rotator by the drag's x and the vertical one by its y, both scaled by the current
// weapon's turn speed and held within its limits. The mount faces straight along its rest pose at
// each level start and resume; on a bombing run it then starts pitched at the start angle. Drags
// move nothing before the level has started or while there is no weapon.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/character_master.h"

namespace Korvane::UI {
class TapHandler;
}

namespace Vantor {

class BattleMaster;
class GameManager;

class CharacterControllerAirBattle : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterControllerAirBattle>& f);

  /// Degrees of pitch that a bombing run's mount starts at, whatever its limits.
  float startWeaponAngle = -25;

  /// Takes the mount of the level's type.
  void PrepareWeaponSlot();
  /// `delta`: the finger's movement in screen pixels since the last drag message, x right, y up.
  void OnDrag(engine::Vector2 delta);
  /// Turns only while the level has started.
  void MoveWeapon(float dX, float dY);
  /// Adds the degrees to the pitch and yaw, clamps them by the weapon's limits and applies them.
  void UpdateRotation(float dX, float dY);
  void OnStartLevel();
  /// Both angles back to 0 (nothing calls it).
  void ResetAxis();

  float RotationX() const { return _rotationX; }
  float RotationY() const { return _rotationY; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<CharacterMaster> _characterMaster;
  /// The HUD's drag surface that this listens to while enabled.
  engine::Ref<Korvane::UI::TapHandler> _dragSurface;
  WeaponSlot _weaponSlot;
  float _rotationX = 0;
  float _rotationY = 180;
};

}  // namespace Vantor
