#pragma once
// The part of a ground target that bullets and missiles hit: it sits on the object whose collider
// they touch and passes each hit's damage to the target's hub. Where the hit landed does not matter.

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_can_damage.h"

namespace Vantor {

class GroundTargetMaster;

class GroundTargetDamage : public engine::Component, public ICanDamage {
 public:
  void Damage(int32_t value, engine::Vector3 position) override;
  engine::Ref<engine::Transform> transform() const override;
  /// The hub's flag; a receiver without a hub reads as destroyed.
  bool isDestroyed() const override;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<GroundTargetMaster> _master;
};

}  // namespace Vantor
