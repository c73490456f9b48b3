#pragma once
// Spins its object about its own axes at a steady rate in game time: propellers, radar dishes,
// turning beacons. A propeller's part stops it by setting the rate to zero when it breaks off.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Vantor {

class Rotator : public engine::Component {
 public:
  static void Describe(engine::Fields<Rotator>& f) { f.Edit("rotationSpeed", &Rotator::rotationSpeed); }

  /// Degrees per second about each local axis.
  engine::Vector3 rotationSpeed{0, 0, 0};

 protected:
  void Update() override;
};

}  // namespace Vantor
