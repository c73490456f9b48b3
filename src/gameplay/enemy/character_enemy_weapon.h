#pragma once
// The gun or launcher of an armed enemy aircraft. Once the enemy has braked to a halt near the
// player and the player is within reach, it fires in bursts: a shot every attack interval for a
// drawn burst length, then a drawn pause, for as long as both aircraft fly and the level runs. Its
// projectiles come from the pool and fly at the player; homing missiles get a screen pointer.
// It aims at whatever aircraft the player has now, so a revived player is shot at too.

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class AsyncPooler;

namespace Korvane {
class Game;
namespace UI {
class ScreenPointerManager;
}
}  // namespace Korvane

namespace Lumo::Audio {
class SoundManager;
}

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Vantor {

class BattleMaster;
class CharacterMaster;
class EnemyWeaponData;
class FeedbackController;
class GameManager;

class CharacterEnemyWeapon : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterEnemyWeapon>& f);

  /// Seconds of game time before CreatePointers marks the aircraft.
  static constexpr float kPointerDelay = 0.7f;

  /// Where projectiles appear.
  engine::Ref<engine::Transform> muzzle;
  /// May be none.
  engine::Ref<engine::ParticleSystem> fireParticle;

  /// Takes the aircraft's weapon, or switches the component off when its data has none.
  void Initialize();
  /// Whether the player's aircraft is within the weapon's attack distance.
  bool TargetInRange() const;
  void StartAttack();
  /// One shot: the launch feedback, then a projectile from the pool fired at the player.
  void Shoot();
  /// Marks the aircraft with a white screen pointer after a moment.
  void CreatePointers();

  bool IsAttacking() const { return _isAttacking; }
  bool PointerCreated() const { return _pointerCreated; }
  /// Game time at which the current burst began, and its drawn length in seconds.
  float FirstAttackTime() const { return _firstAttackTime; }
  float CooldownInterval() const { return _cooldownInterval; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// The burst rhythm: waits, shots and pauses, until the aircraft is down or the level is over.
  engine::Task<> AttackAfterDelay(float delay);
  engine::Task<> ShootAsync();
  engine::Task<> CreatePointersAsync();
  bool MustStop() const;
  /// Refreshes `_target` from the battle hub.
  engine::Ref<engine::Transform> Target();

  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<Korvane::Game> _game;
  /// None while the boot scene has no pointer manager: missiles then fly unmarked.
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<EnemyWeaponData> _weaponData;
  /// The player aircraft's transform, taken at initialisation and again each frame from the battle
  /// hub: a revive replaces the aircraft, and the new one is the target.
  engine::Ref<engine::Transform> _target;
  bool _isAttacking = false;
  bool _pointerCreated = false;
  /// Never started; killed when the component is disabled.
  engine::Tween _tween;
  float _firstAttackTime = 0;
  float _cooldownInterval = 0;
};

}  // namespace Vantor
