/*
 * Turns touches into widget messages by serving as the layer that a pointer tracker calls back.
 * Process runs the tracker over the frame's touches; the layer's methods find the widget under a
 * point, climb to an object able to hear the message, and deliver it to that object's components.
 * The finger id and position are stored before delivery, so handlers can query them while they
 * run.
 */
#include "engine/widgets/widget_dispatcher.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_event_camera.h"
#include "engine/widgets/widget_events.h"

namespace engine {

namespace {

using Layer = PointerTracker::Layer;

bool Handles(PointerMessage m, const SceneObject& o) {
  switch (m) {
    case PointerMessage::Enter:
    case PointerMessage::Exit: return Layer::HasEnabled<IWidgetHoverHandler>(o);
    case PointerMessage::Down:
    case PointerMessage::Up: return Layer::HasEnabled<IWidgetPressHandler>(o);
    case PointerMessage::Click: return Layer::HasEnabled<IWidgetClickHandler>(o);
    case PointerMessage::BeginDrag:
    case PointerMessage::Drag:
    case PointerMessage::EndDrag: return Layer::HasEnabled<IWidgetDragHandler>(o);
  }
  return false;
}

const char* NameOf(PointerMessage m) {
  switch (m) {
    case PointerMessage::Enter:
    case PointerMessage::Exit: return "OnHover";
    case PointerMessage::Down:
    case PointerMessage::Up: return "OnPress";
    case PointerMessage::Click: return "OnClick";
    case PointerMessage::BeginDrag: return "OnDragStart";
    case PointerMessage::Drag: return "OnDrag";
    case PointerMessage::EndDrag: return "OnDragEnd";
  }
  return "a widget message";
}

// A component without the matching interface fails the cast and is passed over; paired messages
// collapse into one call whose bool tells them apart.
void Deliver(PointerMessage m, Component& c, const Vector2& dragDelta) {
  switch (m) {
    case PointerMessage::Enter:
    case PointerMessage::Exit:
      if (auto* h = dynamic_cast<IWidgetHoverHandler*>(&c)) h->OnHover(m == PointerMessage::Enter);
      break;
    case PointerMessage::Down:
    case PointerMessage::Up:
      if (auto* h = dynamic_cast<IWidgetPressHandler*>(&c)) h->OnPress(m == PointerMessage::Down);
      break;
    case PointerMessage::Click:
      if (auto* h = dynamic_cast<IWidgetClickHandler*>(&c)) h->OnClick();
      break;
    case PointerMessage::BeginDrag:
      if (auto* h = dynamic_cast<IWidgetDragHandler*>(&c)) h->OnDragStart();
      break;
    case PointerMessage::Drag:
      if (auto* h = dynamic_cast<IWidgetDragHandler*>(&c)) h->OnDrag(dragDelta);
      break;
    case PointerMessage::EndDrag:
      if (auto* h = dynamic_cast<IWidgetDragHandler*>(&c)) h->OnDragEnd();
      break;
  }
}

}  // namespace

WidgetDispatcher::WidgetDispatcher(WidgetModule& widgets) : _widgets(widgets) {}

SceneObject* WidgetDispatcher::TopmostAt(const Vector2& screen) {
  const std::vector<WidgetDrawItem>& items = _targets.Items([this] { return _widgets.DrawItems(); });
  // Walks backwards because the last item drawn lies on top.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Widget* w = it->widget;
    // State is tested again at query time, so a widget disabled since the list was collected is
    // skipped; one that does not catch touches lets them reach what lies below.
    if (!w->catchTouches || w->IsPendingDestroy() || !w->IsActiveAndEnabled()) continue;
    if (w->ContainsScreenPoint(screen)) return &w->Owner();
  }
  return nullptr;
}

SceneObject* WidgetDispatcher::HandlerFor(PointerMessage message, SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->Parent()) {
    if (!o->IsPendingDestroy() && Handles(message, *o)) return o;
    // The root is tested as a handler before the climb stops, so it can hear messages itself.
    if (o->GetComponent<UIRoot>()) break;  // messages stay inside the widget UI
  }
  return nullptr;
}

void WidgetDispatcher::Send(PointerMessage message, SceneObject& target, PointerEventData& data) {
  Vector2 delta = data.delta;
  if (message == PointerMessage::BeginDrag) _dragBegun.insert(data.pointerId);
  // The erase returns 1 only for the first drag after BeginDrag: pressed at x 100 and now at 112,
  // it sends 12 even if this step moved 4.
  if (message == PointerMessage::Drag && _dragBegun.erase(data.pointerId)) {
    // The finger moved as far as the threshold before the drag began: the first message carries it all.
    delta = data.position - data.pressPosition;
  }
  // Covers a drag that ends before a Drag message has used up its mark.
  if (message == PointerMessage::EndDrag) _dragBegun.erase(data.pointerId);
  _currentTouchId = data.pointerId;
  _currentTouchPosition = data.position;
  DeliverToComponents(target, NameOf(message), [&](Component& c) { Deliver(message, c, delta); });
}

void WidgetDispatcher::Process() {
  WidgetEventCamera* camera = _widgets.EventCamera();
  if (!camera) {
    if (_tracker.FingerCount() > 0) _tracker.CancelAll();
    _dragBegun.clear();
    return;
  }
  // A negative threshold counts as 0.
  _tracker.dragThreshold = camera->dragThreshold < 0 ? 0 : camera->dragThreshold;
  Engine& e = Engine::Current();
  const auto& touches = e.GetInput().Touches();
  // An empty touch list still goes to the tracker while it holds fingers, so it learns that they
  // are gone.
  if (touches.empty() && _tracker.FingerCount() == 0) return;
  _targets.During([&] { _tracker.Process(touches, static_cast<float>(e.GetTime().unscaledTime)); });
}

}  // namespace engine
