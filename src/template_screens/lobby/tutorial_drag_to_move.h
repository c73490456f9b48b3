#pragma once
// The hint hand that asks for a drag: it steers towards one waypoint after another and loops them
// for ever, accelerating towards the next point and switching to the one after once it is within
// `arriveDistance`, so that it sweeps smoothly to and fro. Force and speed are limited from above
// only, per component. It moves on game time, in the local UI units of the hand's parent. Without
// a waypoint it has nowhere to go: it says so and switches itself off.

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class Transform;
}

namespace Korvane {

class TutorialDragToMove : public UIElement {
 public:
  static void Describe(engine::Fields<TutorialDragToMove>& f);

  /// The transform that moves.
  engine::Ref<engine::Transform> handPivot;
  float maxVelocity = 12;
  float maxForce = 12;
  float maxSpeed = 12;
  float arriveDistance = 50;
  float mass = 2;
  /// The points it loops through; it needs at least one.
  std::vector<engine::Ref<engine::Transform>> wayPoints;

  /// Each component of `aVector` limited from above by `aMax`.
  static engine::Vector3 Truncate(engine::Vector3 aVector, float aMax);

  int Index() const { return _index; }
  engine::Vector3 CurrentPoint() const { return _currentPoint; }
  engine::Vector3 Velocity() const { return _velocity; }
  /// One step of the steering over `aDeltaTime` seconds.
  void Move(float aDeltaTime);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  int _index = 0;
  engine::Vector3 _currentPoint{0, 0, 0};
  engine::Vector3 _desiredVelocity{0, 0, 0};
  engine::Vector3 _steering{0, 0, 0};
  engine::Vector3 _velocity{0, 0, 0};
};

}  // namespace Korvane
