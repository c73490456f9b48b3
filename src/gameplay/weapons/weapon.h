#pragma once
// The player's gun or missile launcher as it sits in a mount: the component on the root of every
// player weapon model. A machine gun fires by itself: each frame it casts a ray from the main camera
// through the centre of the screen and, while that ray meets something on its target layers within
// range, fires a volley (one projectile per barrel) at its shot interval, with muzzle flashes,
// ejected shells, recoil, spinning barrels, a looping shot sound and the shooting camera. Every
// volley heats the gun; at 0.98 it overheats and stays silent until it has cooled down completely.
// A launcher never fires by itself: the missile button fires it through the same volley.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/physics/physics.h"
#include "engine/render/material_property_block.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AsyncPooler;

namespace engine {
class Camera;
class Image;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Lumo::Audio {
class SoundManager;
}

namespace Korvane::UI {
class ScreenPointerManager;
}

namespace Vantor {

class BattleMaster;
class CameraController;
class CharacterMaster;
class TutorialMaster;
class FeedbackController;
class GameManager;
class GameSettings;
class InGameController;
class WeaponData;

/// One barrel of a weapon: the muzzle points it fires from in turn, with their flashes, and the
/// part that spins while the gun fires.
struct Barrel {
  static void Describe(engine::Fields<Barrel>& f);

  bool needRotation = false;
  /// Spun about its local right axis.
  engine::Ref<engine::Transform> rotationPart;
  /// Degrees per frame at full spin.
  float maxRotationSpeed = 0;
  /// The share of the gap to the wanted spin closed each frame (clamped to 0..1).
  float rotationSpeedUp = 0;
  std::vector<engine::Ref<engine::Transform>> bulletPositions;
  /// The flash on each muzzle point's first child, indexed like bulletPositions (filled by Prepare).
  std::vector<engine::Ref<engine::ParticleSystem>> shootParticles;
  /// The muzzle point that fires next.
  int32_t bulletPositionIndex = 0;
};

class Weapon : public engine::Component {
 public:
  static void Describe(engine::Fields<Weapon>& f);

  /// The heat at which a volley requests the overheat tutorial.
  static constexpr float kTutorialHeat = 0.9f;
  /// The heat at which the gun overheats.
  static constexpr float kOverheatHeat = 0.98f;
  /// How much brighter than their material the muzzles glow at full heat.
  static constexpr float kEmissionBoost = 15;
  /// The shader property id of "_EmissionColor", looked up once for the class.
  static const int EMISSION_COLOR;

  std::vector<Barrel> barrels;
  /// Where shells fly out, used in turn; none: no shells.
  std::vector<engine::Ref<engine::Transform>> shellPositions;
  /// Glow with the heat.
  std::vector<engine::Ref<engine::MeshRenderer>> muzzles;
  /// Turned about its local up axis with every projectile; optional.
  engine::Ref<engine::Transform> magazine;
  /// What the recoil moves.
  engine::Ref<engine::Transform> weaponModel;

  /// Arms the weapon for the aircraft right after its model loaded: the services, the data, the
  /// HUD's heat ring and aim dot, the main camera, the muzzles' glow colour and the flashes. Only a
  /// machine gun becomes active.
  void Prepare(engine::Ref<WeaponData> weaponData, engine::Ref<CharacterMaster> characterMaster);
  /// The weapon stops aiming and firing by itself.
  void Deactivate() { _isActive = false; }
  /// One volley attempt; it may wait (the weapon's attack delay) and is not awaited.
  void Shoot();
  /// Stops the looping shot sound with a short fade, when one plays.
  void StopPlaySound();
  void ShakeWeapon();
  void SetEmission();
  void RotateBarrels();
  void RotateBarrel(Barrel& barrel);

  bool IsActive() const { return _isActive; }
  bool IsShooting() const { return _isShooting; }
  bool Overheated() const { return _overheated; }
  /// 0 cold, 1 hot.
  float AccumulatedHeat() const { return _accumulatedHeat; }
  /// Seconds until the next volley may start.
  float CurrentDelay() const { return _currentDelay; }
  float BarrelRotationSpeed() const { return _barrelRotationSpeed; }
  /// The looping shot sound's play id; -1 when none plays.
  int32_t AudioId() const { return _audioId; }
  engine::Ref<WeaponData> Data() const { return _weaponData; }

  /// Value `valueIndex` of the player's upgrade `upgradeIndex`: 0 while there is no player (a
  /// revive's gap), no upgrades, or no such curve (which the upgrades read as -1).
  static float PlayerUpgradeValue(const engine::Ref<BattleMaster>& battleMaster, int upgradeIndex, int valueIndex);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Task<> ShootVolley();
  engine::Task<> ShootBarrel(size_t barrelIndex);
  engine::Task<> Overheat();
  engine::Task<> SwitchCameraToShoot(bool isShooting);
  void SetAimDotColor(const engine::Color& color);

  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<CameraController> _cameraController;
  engine::Ref<BattleMaster> _battleMaster;
  /// Both none while the boot scene lacks them: no overheat hint, no highlighted pointer.
  engine::Ref<TutorialMaster> _tutorialMaster;
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;

  std::weak_ptr<InGameController> _inGameController;
  engine::Ref<GameSettings> _gameSettings;
  engine::Ref<WeaponData> _weaponData;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Image> _heatCircle;
  float _accumulatedHeat = 0;
  float _currentDelay = 0;
  bool _overheated = false;
  bool _isActive = false;
  bool _isShooting = false;
  float _heatGrowingSpeed = 0;
  engine::Color _emissionColor{0, 0, 0, 0};
  engine::MaterialPropertyBlock _propertyBlock;
  engine::RoutineHandle _cameraRoutine;
  int32_t _audioId = -1;
  engine::Tween _shakeTween;
  float _barrelRotationSpeed = 0;
  int32_t _shellPositionIndex = 0;
  engine::RaycastHit _hitBuffer;
  engine::Ref<engine::Transform> _lastTarget;
};

}  // namespace Vantor
