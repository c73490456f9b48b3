#pragma once
// A player projectile (a gun bullet or a homing missile): the gun fires it right after taking it
// from the pool, handing over its weapon's tuning and the pool's handle of it.

#include "engine/base/ref.h"

class IPoolObject;

namespace Vantor {

class WeaponData;

class IBullet {
 public:
  virtual ~IBullet() = default;
  virtual void Fire(engine::Ref<WeaponData> weaponData, engine::Ref<IPoolObject> poolObject) = 0;
};

}  // namespace Vantor
