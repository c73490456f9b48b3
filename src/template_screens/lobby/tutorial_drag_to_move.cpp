/*
 * Moves a hint hand from waypoint to waypoint in an endless loop by steering: the velocity is bent
 * towards the target a little each frame instead of being set to it, which lets the path curve.
 * OnCreate picks the first target, Update passes the frame time to Move, and the velocity carries
 * over between calls.
 */
#include "template_screens/lobby/tutorial_drag_to_move.h"

#include <algorithm>

#include "common/log/a_debug.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Korvane {

void TutorialDragToMove::Describe(engine::Fields<TutorialDragToMove>& f) {
  f.Edit("handPivot", &TutorialDragToMove::handPivot)
      .Edit("maxVelocity", &TutorialDragToMove::maxVelocity)
      .Edit("maxForce", &TutorialDragToMove::maxForce)
      .Edit("maxSpeed", &TutorialDragToMove::maxSpeed)
      .Edit("arriveDistance", &TutorialDragToMove::arriveDistance)
      .Edit("mass", &TutorialDragToMove::mass)
      .Edit("wayPoints", &TutorialDragToMove::wayPoints);
}

engine::Vector3 TutorialDragToMove::Truncate(engine::Vector3 aVector, float aMax) {
  return {std::min(aVector.x, aMax), std::min(aVector.y, aMax), std::min(aVector.z, aMax)};
}

void TutorialDragToMove::OnCreate() {
  UIElement::OnCreate();
  // Only the first waypoint is required here; Move copes with later empty ones.
  if (wayPoints.empty() || !wayPoints[0] || !handPivot) {
    ADebug::Warning(DebugName() + " has no waypoint or no hand to move: give it `handPivot` and `wayPoints` in its template",
                    "[TutorialDragToMove]", this);
    SetEnabled(false);
    return;
  }
  _index = 0;
  _currentPoint = wayPoints[0]->LocalPosition();
}

void TutorialDragToMove::Update() { Move(engine::Time::DeltaTime()); }

void TutorialDragToMove::Move(float aDeltaTime) {
  if (wayPoints.empty() || !handPivot) return;
  engine::Vector3 position = handPivot->LocalPosition();
  _desiredVelocity = engine::Normalized(_currentPoint - position) * maxVelocity;
  _steering = Truncate(_desiredVelocity - _velocity, maxForce) / mass;
  // The velocity changes before the position, so new steering already counts in this frame.
  _velocity = Truncate(_velocity + _steering * aDeltaTime, maxSpeed);
  position += _velocity * aDeltaTime;
  handPivot->SetLocalPosition(position);
  if (engine::Distance(position, _currentPoint) < arriveDistance) {
    // With three points the index runs 0, 1, 2, 0. An empty entry still advances it but leaves the
    // old target in place. The target is a copied position, so a waypoint that moves is noticed
    // only when it is next chosen.
    _index = (_index + 1) % static_cast<int>(wayPoints.size());
    if (wayPoints[static_cast<size_t>(_index)]) _currentPoint = wayPoints[static_cast<size_t>(_index)]->LocalPosition();
  }
}

}  // namespace Korvane
