#pragma once
// The messages that the widget dispatcher sends to the object under a finger, and the interfaces
// through which a component hears them. A message goes to the first object, from the widget hit
// upwards, that has an enabled component with the matching interface; every such component on that
// object hears it. While a message is delivered, WidgetEventCamera::CurrentTouchId() names the
// finger that sent it.

#include "engine/base/math.h"

namespace engine {

/// A finger went down on the object (true) or lifted after pressing it (false).
class IWidgetPressHandler {
 public:
  virtual ~IWidgetPressHandler() = default;
  virtual void OnPress(bool isDown) = 0;
};

/// A finger lifted over the object it pressed, without having dragged something else.
class IWidgetClickHandler {
 public:
  virtual ~IWidgetClickHandler() = default;
  virtual void OnClick() = 0;
};

/// A finger came over the object (true) or left it (false).
class IWidgetHoverHandler {
 public:
  virtual ~IWidgetHoverHandler() = default;
  virtual void OnHover(bool isOver) = 0;
};

/// A finger that pressed the object moves. The first message of a drag carries the whole movement
/// since the press; each later one the movement since the previous message, in screen pixels.
class IWidgetDragHandler {
 public:
  virtual ~IWidgetDragHandler() = default;
  virtual void OnDrag(Vector2 delta) = 0;
  virtual void OnDragStart() {}
  virtual void OnDragEnd() {}
};

}  // namespace engine
