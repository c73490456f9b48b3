/*
 * Turns each frame's touches into pointer messages, with one record per finger that lives from
 * press to release. Process drives it: a new touch goes to Press, movement to Move, and a lift, a
 * cancel or a vanished finger to Release. The layer decides what lies under a point and which
 * object handles a message; the tracker keeps the order of messages and the press, drag and hover
 * targets. While Process runs, CancelAll is put off until its end.
 */
#include "engine/ui/pointer_tracker.h"

#include <set>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void PointerTracker::Layer::DeliverToComponents(SceneObject& target, const char* what,
                                                const std::function<void(Component&)>& deliver) {
  // The list may change under a handler: walk the components by life, not by index.
  std::vector<Ref<Component>> hearers;
  for (auto& c : target.RawComponents())
    if (c->IsActiveAndEnabled()) hearers.emplace_back(c.get());
  for (Ref<Component>& c : hearers) {
    // An earlier handler in this loop may have destroyed or disabled this one, so it is checked
    // again just before its turn.
    if (!c || !c->IsActiveAndEnabled()) continue;
    Component* raw = c.Get();
    Engine::Current().Guard(raw, what, [&] { deliver(*raw); });
  }
}

void PointerTracker::Send(PointerMessage m, const Ref<SceneObject>& target, PointerEventData& d) {
  // Empty and dying targets are dropped here, which lets callers send to a target without checking
  // it first.
  if (SceneObject* o = target.Get(); o && !o->IsPendingDestroy()) _layer.Send(m, *o, d);
}

void PointerTracker::UpdateEnter(PointerEventData& d, SceneObject* hit) {
  if (d.pointerEnter.Get() == hit) return;
  Ref<SceneObject> old = d.pointerEnter;
  // Recorded before any message goes out, so handlers of both Exit and Enter already see the new
  // target.
  d.pointerEnter = Ref<SceneObject>(hit);
  SceneObject* oldHandler = old ? _layer.HandlerFor(PointerMessage::Exit, old.Get()) : nullptr;
  SceneObject* newHandler = hit ? _layer.HandlerFor(PointerMessage::Enter, hit) : nullptr;
  // Handlers are compared, not the objects hit: crossing from a button's label to its icon sends
  // nothing if the button handles both.
  if (oldHandler == newHandler) return;
  if (oldHandler) Send(PointerMessage::Exit, Ref<SceneObject>(oldHandler), d);
  if (newHandler) Send(PointerMessage::Enter, Ref<SceneObject>(newHandler), d);
}

void PointerTracker::Press(PointerEventData& d, const Touch& t, float now) {
  d = PointerEventData{};
  d.pointerId = t.fingerId;
  d.position = t.position;
  d.pressPosition = t.position;
  d.pressTime = now;
  d.clickCount = t.tapCount;
  d.eligibleForClick = true;
  SceneObject* hit = _layer.TopmostAt(t.position);
  UpdateEnter(d, hit);
  d.rawPointerPress = Ref<SceneObject>(hit);
  SceneObject* pressed = hit ? _layer.HandlerFor(PointerMessage::Down, hit) : nullptr;
  if (pressed) {
    d.pointerPress = Ref<SceneObject>(pressed);
    Send(PointerMessage::Down, d.pointerPress, d);
  } else if (hit) {
    // Nothing hears the press itself; a click handler still takes it, for the click on release.
    d.pointerPress = Ref<SceneObject>(_layer.HandlerFor(PointerMessage::Click, hit));
  }
  // The drag target is looked up separately from the press target, so a button inside a scrolling
  // list can take the press while the list takes the drag.
  d.pointerDrag = Ref<SceneObject>(hit ? _layer.HandlerFor(PointerMessage::Drag, hit) : nullptr);
}

