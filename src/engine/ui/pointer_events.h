#pragma once
// What one finger tells the UI, and the interfaces through which a component hears it. A message
// goes to the first object, from the one under the finger upwards, that has a component with the
// matching interface; every enabled such component on that object hears it. Positions and deltas
// are screen pixels from the bottom left; a delta is the movement since the previous message.

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  /// The finger's id (the mouse is finger 0).
  int pointerId = 0;
  /// The pointer button: 0 the primary (left mouse button or a finger).
  int button = 0;
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  /// What the finger is over now, what it pressed, and what it drags.
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> pointerDrag;
  bool dragging = false;
  /// Still a click: released over what it pressed, and no drag took the press over.
  bool eligibleForClick = false;
  int clickCount = 0;
  /// Unscaled seconds of the press.
  float pressTime = 0;
  /// Set by a handler that wants to stop further handling (kept for the toolkit built on top).
  bool used = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
