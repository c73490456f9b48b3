#pragma once
// Sends the widget messages of each frame's touches: the canvas UI's finger bookkeeping over a
// layer that hit-tests the widgets that catch touches (topmost in drawing order first) and delivers
// to the widget message interfaces. It runs only while an event camera is enabled; without one the
// fingers that were down are cancelled. A failing handler is logged and the frame goes on.

#include <set>
#include <vector>

#include "engine/ui/frame_snapshot.h"
#include "engine/ui/pointer_tracker.h"
#include "engine/widgets/widget_module.h"

namespace engine {

class WidgetDispatcher : public PointerTracker::Layer {
 public:
  explicit WidgetDispatcher(WidgetModule& widgets);

  /// The frame's step: runs the tracker over the engine's touches.
  void Process();

  /// The finger of the message being delivered, or of the last one.
  int CurrentTouchId() const { return _currentTouchId; }
  Vector2 CurrentTouchPosition() const { return _currentTouchPosition; }
  const PointerTracker& Tracker() const { return _tracker; }

  SceneObject* TopmostAt(const Vector2& screen) override;
  SceneObject* HandlerFor(PointerMessage message, SceneObject* hit) override;
  void Send(PointerMessage message, SceneObject& target, PointerEventData& data) override;

 private:
  WidgetModule& _widgets;
  PointerTracker _tracker{*this};
  int _currentTouchId = -1;
  Vector2 _currentTouchPosition{0, 0};
  /// Fingers whose drag began and whose first drag message is still to come.
  std::set<int> _dragBegun;
  FrameSnapshot<WidgetDrawItem> _targets;
};

}  // namespace engine
