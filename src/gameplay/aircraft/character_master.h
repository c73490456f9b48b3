#pragma once
// The hub of every aircraft, the player's and each enemy's: the root of the aircraft's template
// holds it, with the aircraft's state and the events through which its components talk; they never
// call each other. It is also what missiles and the battle bookkeeping see as a target. Two rules
// guard its ends: an aircraft is destroyed once (the destroy event reaches its listeners at most
// once), and after a full explosion nothing more explodes. Listeners run in subscription order, so
// the aircraft's own components, enabled at its creation, hear an event before the battle
// bookkeeping that subscribes after the spawn.

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_target.h"
#include "gameplay/data/bonus_data.h"

namespace engine {
class BezierPath;
class SceneObject;
class Transform;
}  // namespace engine

namespace Vantor {

class BonusData;
class CharacterData;
class ICanDamage;
class Weapon;
class WeaponData;

/// One gun mount of the player's aircraft: the transforms that aiming turns and the containers
/// into which weapon models are loaded, whose common parent is the drum that turns on a change.
struct WeaponSlot {
  static void Describe(engine::Fields<WeaponSlot>& f);
  /// Turned about its local up axis by aiming; shown or hidden as the visible gun.
  engine::Ref<engine::Transform> weaponRotatorH;
  /// Turned about its local right axis.
  engine::Ref<engine::Transform> weaponRotatorV;
  std::vector<engine::Ref<engine::Transform>> weaponContainers;
};

class CharacterMaster : public engine::Component, public ITarget {
 public:
  static void Describe(engine::Fields<CharacterMaster>& f);

  // ---- the template ----
  /// Gun mounts by level type (0 air battle, 1 bombing).
  std::vector<WeaponSlot> weaponSlots;
  /// Whole-aircraft smoke, switched by the player's health.
  std::vector<engine::Ref<engine::SceneObject>> smokeParticles;
  /// The visible model inside the root: manoeuvres move it, a water crash sinks it.
  engine::Ref<engine::Transform> model;
  /// Where this aircraft's screen pointer is anchored.
  engine::Ref<engine::Transform> pointerTarget;
  /// The player's: parent of each spawned enemy's flight path.
  engine::Ref<engine::Transform> pathContainer;
  /// Origin of explosions and crash torque.
  engine::Ref<engine::Transform> torquePoint;
  engine::Ref<engine::Transform> shakePoint;
  /// The player's: the points enemy projectiles home on, by level type.
  std::vector<engine::Ref<engine::Transform>> attackTargets;
  /// The damageable parts that homing missiles aim at.
  std::vector<engine::Ref<ICanDamage>> bulletTargets;
  /// One screen pointer each when the enemy spawns.
  std::vector<engine::Ref<engine::Transform>> pointerTargets;

  // ---- state ----
  engine::Ref<CharacterData> data;
  engine::Ref<engine::BezierPath> pathCreator;
  /// The player's current weapon.
  engine::Ref<WeaponData> weaponData;
  /// The gun component of the player's loaded weapon model; none until the first model loads.
  engine::Ref<Weapon> weapon;
  int32_t health = 0;
  int32_t maxHealth = 0;
  /// The death was a kill by the player, not a crash or a ram.
  bool isKilled = false;
  /// An explosion was raised; true only after a full one.
  bool isExploded = false;
  bool isAttacking = false;
  bool canAttack = false;
  /// Units per second along the path.
  float speed = 0;
  float distanceTravelled = 0;
  bool isWeaponChanging = false;
  /// The sum of the bonuses collected.
  BonusValue bonusValue;

  bool isPlayer() const;
  std::vector<engine::Ref<ICanDamage>> damageTargets() const override { return bulletTargets; }
  bool isDestroyed() const override { return _isDestroyed; }
  /// Sets the flag alone; the destroy event goes through CallEventDestroy.
  void SetIsDestroyed(bool value) override { _isDestroyed = value; }
  engine::Ref<engine::Transform> transform() const override;
  int32_t index() const override { return 0; }

  // ---- events ----
  engine::Event<> EventInitialize;
  engine::Event<> EventStartMove;
  engine::Event<> EventStopMove;
  engine::Event<> EventResetPosition;
  engine::Event<int32_t, engine::Ref<engine::Transform>> EventDamage;  ///< damage, attacker (may be none)
  engine::Event<> EventHealthChanged;
  engine::Event<engine::Ref<engine::SceneObject>> EventDestroyPart;
  engine::Event<engine::Ref<engine::Transform>, bool> EventExplode;  ///< where, fullExplode
  engine::Event<> EventDestroy;
  engine::Event<engine::Vector3> EventAddTorque;
  engine::Event<> EventActivateSmoke;
  engine::Event<engine::Ref<WeaponData>, bool> EventChangeWeapon;  ///< weapon, needRotate
  engine::Event<> EventNextWeapon;
  engine::Event<> EventWeaponChanged;
  engine::Event<engine::Ref<BonusData>> EventAddBonus;

  /// Stores the data and the path, then raises EventInitialize.
  void CallEventInitialize(engine::Ref<CharacterData> characterData, engine::Ref<engine::BezierPath> aPathCreator);
  void CallEventDamage(int32_t value, engine::Ref<engine::Transform> attacker);
  /// Ignored after a full explosion; a partial one (false) leaves the way open for more.
  void CallEventExplode(engine::Ref<engine::Transform> position, bool fullExplode);
  /// Ignored once the aircraft is destroyed; sets isDestroyed before the event.
  void CallEventDestroy();
  /// Stores the weapon even when nothing listens, then raises EventChangeWeapon.
  void CallEventChangeWeapon(engine::Ref<WeaponData> aWeaponData, bool needRotate);
  void CallEventStartMove() { EventStartMove.Raise(); }
  void CallEventStopMove() { EventStopMove.Raise(); }
  void CallEventResetPosition() { EventResetPosition.Raise(); }
  void CallEventNextWeapon() { EventNextWeapon.Raise(); }
  void CallEventWeaponChanged() { EventWeaponChanged.Raise(); }
  void CallEventActivateSmoke() { EventActivateSmoke.Raise(); }
  void CallEventAddTorque(engine::Vector3 force) { EventAddTorque.Raise(force); }
  void CallEventDestroyPart(engine::Ref<engine::SceneObject> part) { EventDestroyPart.Raise(std::move(part)); }
  void CallEventAddBonus(engine::Ref<BonusData> bonusData) { EventAddBonus.Raise(std::move(bonusData)); }

 private:
  bool _isDestroyed = false;
};

}  // namespace Vantor
