#pragma once
// Tells swipes from taps on the first finger on the screen. When that finger lifts, a movement of
// at least `minSwipeFraction` of the screen's shorter side is a swipe, reported with the nearest of
// eight directions and its velocity in pixels a second; a shorter press that lasted at most
// `maxTapSeconds` of real time is a tap. A cancelled touch (focus lost) reports nothing.

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class SwipeDirection8 : int32_t { Left = 0, UpLeft, Up, UpRight, Right, DownRight, Down, DownLeft };

class SwipeDetector : public Component {
 public:
  static void Describe(Fields<SwipeDetector>& f);

  float minSwipeFraction = 0.06f;
  float maxTapSeconds = 0.35f;

  Event<SwipeDirection8, Vector2> EventSwipe;
  Event<> EventTap;

  /// The direction of a screen movement (y up): the nearest of the eight, ties going clockwise.
  static SwipeDirection8 DirectionOf(Vector2 movement);

 protected:
  void Update() override;
  void OnDisable() override { _tracking = false; }

 private:
  bool _tracking = false;
  int _fingerId = 0;
  Vector2 _start{0, 0};
  double _startTime = 0;
};

}  // namespace engine
