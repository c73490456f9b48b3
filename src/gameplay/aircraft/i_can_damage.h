#pragma once
// Whatever a player's bullet or missile can hurt: an aircraft's body part, an enemy projectile, a
// bonus pickup, a ground target's damage receiver. Hits name the damage and where they landed;
// once destroyed, it ignores them.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {
class Transform;
}

namespace Vantor {

class ICanDamage {
 public:
  virtual ~ICanDamage() = default;
  virtual void Damage(int32_t value, engine::Vector3 position) = 0;
  virtual engine::Ref<engine::Transform> transform() const = 0;
  virtual bool isDestroyed() const = 0;
};

}  // namespace Vantor
