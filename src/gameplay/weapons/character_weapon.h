#pragma once
// The weapon slots of the player's aircraft: they turn the current weapon's data into a gun in the
// level's mount. At a level's start (or a revive) the start gun loads by address into the mount's
// first container, and once the aircraft's own body has faded the mount shows and the body leaves
// the main camera's view. A change loads the next weapon into the mount's next container and turns
// the drum that holds the containers, so that the new weapon comes up and the old one turns away;
// the missile button swaps to the launcher and back this way. At the level's end the body comes
// back and the mounts hide.

#include <cstdint>
#include <memory>

#include "common/util/tween_settings.h"
#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/character_master.h"
#include "gameplay/data/data_enums.h"

namespace engine {
class Transform;
}

namespace Vantor {

class BattleMaster;
class CameraController;
class GameManager;
class GameSettings;
class InGameController;
class WeaponData;
class WeaponLibrary;

class CharacterWeapon : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterWeapon>& f);

  /// The layer of the player's aircraft, which the main camera leaves out while a level runs.
  static constexpr int kPlayerLayer = 8;

  /// Seconds of game time from the level's start to the mount showing.
  float hideBodyDelay = 0.9f;
  /// `value`: the drum's turn in Euler degrees, relative to where it stands; `duration`, `ease`.
  TweenSettings rotateTween;

  /// Loads `weaponData`'s model into the next container and, with `needRotate`, turns the drum.
  void ChangeWeapon(engine::Ref<WeaponData> weaponData, bool needRotate);
  /// Swaps between the start gun and the launcher, unless the drum is turning or no weapon is in.
  void NextWeapon();
  /// Hides the mounts and asks for the start gun of the level's type, without a turn.
  void ChangeStartWeapon();
  void OnLevelStart();
  void OnResumeLevel();
  void ShowPlayerBody(bool isPlayerWin);
  void DebugNextWeapon();
  /// The container for the next load; it moves on to the next one, back to the first after the last.
  engine::Ref<engine::Transform> GetNexWeaponSlot();

  bool IsLauncherActive() const { return _isLauncherActive; }
  const WeaponSlot& CurrentSlot() const { return _weaponSlot; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> ChangeWeaponAsync(engine::Ref<WeaponData> weaponData, bool needRotate);
  engine::Task<> OnLevelStartAsync();
  engine::Task<> ShowPlayerBodyAsync();
  void ShowMount();
  void HideMounts();
  LevelTypeEnum LevelType();
  void SetPlayerLayerDrawn(bool drawn);

  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<CameraController> _cameraController;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<GameSettings> _gameSettings;
  engine::Ref<WeaponLibrary> _weaponLibrary;
  std::weak_ptr<InGameController> _inGameController;
  int32_t _weaponSlotIndex = 0;
  WeaponSlot _weaponSlot;
  bool _isLauncherActive = false;
};

}  // namespace Vantor
