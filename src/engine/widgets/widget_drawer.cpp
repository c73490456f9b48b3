/*
 * Collects the quads of the visible widgets into the inherited batches and draws them together at
 * the end, mapping screen pixels to clip space on the way.
 */
#include "engine/widgets/widget_drawer.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/screen.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_module.h"

namespace engine {

WidgetDrawer::WidgetDrawer(WidgetModule& widgets) : _widgets(widgets) {}

int WidgetDrawer::DrawOverlay(unsigned framebuffer, Vector2Int drawable, const PixelRect& game) {
  BeginQuads();
  std::vector<WidgetDrawItem> items = _widgets.DrawItems();
  Vector2 screen = Screen::Size();
  // A zero screen size must leave here, since it is divided by below.
  if (items.empty() || game.width <= 0 || game.height <= 0 || screen.x <= 0 || screen.y <= 0) return 0;
  // A root's world is the screen in pixels; the target may be drawn at another size.
  float toTarget = static_cast<float>(game.width) / screen.x;
  // Pixel (0, 0) lands at (-1, -1) and the far corner at (1, 1); depth is flattened to 0. On a
  // screen 1080 wide, x 540 gives 540 * 2 / 1080 - 1 = 0.
  Matrix4 screenToClip = glm::translate(Matrix4(1.0f), Vector3(-1, -1, 0)) *
                         glm::scale(Matrix4(1.0f), Vector3(2.0f / screen.x, 2.0f / screen.y, 0.0f));
  Engine& engine = Engine::Current();
  for (const WidgetDrawItem& item : items) {
    Widget* w = item.widget;
    // Fully transparent (an invisible touch catcher): nothing to see.
    if (Clamp01(item.parentAlpha) * Clamp01(w->Alpha()) * w->Tint().a <= 0) continue;
    const Transform& t = w->GetTransform();
    _mesh.Clear();
    UiDrawContext ctx;
    // The floor keeps the density positive for a zero or mirrored scale.
    ctx.pixelsPerUnit = std::max(t.LossyScale().y * toTarget, 0.01f);
    engine.Guard(w, "drawing", [&] { w->Populate(_mesh, ctx); });
    AddQuads(_mesh, screenToClip * t.LocalToWorldMatrix(), w->Tint(), Clamp01(item.parentAlpha), false);
  }
  (void)drawable;
  return DrawQuads(framebuffer, game);
}

}  // namespace engine
