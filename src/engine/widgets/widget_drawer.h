#pragma once
// Draws the widgets over the canvases of each drawn frame, through the canvas UI's drawing (its
// atlas pages, shader and batching): every widget's quads in drawing order, faded by the alphas of
// the widgets above it and tinted by its buttons.

#include "engine/ui/canvas_drawer.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class WidgetModule;

class WidgetDrawer : public CanvasDrawer {
 public:
  explicit WidgetDrawer(WidgetModule& widgets);

  int DrawOverlay(unsigned framebuffer, Vector2Int drawable, const PixelRect& game) override;

 private:
  WidgetModule& _widgets;
  UiMesh _mesh;
};

}  // namespace engine