void PointerTracker::Move(PointerEventData& d) {
  UpdateEnter(d, _layer.TopmostAt(d.position));
  if (!d.pointerDrag || d.pointerDrag.IsDestroyedOrPending()) return;
  if (!d.dragging) {
    Vector2 moved = d.position - d.pressPosition;
    // Compares squares to spare a root: with a threshold of 10, a move of (6, 8) gives 100 against
    // 100 and starts the drag.
    if (glm::dot(moved, moved) < dragThreshold * dragThreshold) return;
    d.dragging = true;
    Send(PointerMessage::BeginDrag, d.pointerDrag, d);
    // An object that takes both press and drag keeps its press, and a click on release stays
    // possible.
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
      // The drag takes the finger over: what it pressed hears it lift and gives up the click.
      Send(PointerMessage::Up, d.pointerPress, d);
      d.eligibleForClick = false;
      d.pointerPress.Reset();
      d.rawPointerPress.Reset();
    }
  }
  if (d.delta.x != 0 || d.delta.y != 0) Send(PointerMessage::Drag, d.pointerDrag, d);
}

// Messages go out in a fixed order: Up, Click, EndDrag, then Exit. The targets are cleared only
// after the messages that need them.
void PointerTracker::Release(PointerEventData& d, bool cancelled) {
  Send(PointerMessage::Up, d.pointerPress, d);
  if (!cancelled && d.eligibleForClick && d.pointerPress) {
    SceneObject* hit = _layer.TopmostAt(d.position);
    SceneObject* clickHandler = hit ? _layer.HandlerFor(PointerMessage::Click, hit) : nullptr;
    // What is under the finger now must lead to the same click handler that took the press;
    // sliding off before lifting gives no click.
    if (clickHandler && clickHandler == d.pointerPress.Get()) Send(PointerMessage::Click, d.pointerPress, d);
  }
  if (d.dragging) Send(PointerMessage::EndDrag, d.pointerDrag, d);
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.rawPointerPress.Reset();
  d.pointerDrag.Reset();
  UpdateEnter(d, nullptr);
}

void PointerTracker::Process(const std::vector<Touch>& touches, float now) {
  _processing = true;
  std::set<int> seen;
  for (const Touch& t : touches) {
    seen.insert(t.fingerId);
    auto it = _fingers.find(t.fingerId);
    if (t.phase == TouchPhase::Began) {
      if (it != _fingers.end()) Release(it->second, true);  // a press without a release before it
      PointerEventData& d = _fingers[t.fingerId];
      Press(d, t, now);
      continue;
    }
    if (it == _fingers.end()) continue;  // a finger that came down before this layer listened
    PointerEventData& d = it->second;
    // Measured from the last recorded position, so it must come before the position is
    // overwritten.
    d.delta = t.position - d.position;
    d.position = t.position;
    if (d.delta.x != 0 || d.delta.y != 0) Move(d);
    // The movement was handled first, so a touch that moves and lifts in one frame is dragged to
    // its last position before it is released.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      Release(d, t.phase == TouchPhase::Canceled);
      _fingers.erase(t.fingerId);
    }
  }
  // A finger that vanished without lifting (the host lost it) is cancelled.
  for (auto it = _fingers.begin(); it != _fingers.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    Release(it->second, true);
    it = _fingers.erase(it);
  }
  _processing = false;
  // The flag is cleared before the call, and _processing is already false, or CancelAll would only
  // put itself off again.
  if (_cancelLater) {
    _cancelLater = false;
    CancelAll();
  }
}

void PointerTracker::CancelAll() {
  if (_processing) {
    // A handler asked for it: the records it would drop are still in use.
    _cancelLater = true;
    return;
  }
  for (auto& [id, d] : _fingers) Release(d, true);
  _fingers.clear();
}

const PointerEventData* PointerTracker::Find(int fingerId) const {
  auto it = _fingers.find(fingerId);
  // Points into the finger's own record, which is erased on release, so it should not be kept
  // across frames.
  return it == _fingers.end() ? nullptr : &it->second;
}

}  // namespace engine
