#pragma once
// A unit of the battle that homing missiles and the battle bookkeeping aim at as a whole: an
// aircraft or a ground target, with the things on it that can be damaged.

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

namespace engine {
class Transform;
}

namespace Vantor {

class ICanDamage;

class ITarget {
 public:
  virtual ~ITarget() = default;
  virtual std::vector<engine::Ref<ICanDamage>> damageTargets() const = 0;
  virtual bool isDestroyed() const = 0;
  virtual void SetIsDestroyed(bool value) = 0;
  virtual engine::Ref<engine::Transform> transform() const = 0;
  virtual int32_t index() const = 0;
};

}  // namespace Vantor
