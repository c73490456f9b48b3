#pragma once
// Keeps its object turning and pulsing while it is enabled: an endless turn about its local z axis
// by `rotateAngle` degrees per `rotateDuration` (each loop adds the angle again, on top of other
// turns of the same transform) and an endless pulse of its scale to `scaleValue` and back. Disabling
// it stops both where they stand; enabling it again starts fresh loops from there.

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Korvane {

class RotateAndScale : public engine::Component {
 public:
  static void Describe(engine::Fields<RotateAndScale>& f);

  /// Degrees per loop.
  float rotateAngle = -90;
  /// Seconds per loop.
  float rotateDuration = 1;
  engine::Ease rotateEase = engine::Ease::InCirc;
  float scaleValue = 1.2f;
  float scaleDuration = 1;
  engine::Ease scaleEase = engine::Ease::InCirc;

  /// Starts both loops (the enable step).
  void StartMove();
  /// Kills every tween of the transform without completing it.
  void StopMove();

 protected:
  void OnEnable() override { StartMove(); }
  void OnDisable() override { StopMove(); }
};

}  // namespace Korvane
