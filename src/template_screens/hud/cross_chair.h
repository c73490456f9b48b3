#pragma once
// A crosshair of the widget HUD whose parts kick out on each shot and settle back: a shot puts every
// part at its "out" place and, over `animationTime` seconds of game time, brings it back to its
// resting place along the curve.

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class Transform;
}

namespace Korvane {

class CrossChair : public UIElement {
 public:
  /// One part: its transform, where it rests and where a shot throws it.
  struct Item {
    static void Describe(engine::Fields<Item>& f);
    engine::Ref<engine::Transform> transform;
    engine::Vector3 defaultPos{0, 0, 0};
    engine::Vector3 outPos{0, 0, 0};
  };
  static void Describe(engine::Fields<CrossChair>& f);

  /// From out (0) to resting (1) over the animation's time.
  engine::AnimationCurve animationCurve;
  float animationTime = 0.2f;
  std::vector<Item> items;

  void ShotAnimation();
  bool IsAnimating() const { return _isAnimate; }

 protected:
  void Update() override;

 private:
  bool _isAnimate = false;
  float _time = 0;
};

}  // namespace Korvane
