#pragma once
// The base of every UI element that draws: images and texts. A graphic has a colour (multiplied by
// the alphas of the canvas groups above it) and, when it is a raycast target, catches touches over
// its rectangle, fully transparent or not. It draws while it is enabled on an active object under an
// enabled canvas, in hierarchy order: a later sibling draws over an earlier one.

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;

/// What a graphic needs to know to build its quads.
struct UiDrawContext {
  /// Screen pixels per local unit of the graphic (for rasterising sprites and glyphs sharply).
  float pixelsPerUnit = 1;
};

class Graphic : public Component {
 public:
  static void Describe(Fields<Graphic>& f);

  Color color = Color::White();
  /// Catches touches over its rectangle (see the event system).
  bool raycastTarget = true;

  /// The colour's alpha alone.
  float Alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  /// A colour that controls (a button's pressed look) multiply over `color` without changing it.
  Color Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }

  RectTransform* Rect() const { return RectTransform::Of(Owner()); }
  /// Appends this graphic's quads, in its local space. Graphics without a rect transform draw nothing.
  virtual void Populate(UiMesh& mesh, const UiDrawContext& context) const = 0;
  /// True when it covers its whole rectangle with fully opaque colour (by its own colour and
  /// picture, before the tint and the canvas groups), so that nothing under it need be drawn.
  virtual bool IsOpaque() const { return false; }

 private:
  Color _tint = Color::White();
};

}  // namespace engine
