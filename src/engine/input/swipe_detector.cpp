/*
 * Follows one finger from the frame it lands until it lifts, and reports a swipe, a tap or
 * nothing. Update reads the touches from Input and relies on it to keep the start and the end of a
 * touch in separate frames; fingers that land while one is followed are ignored.
 */
#include "engine/input/swipe_detector.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/engine.h"
#include "engine/scene/host.h"

namespace engine {

void SwipeDetector::Describe(Fields<SwipeDetector>& f) {
  f.Edit("minSwipeFraction", &SwipeDetector::minSwipeFraction).Edit("maxTapSeconds", &SwipeDetector::maxTapSeconds);
}

SwipeDirection8 SwipeDetector::DirectionOf(Vector2 movement) {
  // Sectors of 45 degrees centred on the eight directions, counted clockwise from the left.
  float angle = std::atan2(movement.y, -movement.x);  // 0 at the left, positive towards up
  // Up and right by equal amounts is 135 degrees, so 3 sectors and UpRight.
  float sectors = angle / (3.14159265f / 4.0f);
  int index = static_cast<int>(std::lround(sectors));
  // Downward movements give a negative angle: straight down is -2, which becomes 6, Down.
  index = ((index % 8) + 8) % 8;
  static const SwipeDirection8 kByIndex[8] = {SwipeDirection8::Left,  SwipeDirection8::UpLeft,
                                              SwipeDirection8::Up,    SwipeDirection8::UpRight,
                                              SwipeDirection8::Right, SwipeDirection8::DownRight,
                                              SwipeDirection8::Down,  SwipeDirection8::DownLeft};
  return kByIndex[index];
}

void SwipeDetector::Update() {
  Engine& e = Engine::Current();
  const Input& input = e.GetInput();
  double now = e.GetTime().realtime;
  if (!_tracking) {
    for (const Touch& t : input.Touches()) {
      if (t.phase != TouchPhase::Began) continue;
      _tracking = true;
      _fingerId = t.fingerId;
      _start = t.position;
      _startTime = now;
      return;
    }
    return;
  }
  const Touch* t = input.FindTouch(_fingerId);
  if (!t || t->phase == TouchPhase::Canceled) {
    _tracking = false;
    return;
  }
  if (t->phase != TouchPhase::Ended) return;
  _tracking = false;
  Vector2 movement = t->position - _start;
  Vector2Int screen = e.GetHost().ScreenSize();
  // On a 414 by 896 screen, 0.06 of the shorter side is about 24.8 pixels.
  float threshold = minSwipeFraction * static_cast<float>(std::max(1, std::min(screen.x, screen.y)));
  // At least a millisecond, so that the velocity never divides by zero.
  float seconds = static_cast<float>(std::max(now - _startTime, 1e-3));
  float length = std::sqrt(movement.x * movement.x + movement.y * movement.y);
  // Distance is tested first, so a slow drag is still a swipe; a short movement held too long
  // raises nothing.
  if (length >= threshold) {
    EventSwipe.Raise(DirectionOf(movement), movement / seconds);
  } else if (now - _startTime <= maxTapSeconds) {
    EventTap.Raise();
  }
}

}  // namespace engine
