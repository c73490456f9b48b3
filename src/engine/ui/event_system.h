#pragma once
// Turns each frame's touches into pointer messages on the canvases: a finger's press goes to the
// topmost raycast target under it (canvases by sorting order, then elements in drawing order,
// skipping what canvas groups let through), and the message climbs from there to the first object
// whose components hear it. Every finger is followed on its own, so two fingers press two buttons.
// A failing handler is logged and the frame goes on.

#include <memory>
#include <vector>

#include "engine/ui/canvas_module.h"
#include "engine/ui/frame_snapshot.h"
#include "engine/ui/pointer_tracker.h"

namespace engine {

class CanvasModule;
class SceneObject;

class EventSystem : public PointerTracker::Layer {
 public:
  explicit EventSystem(CanvasModule& canvases);

  /// The event system of the running engine (its canvas module is added on first use).
  static EventSystem& Current();

  /// Pixels a finger moves from its press before a drag begins.
  float DragThreshold() const { return _tracker.dragThreshold; }
  void SetDragThreshold(float pixels) { _tracker.dragThreshold = pixels < 0 ? 0 : pixels; }
  /// False stops all pointer messages (fingers down are cancelled).
  bool enabled = true;

  /// Every raycast target under a screen point, topmost first.
  std::vector<SceneObject*> RaycastAll(const Vector2& screen);
  const PointerTracker& Tracker() const { return _tracker; }
  PointerTracker& Tracker() { return _tracker; }

  /// The frame's step: runs the tracker over the engine's touches.
  void Process();

  SceneObject* TopmostAt(const Vector2& screen) override;
  SceneObject* HandlerFor(PointerMessage message, SceneObject* hit) override;
  void Send(PointerMessage message, SceneObject& target, PointerEventData& data) override;

 private:
  CanvasModule& _canvases;
  PointerTracker _tracker{*this};
  FrameSnapshot<UiDrawItem> _targets;
};

}  // namespace engine
