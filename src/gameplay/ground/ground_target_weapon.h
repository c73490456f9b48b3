#pragma once
// The turret of an armed ground target. It turns towards the player's aircraft; once the aircraft
// is within reach it shows its attack mark and charges (the mark's colour sweeps its gradient), and
// at the end of each charge it fires one enemy projectile and charges again, until the target is
// destroyed, the level is over, or the aircraft has flown past it: then it falls silent for good.
// A one-part turret turns as a whole; a two-part one yaws its base and pitches its barrel. It aims
// at whatever aircraft the player has now, so a revived player is shot at too.

#include <cstdint>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AsyncPooler;

namespace Korvane {
class Game;
}

namespace Lumo::Audio {
class SoundManager;
}

namespace engine {
class Transform;
}

namespace Korvane::UI {
class ScreenPointerManager;
}

namespace Vantor {

class BattleMaster;
class EnemyWeaponData;
class FeedbackController;
class GameManager;
class GroundTargetMaster;

class GroundTargetWeapon : public engine::Component {
 public:
  static void Describe(engine::Fields<GroundTargetWeapon>& f);

  /// Seconds of game time between the first approach and the screen pointer.
  static constexpr float kPointerDelay = 0.7f;

  /// Where projectiles start.
  engine::Ref<engine::Transform> muzzle;
  /// The part that turns; none for a turret that never turns.
  engine::Ref<engine::Transform> turret;
  /// With it, `turret` only yaws and this part pitches towards the aircraft.
  engine::Ref<engine::Transform> turretVertical;
  /// Degrees, in the turret's own axes, after it looks at the aircraft (one-part turrets).
  engine::Vector3 rotationOffset{-90, 0, 0};

  void Initialize();
  /// Deletes the target's screen pointer (the target was destroyed).
  void RemovePointer(engine::Vector3 explosionPoint, float radius);
  void RotateTurret();
  /// The aircraft is within attack distance on the ground plane (heights do not count).
  bool TargetInRange() const;
  void StartAttack();
  /// Shows the pointer in white, then charges over `delay` seconds and fires at the end.
  void AttackAfterDelay(float delay);
  void Shoot();
  void CreatePointers();
  /// Behind the player's aircraft: `target` lies behind the plane through the aircraft across its
  /// heading.
  bool IsObjectBehind(const engine::Transform& target) const;

  bool IsAttacking() const { return _isAttacking; }
  /// Fell silent behind the aircraft.
  bool IsSilent() const { return _isSilent; }
  bool PointerCreated() const { return _pointerCreated; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ChargeComplete();
  engine::Task<> ShootAsync();
  engine::Task<> CreatePointersAsync();
  /// The player's aircraft (none while a revive waits for the new one).
  engine::Ref<engine::Transform> Target();
  bool IsTargetDestroyed() const;
  bool IsLevelOver() const;

  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;
  engine::Ref<GroundTargetMaster> _groundTargetMaster;
  engine::Ref<EnemyWeaponData> _weaponData;
  /// The player's aircraft, taken at initialisation and again whenever a revive has replaced it.
  engine::Ref<engine::Transform> _target;
  bool _isAttacking = false;
  bool _isSilent = false;
  bool _pointerCreated = false;
  float _charge = 0;
  engine::Tween _tween;
};

}  // namespace Vantor
