#pragma once
// The swinging needle of the win screen: it sweeps back and forth between its two end angles over a
// scale of reward multipliers while the claim is on offer, in game time, and the multiplier under it
// at the moment of the claim is what the reward is multiplied by. The scale is a list of entries,
// each covering some degrees of the sweep from the lower end upward; a needle outside every entry,
// or an empty scale, multiplies by 1. It stops when its object is switched off with the screen.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Zarnhold::Tasks {
class ZarnTaskManager;
}

namespace Korvane::UI {

/// One entry of the multiplier scale.
struct FactorItem {
  static void Describe(engine::Fields<FactorItem>& f) {
    f.Edit("length", &FactorItem::length).Edit("coef", &FactorItem::coef);
  }
  float length = 0;  ///< degrees of the sweep
  float coef = 1;
};

class RollerEnlargerCanvas : public engine::Component {
 public:
  static void Describe(engine::Fields<RollerEnlargerCanvas>& f);

  float lowerAngle = -40;  ///< degrees about z
  float upperAngle = 40;
  /// The rotating needle.
  engine::Ref<engine::Transform> pivot;
  /// Animation time (0 lower end, 1 upper end) to the blend between the end angles.
  engine::AnimationCurve curve;
  /// Animation-time units per second of game time.
  float animationSpeed = 4;
  engine::Ref<engine::Text> labelText;
  std::vector<FactorItem> factors;

  /// The needle to the middle of its curve.
  void Reset();
  void UpdateAngle();
  /// Starts the endless sweep (nothing when it runs already), or stops the needle where it is.
  void Animate(bool aValue);
  /// The multiplier under the needle now.
  float GetFactor() const;
  /// The needle's angle now, in degrees.
  float Angle() const;

  bool IsAnimate() const { return _isAnimate; }
  void SetValue(const std::string& aText);
  float AnimationTime() const { return _animationTime; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool SweepUp();
  bool SweepDown();

  bool _isAnimate = false;
  float _animationTime = 0.5f;
  std::shared_ptr<Zarnhold::Tasks::ZarnTaskManager> _tm;
};

}  // namespace Korvane::UI
