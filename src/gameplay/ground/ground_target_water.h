#pragma once
// Puts a floating ground target (a ship) on the level's water: at its creation it hands the scene's
// water surface to the floating component of its object, which then keeps the ship riding the waves.

#include "engine/scene/component.h"

namespace Vantor {

class GroundTargetWater : public engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace Vantor
