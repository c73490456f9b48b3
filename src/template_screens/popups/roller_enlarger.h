#pragma once
// The swinging needle of the level-complete popup: while the claim is on offer it sweeps back and
// forth between its two end angles over a scale of reward multipliers, in game time, and the
// multiplier under it when the player claims is what the reward is multiplied by. The scale is a
// list of sectors laid from the lower end upward; a needle outside every sector, or an empty scale,
// multiplies by 1, and a needle on the border of two sectors takes the earlier one.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/ref.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class LabelWidget;
class Transform;
}  // namespace engine

namespace Zarnhold::Tasks {
class ZarnTaskManager;
}

namespace Korvane {

class RollerEnlarger : public UIElement {
 public:
  /// One sector of the scale.
  struct FactorItem {
    static void Describe(engine::Fields<FactorItem>& f);
    float length = 0;  ///< degrees of the sweep
    float coef = 1;    ///< the multiplier
  };

  static void Describe(engine::Fields<RollerEnlarger>& f);

  float lowerAngle = -40;  ///< degrees about z at t = 0
  float upperAngle = 40;   ///< at t = 1
  /// The needle's pivot, rotated about z.
  engine::Ref<engine::Transform> pivot;
  /// t to the blend between the end angles.
  engine::AnimationCurve curve;
  /// Change of t per second of game time.
  float animationSpeed = 4;
  /// Shows the multiplied reward.
  engine::Ref<engine::LabelWidget> lblValue;
  std::vector<FactorItem> factors;

  /// Starts the endless sweep (nothing when it runs already), or stops the needle where it stands.
  void Animate(bool aValue);
  /// t = 0.5 and the needle placed.
  void Reset();
  /// The multiplier under the needle now.
  float GetFactor() const;
  /// Puts the needle at the angle of the current t.
  void UpdateAngle();
  /// The needle's angle now, degrees.
  float Angle() const;
  void SetValue(const std::string& aValue);
  bool IsAnimate() const { return _isAnimate; }
  float AnimationTime() const { return _animationTime; }
  void SetAnimationTime(float aTime) { _animationTime = aTime; }

 protected:
  void OnDestroy() override { Animate(false); }

 private:
  bool SweepForward();
  bool SweepBack();

  bool _isAnimate = false;
  float _animationTime = 0;
  std::shared_ptr<Zarnhold::Tasks::ZarnTaskManager> _tm;
};

}  // namespace Korvane
