/*
 * Keeps the lists of roots and cameras and derives from them, on request, what is drawn and who
 * takes touches. Each frame lays the roots out, then dispatches touches against that layout, and
 * lays out again before drawing. The draw list is rebuilt on each call by walking the active
 * roots' objects, so drawing and hit-testing share one order.
 */
#include "engine/widgets/widget_module.h"

#include <algorithm>

#include "engine/render/render_module.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_dispatcher.h"
#include "engine/widgets/widget_drawer.h"
#include "engine/widgets/widget_event_camera.h"

namespace engine {

WidgetModule& WidgetModule::Of(Engine& engine) {
  if (auto* m = engine.Module<WidgetModule>()) return *m;
  // The drawing first, so that it outlives this module's drawer at the end of the run.
  RenderModule& render = RenderModule::Of(engine);
  auto& m = engine.AddModule<WidgetModule>();
  // The overlay list gets a raw pointer; this module keeps the ownership.
  m._drawer = std::make_unique<WidgetDrawer>(m);
  render.AddOverlay(m._drawer.get(), kOverlayOrder);
  return m;
}

WidgetModule::WidgetModule() : _dispatcher(std::make_unique<WidgetDispatcher>(*this)) {}

WidgetModule::~WidgetModule() {
  _drawer.reset();
  _roots.clear();
  _cameras.clear();
}

// Registering twice keeps the first position, which decides the drawing order among roots.
void WidgetModule::Register(UIRoot* root) {
  if (std::find(_roots.begin(), _roots.end(), root) == _roots.end()) _roots.push_back(root);
}

void WidgetModule::Unregister(UIRoot* root) { std::erase(_roots, root); }

void WidgetModule::Register(WidgetEventCamera* camera) {
  if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) _cameras.push_back(camera);
}

void WidgetModule::Unregister(WidgetEventCamera* camera) { std::erase(_cameras, camera); }

WidgetEventCamera* WidgetModule::EventCamera() const {
  for (WidgetEventCamera* c : _cameras)
    if (c->IsActiveAndEnabled() && !c->IsPendingDestroy()) return c;
  return nullptr;
}

namespace {

void Collect(const SceneObject& o, UIRoot* root, float parentAlpha, std::vector<WidgetDrawItem>& out) {
  if (o.IsPendingDestroy() || !o.IsActiveInHierarchy()) return;
  float below = parentAlpha;
  if (auto w = o.GetComponent<Widget>()) {
    // A disabled widget is not drawn, yet its alpha still fades what lies below it: alphas 0.5 and
    // 0.5 leave 0.25 for a grandchild.
    if (w->IsEnabled()) out.push_back({w.Get(), root, parentAlpha});
    below *= Clamp01(w->Alpha());
  }
  for (auto& child : o.RawChildren()) Collect(*child, root, below, out);
}

// Parents are handled before their children, so a child is anchored after its ancestors have
// moved.
void Anchor(const SceneObject& o) {
  if (o.IsPendingDestroy() || !o.IsActiveInHierarchy()) return;
  if (Widget* w = FindComponent<Widget>(o)) {
    if (w->IsEnabled() && w->IsAnchored()) Engine::Current().Guard(w, "widget anchoring", [&] { w->UpdateAnchors(); });
  }
  for (auto& child : o.RawChildren()) Anchor(*child);
}

}  // namespace

std::vector<WidgetDrawItem> WidgetModule::DrawItems() const {
  std::vector<WidgetDrawItem> out;
  for (UIRoot* root : _roots) {
    if (!root->IsActiveAndEnabled() || root->IsPendingDestroy()) continue;
    size_t first = out.size();
    Collect(root->Owner(), root, 1.0f, out);
    // Sorts only this root's items, so depth never lifts a widget over a later root; the stable
    // sort keeps hierarchy order among equal depths.
    std::stable_sort(out.begin() + static_cast<long>(first), out.end(),
                     [](const WidgetDrawItem& a, const WidgetDrawItem& b) { return a.widget->depth < b.widget->depth; });
  }
  return out;
}

void WidgetModule::UpdateLayout() {
  // The copy keeps the loop valid if placing or anchoring changes the list.
  auto roots = _roots;
  for (UIRoot* root : roots) {
    if (!root->IsActiveAndEnabled() || root->IsPendingDestroy()) continue;
    root->PlaceOnScreen();
    Anchor(root->Owner());
  }
}

void WidgetModule::BeginFrame() {
  UpdateLayout();
  _dispatcher->Process();
}

void WidgetModule::BeforeDraw() { UpdateLayout(); }

}  // namespace engine
