/*
 * Keeps the registered canvases and turns them, on request, into a flat list of graphics from back
 * to front. DrawItems sorts the canvases that draw in their own place, then walks each one's tree,
 * carrying alpha and raycast state down. Layout is refreshed twice a frame, before the events are
 * processed and again before drawing. The list holds bare pointers it does not own, so a canvas
 * must unregister before it goes away.
 */
#include "engine/ui/canvas_module.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/render_module.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_drawer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

CanvasModule& CanvasModule::Of(Engine& engine) {
  if (auto* m = engine.Module<CanvasModule>()) return *m;
  // The drawing first, so that it outlives this module's drawer at the end of the run.
  RenderModule& render = RenderModule::Of(engine);
  auto& m = engine.AddModule<CanvasModule>();
  m._drawer = std::make_unique<CanvasDrawer>(m);
  render.AddOverlay(m._drawer.get(), 100);
  return m;
}

CanvasModule::CanvasModule() : _events(std::make_unique<EventSystem>(*this)) {}

CanvasModule::~CanvasModule() {
  _drawer.reset();
  _canvases.clear();
}

// A repeated registration keeps its first position, which decides between canvases of equal order
// when they are sorted.
void CanvasModule::Register(Canvas* canvas) {
  if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) _canvases.push_back(canvas);
}

void CanvasModule::Unregister(Canvas* canvas) { std::erase(_canvases, canvas); }

std::vector<Canvas*> CanvasModule::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : _canvases)
    if (c->IsActiveAndEnabled() && c->SortsOnItsOwn()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    // The mode comes from the root, so a nested canvas sorts with its root's kind: a world canvas
    // of order 5 still comes before a screen canvas of order 0.
    bool aw = a->RootCanvas()->renderMode == RenderMode::WorldSpace;
    bool bw = b->RootCanvas()->renderMode == RenderMode::WorldSpace;
    if (aw != bw) return aw;  // the world's canvases lie under the screen's
    return a->SortingOrderInEffect() < b->SortingOrderInEffect();
  });
  return out;
}

namespace {

// What a component is to the walk, found once per class (casts down the tree are costly).
enum : uint8_t { kNone = 0, kRect = 1, kGraphic = 2, kCanvas = 4, kGroup = 8 };
// Keyed by the object's dynamic type, so the four casts run only when a class is first met. A set
// bit is also what makes the static_casts in Walk valid.
uint8_t KindOf(Component* c) {
  static std::unordered_map<const std::type_info*, uint8_t> kinds;
  const std::type_info* t = &typeid(*c);
  auto it = kinds.find(t);
  if (it != kinds.end()) return it->second;
  uint8_t k = kNone;
  if (dynamic_cast<RectTransform*>(c)) k |= kRect;
  if (dynamic_cast<Graphic*>(c)) k |= kGraphic;
  if (dynamic_cast<Canvas*>(c)) k |= kCanvas;
  if (dynamic_cast<CanvasGroup*>(c)) k |= kGroup;
  kinds.emplace(t, k);
  return k;
}

struct WalkState {
  float alpha = 1;
  bool blocks = true;
};

// Appends this object's graphics before its children's, so children draw over their parent. The
// state is passed by value: what a group changes reaches its subtree but not its siblings.
void Walk(const SceneObject& o, Canvas* root, WalkState st, bool isStart, std::vector<UiDrawItem>& out) {
  if (o.IsPendingDestroy() || !o.IsActiveInHierarchy()) return;
  RectTransform* rect = nullptr;
  size_t firstGraphic = out.size();
  for (auto& c : o.RawComponents()) {
    Component* raw = c.get();
    uint8_t kind = KindOf(raw);
    if (kind == kNone) continue;
    if (kind & kRect) {
      rect = static_cast<RectTransform*>(raw);
    } else if (kind & kGraphic) {
      auto* g = static_cast<Graphic*>(raw);
      // The null rectangle, 1 and true are placeholders. The loop after the components fills them
      // in, because a group or rectangle may stand later in the component list than the graphic.
      if (g->IsActiveAndEnabled()) out.push_back({g, nullptr, root, 1, true});
    } else if (kind & kCanvas) {
      // A disabled canvas hides what it holds; one that sorts on its own draws in its own place.
      auto* canvas = static_cast<Canvas*>(raw);
      if (!canvas->IsEnabled() || (!isStart && canvas->overrideSorting)) {
        // Takes back the graphics this object added before its canvas was met; returning here
        // leaves out its children too.
        out.resize(firstGraphic);
        return;
      }
    } else if (kind & kGroup) {
      auto* group = static_cast<CanvasGroup*>(raw);
      if (!group->IsEnabled()) continue;
      if (group->ignoreParentGroups) st = WalkState{};
      st.alpha *= Clamp01(group->alpha);
      st.blocks = st.blocks && group->blocksRaycasts;
    }
  }
  for (size_t i = firstGraphic; i < out.size(); ++i) {
    out[i].rect = rect;
    out[i].alpha = st.alpha;
    out[i].blocksRaycasts = st.blocks;
  }
  for (auto& child : o.RawChildren()) Walk(*child, root, st, false, out);
}

}  // namespace

std::vector<UiDrawItem> CanvasModule::DrawItems() const {
  std::vector<UiDrawItem> out;
  for (Canvas* c : SortedCanvases()) {
    // The groups above a canvas that sorts on its own still count.
    WalkState st;
    // Starts at the parent because Walk applies the groups on the canvas's own object; counting
    // them here as well would turn an alpha of 0.5 into 0.25.
    if (const SceneObject* p = c->Owner().Parent()) {
      st.alpha = CanvasGroup::AlphaOf(*p);
      st.blocks = CanvasGroup::AllowsRaycasts(*p);
    }
    Walk(c->Owner(), c->RootCanvas(), st, true, out);
  }
  return out;
}

void CanvasModule::UpdateLayout() {
  // A copy, so that registering or unregistering during these calls does not disturb the loops.
  // Every canvas is placed before the first tree is synced.
  auto canvases = _canvases;
  for (Canvas* c : canvases) c->PlaceOnScreen();
  for (Canvas* c : canvases) {
    if (!c->IsRootCanvas() || !c->Owner().IsActiveInHierarchy()) continue;
    if (RectTransform* r = c->Rect()) Engine::Current().Guard(c, "UI layout", [r] { r->SyncTree(); });
  }
}

void CanvasModule::BeginFrame() {
  UpdateLayout();
  _events->Process();
}

void CanvasModule::BeforeDraw() { UpdateLayout(); }

}  // namespace engine
