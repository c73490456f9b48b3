#pragma once
// Debug helpers that do nothing in the game: ConsoleHelper holds the swipe slots of a two-finger
// gesture that would show or hide the debug console, but nothing drives it; TimeShifter removes
// itself as soon as it is created.

#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

class ConsoleHelper : public engine::Component {
 public:
  enum class SwipeSide : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
  enum class SwipeCorner : int32_t { None = 0, LeftUp = 1, RightUp = 2, RightDown = 3, LeftDown = 4 };
  struct SwipeData {
    engine::Vector2 startPosition{0, 0};
    engine::Vector2 endPosition{0, 0};
    SwipeSide side = SwipeSide::None;
    SwipeCorner corner = SwipeCorner::None;
    bool isSwiped = false;
  };

  static void Describe(engine::Fields<ConsoleHelper>& f) {
    f.Edit("detectSwipeOnlyAfterRelease", &ConsoleHelper::detectSwipeOnlyAfterRelease);
  }
  bool detectSwipeOnlyAfterRelease = false;

 private:
  std::array<SwipeData, 20> _swipes{};
  [[maybe_unused]] float _minDistanceForSwipe = 10;
};

class TimeShifter : public engine::Component {
 public:
  static void Describe(engine::Fields<TimeShifter>& f) {
    f.Edit("debugTimeScale", &TimeShifter::debugTimeScale).Edit("debugTimeScaleF", &TimeShifter::debugTimeScaleF);
  }
  float debugTimeScale = 3;
  engine::Vector3 debugTimeScaleF{1, 3, 5};

 protected:
  void OnCreate() override { engine::Destroy(this); }
};
