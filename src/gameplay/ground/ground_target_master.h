#pragma once
// The hub of a ground target of a bombing run: a building, a vehicle, a ship or a turret. Its
// companions (health, the part that bullets hit, destruction, chain explosion, turret, attack mark)
// never call each other: they talk through the hub's events, in the order they were enabled. It is
// what missiles and the bombing spawner see as a target. A target is destroyed once: the destroy
// event is raised at most once, after `isDestroyed` is set.

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_target.h"

namespace engine {
class Transform;
}

namespace Vantor {

class GroundTargetData;
class GroundTargetDamage;

class GroundTargetMaster : public engine::Component, public ITarget {
 public:
  static void Describe(engine::Fields<GroundTargetMaster>& f);

  engine::Ref<GroundTargetData> data;
  /// Where screen pointers and the attack mark attach.
  engine::Ref<engine::Transform> pointerTarget;
  /// The one part that bullets and missiles damage.
  engine::Ref<GroundTargetDamage> bulletTarget;
  /// Missiles prefer the lowest index among the targets in range.
  int32_t targetIndex = 0;

  engine::Event<> EventInitialize;
  engine::Event<int32_t> EventDamage;
  /// Where the blast comes from and how far it reaches; raised once.
  engine::Event<engine::Vector3, float> EventDestroy;
  engine::Event<bool> EventShowMark;
  /// A point of the mark's gradient, 0..1.
  engine::Event<float> EventChangeMarkColor;

  int32_t health() const { return _health; }
  void SetHealth(int32_t value) { _health = value; }
  int32_t maxHealth() const { return _maxHealth; }
  void SetMaxHealth(int32_t value) { _maxHealth = value; }

  // ITarget
  std::vector<engine::Ref<ICanDamage>> damageTargets() const override;
  bool isDestroyed() const override { return _isDestroyed; }
  void SetIsDestroyed(bool value) override { _isDestroyed = value; }
  engine::Ref<engine::Transform> transform() const override;
  int32_t index() const override { return targetIndex; }

  /// Stores the data, then raises EventInitialize.
  void CallEventInitialize(engine::Ref<GroundTargetData> aData);
  void CallEventDamage(int32_t value) { EventDamage.Raise(value); }
  /// Ignored once the target is destroyed; sets isDestroyed before the event.
  void CallEventDestroy(engine::Vector3 explosionPoint, float radius);
  void CallEventShowMark(bool value) { EventShowMark.Raise(value); }
  void CallEventChangeMarkColor(float time) { EventChangeMarkColor.Raise(time); }

 protected:
  /// With its data set in content, the target initialises itself when it starts.
  void Start() override;

 private:
  int32_t _health = 0;
  int32_t _maxHealth = 0;
  bool _isDestroyed = false;
};

}  // namespace Vantor
