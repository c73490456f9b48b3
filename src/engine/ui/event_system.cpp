/*
 * Finds what lies under a screen point and delivers pointer messages to the components there. On
 * each enabled frame the engine's touches go to the tracker, which works through this class's hit
 * test, handler search and send. While it runs, its hit tests share one list of draw items,
 * fetched at the first test. A handler can therefore not add targets for the rest of the frame,
 * though the live checks on each graphic can still rule one out.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_module.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

using Layer = PointerTracker::Layer;

// Asks for enabled handlers, so a disabled component does not end the climb in HandlerFor.
bool Handles(PointerMessage m, const SceneObject& o) {
  switch (m) {
    case PointerMessage::Enter: return Layer::HasEnabled<IPointerEnterHandler>(o);
    case PointerMessage::Exit: return Layer::HasEnabled<IPointerExitHandler>(o);
    case PointerMessage::Down: return Layer::HasEnabled<IPointerDownHandler>(o);
    case PointerMessage::Up: return Layer::HasEnabled<IPointerUpHandler>(o);
    case PointerMessage::Click: return Layer::HasEnabled<IPointerClickHandler>(o);
    case PointerMessage::BeginDrag: return Layer::HasEnabled<IBeginDragHandler>(o);
    case PointerMessage::Drag: return Layer::HasEnabled<IDragHandler>(o);
    case PointerMessage::EndDrag: return Layer::HasEnabled<IEndDragHandler>(o);
  }
  return false;
}

// The cast picks out the components that implement the message's interface; others on the same
// object are passed over.
void Deliver(PointerMessage m, Component& c, PointerEventData& d) {
  switch (m) {
    case PointerMessage::Enter:
      if (auto* h = dynamic_cast<IPointerEnterHandler*>(&c)) h->OnPointerEnter(d);
      break;
    case PointerMessage::Exit:
      if (auto* h = dynamic_cast<IPointerExitHandler*>(&c)) h->OnPointerExit(d);
      break;
    case PointerMessage::Down:
      if (auto* h = dynamic_cast<IPointerDownHandler*>(&c)) h->OnPointerDown(d);
      break;
    case PointerMessage::Up:
      if (auto* h = dynamic_cast<IPointerUpHandler*>(&c)) h->OnPointerUp(d);
      break;
    case PointerMessage::Click:
      if (auto* h = dynamic_cast<IPointerClickHandler*>(&c)) h->OnPointerClick(d);
      break;
    case PointerMessage::BeginDrag:
      if (auto* h = dynamic_cast<IBeginDragHandler*>(&c)) h->OnBeginDrag(d);
      break;
    case PointerMessage::Drag:
      if (auto* h = dynamic_cast<IDragHandler*>(&c)) h->OnDrag(d);
      break;
    case PointerMessage::EndDrag:
      if (auto* h = dynamic_cast<IEndDragHandler*>(&c)) h->OnEndDrag(d);
      break;
  }
}

const char* NameOf(PointerMessage m) {
  switch (m) {
    case PointerMessage::Enter: return "OnPointerEnter";
    case PointerMessage::Exit: return "OnPointerExit";
    case PointerMessage::Down: return "OnPointerDown";
    case PointerMessage::Up: return "OnPointerUp";
    case PointerMessage::Click: return "OnPointerClick";
    case PointerMessage::BeginDrag: return "OnBeginDrag";
    case PointerMessage::Drag: return "OnDrag";
    case PointerMessage::EndDrag: return "OnEndDrag";
  }
  return "a pointer message";
}

}  // namespace

EventSystem::EventSystem(CanvasModule& canvases) : _canvases(canvases) {}

EventSystem& EventSystem::Current() { return CanvasModule::Of(Engine::Current()).Events(); }

// Reads the list backwards, since the last item drawn is on top. An object with two graphics under
// the point appears twice.
std::vector<SceneObject*> EventSystem::RaycastAll(const Vector2& screen) {
  std::vector<SceneObject*> hits;
  const std::vector<UiDrawItem>& items = _targets.Items([this] { return _canvases.DrawItems(); });
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    RectTransform* r = it->rect;
    // The list may have been taken before an earlier handler of this frame ran, so the graphic's
    // own state is asked again here; blocksRaycasts stays as it was when the list was built.
    if (!r || !g->raycastTarget || !it->blocksRaycasts || g->IsPendingDestroy() || !g->IsActiveAndEnabled()) continue;
    // Only a world-space root supplies a camera; for other modes it stays null.
    const Camera* camera = it->root->renderMode == RenderMode::WorldSpace ? it->root->worldCamera.Get() : nullptr;
    Vector2 local;
    if (!r->LocalPointUnder(screen, *it->root, camera, local)) continue;
    if (r->Rect().Contains(local)) hits.push_back(&g->Owner());
  }
  return hits;
}

SceneObject* EventSystem::TopmostAt(const Vector2& screen) {
  std::vector<SceneObject*> hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

// The climb begins at the hit object itself, so a press on a label inside a button reaches the
// button when the label has no handler of its own. A null hit gives null.
SceneObject* EventSystem::HandlerFor(PointerMessage message, SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->Parent())
    if (!o->IsPendingDestroy() && Handles(message, *o)) return o;
  return nullptr;
}

void EventSystem::Send(PointerMessage message, SceneObject& target, PointerEventData& data) {
  DeliverToComponents(target, NameOf(message), [&](Component& c) { Deliver(message, c, data); });
}

void EventSystem::Process() {
  if (!enabled) {
    _tracker.CancelAll();
    return;
  }
  Engine& e = Engine::Current();
  const auto& touches = e.GetInput().Touches();
  // A finger that is still tracked needs the step even when no touch is left, so the frame is
  // skipped only when both are empty.
  if (touches.empty() && _tracker.FingerCount() == 0) return;
  _targets.During([&] { _tracker.Process(touches, static_cast<float>(e.GetTime().unscaledTime)); });
}

}  // namespace engine
