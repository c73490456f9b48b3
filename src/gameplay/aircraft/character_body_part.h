#pragma once
// One damageable piece of an enemy aircraft's model: the body, a wing, the tail, a propeller or an
// engine. Each has the whole aircraft's health; its kind decides what running out does: a normal
// part brings the aircraft down, a group part only breaks off until the last of its group goes, and
// a shield part takes no damage at all. A part that breaks off detaches from the model and tumbles
// away under physics, smoking. It detaches once, however many reasons to detach reach it.

#include <cstdint>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_can_damage.h"

class AsyncPooler;

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace Vantor {

class CharacterMaster;
class FeedbackController;
class Rotator;

/// Which piece of the aircraft a part is: it picks the part's spin axis, and whether the part gets
/// physics of its own when it detaches (every piece but the body does).
enum class BodyPartEnum : int32_t { Body = 0, Tail = 1, Propeller = 2, LeftWing = 3, RightWing = 4 };

/// What a hit that empties a part does: Normal destroys the aircraft, Invulnerable (a shield)
/// ignores every hit, Group breaks the part off and destroys the aircraft with the last of its group.
enum class BodyPartDamageTypeEnum : int32_t { Normal = 0, Invulnerable = 1, Group = 2 };

class CharacterBodyPart : public engine::Component, public ICanDamage {
 public:
  static void Describe(engine::Fields<CharacterBodyPart>& f);

  /// Debug builds: the key A detaches the part.
  bool testDetach = false;
  BodyPartDamageTypeEnum damageType = BodyPartDamageTypeEnum::Normal;
  BodyPartEnum bodyPart = BodyPartEnum::Body;
  /// Smoke of a damaged or detached part.
  std::vector<engine::Ref<engine::SceneObject>> smokeParticles;
  /// Effects of a broken group part.
  std::vector<engine::Ref<engine::SceneObject>> destroyParticles;
  /// Where the part joins the aircraft: the centre of the detach blast and the source of its axes.
  engine::Ref<engine::Transform> connectionPoint;
  float detachForce = 0;
  float explodeRadius = 20;
  /// Spin of a detaching part, and of an aircraft hit by a crashing one.
  float damageTorque = 0;
  /// Switched on and off when the part detaches (a broken stump, say).
  std::vector<engine::Ref<engine::SceneObject>> objectsToActivate;
  std::vector<engine::Ref<engine::SceneObject>> objectsToDeactivate;
  /// The part's collider while attached, and after detaching.
  engine::Ref<engine::Collider> defaultCollider;
  engine::Ref<engine::Collider> destroyCollider;
  /// Breaks off too when this part's group is destroyed.
  engine::Ref<CharacterBodyPart> connectedBodyPart;

  // ---- ICanDamage ----
  /// Ignored once destroyed; a shield part only plays its ping.
  void Damage(int32_t value, engine::Vector3 position) override;
  engine::Ref<engine::Transform> transform() const override;
  /// A group part's own state; for the other kinds, whether the whole aircraft is destroyed.
  bool isDestroyed() const override;

  /// This aircraft was rammed by a crashing one at `point`: it explodes partly and goes down (a
  /// crash, not a kill), and this part breaks off.
  void DestroyCharacter(engine::Ref<engine::Transform> point);
  /// Starts detaching the part (it finishes at the end of the frame); the multiplier has no effect.
  void Detach(float forceMultiplier = 1);
  /// The part's spin axis, from its connection point. Throws std::invalid_argument naming
  /// "bodyPart" for a value outside the enum.
  engine::Vector3 GetDirection() const;
  void ActivateSmoke(bool active);
  void ActivateDestroyParticles(bool active);

  int32_t Health() const { return _health; }
  int32_t MaxHealth() const { return _maxHealth; }
  bool IsSmokeActive() const { return _smokeActive; }
  /// True from the moment the part starts to detach.
  bool IsDetached() const { return _detached; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnInitialize();
  void OnDestroyPart(engine::Ref<engine::SceneObject> part);
  void OnActivateSmoke() { ActivateSmoke(true); }
  /// A normal part at zero: the kill.
  void DestroyAirPlane();
  /// A group part at zero: it breaks off, and the last of the group brings the aircraft down.
  void DestroyPart();
  engine::Task<> DetachAsync();
  engine::Vector3 ConnectionPosition() const;

  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<AsyncPooler> _asyncPooler;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<Rotator> _rotator;
  int32_t _maxHealth = 0;
  int32_t _health = 0;
  bool _smokeActive = false;
  bool _isDestroyed = false;
  bool _detached = false;
  /// The group: every group part under the same hub, this one included (group parts only).
  std::vector<engine::Ref<CharacterBodyPart>> _characterBodyParts;
};

}  // namespace Vantor
