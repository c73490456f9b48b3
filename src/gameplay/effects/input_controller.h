#pragma once
// Reads the first finger and tells swipes from taps: when the finger lifts, each direction in
// which it moved far enough (of its move's unit vector) raises a swipe, up and down before right
// and left, so a diagonal raises two; a press that raised no swipe and lasted longer than a tenth
// of a second raises a tap. Nothing in the game listens to it.

#include "common/util/common_extensions.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Vantor {

class InputController : public engine::Component {
 public:
  engine::Event<SwipeDirection> EventSwipe;
  engine::Event<> EventTap;

 protected:
  void Update() override;

 private:
  float _swipeOffset = 0.5f;
  float _tapDuration = 0.1f;  ///< seconds
  int _fingerId = -1;
  engine::Vector2 _pressPosition{0, 0};
  engine::Vector2 _releasePosition{0, 0};
  engine::Vector2 _swipe{0, 0};
  float _pressTime = 0;
  bool _isTap = false;
};

}  // namespace Vantor
