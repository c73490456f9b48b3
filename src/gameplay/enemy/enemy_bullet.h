#pragma once
// A projectile of an enemy aircraft or turret: a pooled shell or homing missile that flies
// straight at a point scattered about the player's attack point, following it as the player
// moves, and hurts the player when it gets there. Any hit of the player's bullets shoots it down.
// It goes back to the pool once, whichever comes first: arrival, being shot down, or the player's
// aircraft disappearing (a revive replaces it).

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_can_damage.h"
#include "gameplay/feedback/feedback.h"

class IPoolObject;

namespace engine {
class Transform;
}

namespace Korvane::UI {
class ScreenPointerManager;
}

namespace Vantor {

class BattleMaster;
class FeedbackController;
class TutorialMaster;

class EnemyBullet : public engine::Component, public ICanDamage {
 public:
  static void Describe(engine::Fields<EnemyBullet>& f);

  /// Units from the aim point at which the projectile hits.
  static constexpr float DESTROY_DISTANCE = 0.1f;

  /// The range of the random aim offset on each axis, units.
  engine::Vector2 targetOffset{-1, 1};

  /// Arms a projectile just taken from the pool; `health` is accepted and not kept. With
  /// `needDestroyTarget` it has a screen pointer to remove when it goes.
  void Fire(float speed, int32_t damage, const Feedback& destroyFeedback, engine::Ref<IPoolObject> poolObject,
            engine::Ref<engine::Transform> attacker, int32_t health, bool needDestroyTarget);
  /// Arrived: the player takes the damage, then the projectile goes.
  void DamageTarget();
  /// Its destroy feedback, back to the pool, its pointer removed; only the first call counts.
  void DestroyBullet();

  // ---- ICanDamage ----
  /// Any hit shoots it down.
  void Damage(int32_t value, engine::Vector3 position) override;
  engine::Ref<engine::Transform> transform() const override;
  bool isDestroyed() const override { return false; }

  bool IsFired() const { return _isFired; }
  /// The point scattered about the player's attack point that it flies at.
  engine::Vector3 Offset() const { return _offset; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  /// Back to the pool with no feedback: the target went away.
  void Release();

  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<FeedbackController> _feedbackController;
  /// Both none while the boot scene lacks them: hits then ask for no tutorial, missiles go unmarked.
  engine::Ref<TutorialMaster> _tutorialMaster;
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;
  engine::Ref<IPoolObject> _poolObject;
  Feedback _destroyFeedback;
  float _speed = 0;
  int32_t _damage = 0;
  engine::Ref<engine::Transform> _target;
  bool _isFired = false;
  int32_t _health = 0;
  engine::Vector3 _offset{0, 0, 0};
  engine::Ref<engine::Transform> _attacker;
  bool _needDestroyTarget = false;
};

}  // namespace Vantor
