#pragma once
// An endless turn-and-pulse of a widget while it is enabled (a glowing burst behind a reward, a
// spinning badge): it turns by a fixed angle per period, step after step, and pulses its scale
// back and forth, in game time.

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Korvane::UI {

class RotateAndScale : public engine::Component {
 public:
  static void Describe(engine::Fields<RotateAndScale>& f);

  float rotateAngle = -90;  ///< degrees about z per rotateDuration
  float rotateDuration = 1;
  engine::Ease rotateEase = engine::Ease::InCirc;
  float scaleValue = 1.2f;
  float scaleDuration = 1;
  engine::Ease scaleEase = engine::Ease::InCirc;

  void StartMove();
  void StopMove();

 protected:
  void OnEnable() override { StartMove(); }
  void OnDisable() override { StopMove(); }
};

}  // namespace Korvane::UI
