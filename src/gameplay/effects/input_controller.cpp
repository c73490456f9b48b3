/*
 * Tracks one press from its start to its release and classifies it on release. The press stores
 * finger, position and time; the release compares against them and raises the events.
 */
#include "gameplay/effects/input_controller.h"

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace Vantor {

void InputController::Update() {
  engine::Input& input = engine::Engine::Current().GetInput();
  if (input.TouchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    _fingerId = touch.fingerId;
    _pressPosition = touch.position;
    _pressTime = engine::Time::GameTime();
    _isTap = true;
    return;
  }
  // Ignores the release of a finger other than the one whose press was recorded.
  if (touch.phase != engine::TouchPhase::Ended || touch.fingerId != _fingerId) return;
  _fingerId = -1;
  _releasePosition = touch.position;
  engine::Vector2 delta = _releasePosition - _pressPosition;
  float length = glm::length(delta);
  // Avoids dividing by a near-zero length; the zero vector passes no swipe threshold.
  _swipe = length < 0.00001f ? engine::Vector2(0, 0) : delta / length;
  auto swipe = [&](SwipeDirection direction) {
    _isTap = false;
    EventSwipe.Raise(direction);
  };
  // With the 0.5 threshold, a direction of (0.94, 0.34) raises only Right, while (0.71, 0.71)
  // raises Up, then Right.
  if (_swipe.y > _swipeOffset) swipe(SwipeDirection::Up);
  if (_swipe.y < -_swipeOffset) swipe(SwipeDirection::Down);
  if (_swipe.x > _swipeOffset) swipe(SwipeDirection::Right);
  if (_swipe.x < -_swipeOffset) swipe(SwipeDirection::Left);
  if (_isTap && engine::Time::GameTime() - _pressTime > _tapDuration) EventTap.Raise();
  _isTap = false;
}

}  // namespace Vantor
