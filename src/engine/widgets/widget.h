#pragma once
// A widget: a rectangle of the widget UI under a UI root, with a colour whose alpha also fades every
// widget below it, a width and height in whole UI units around its pivot, and a depth that orders
// the drawing of all widgets under one root (equal depths draw in hierarchy order). Its place is
// its object's local transform, except along edges anchored to another object's rectangle: those
// follow the target each frame. A widget that catches touches is hit over its whole rectangle,
// transparent or not. The plain widget draws nothing; labels and sprites do.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class SceneObject;
class UIRoot;

/// One edge held to an object's rectangle: at `relative` of the way from the target's left (or
/// bottom) edge to its right (or top) edge, plus `absolute` UI units. No target: the edge is free.
struct WidgetEdgeAnchor {
  static void Describe(Fields<WidgetEdgeAnchor>& f);

  Ref<SceneObject> target;
  float relative = 0;
  int32_t absolute = 0;
};

class Widget : public Component {
 public:
  static void Describe(Fields<Widget>& f);

  Color color = Color::White();
  /// The fixed point of the rectangle, as a fraction of it: (0, 0) lower left, (1, 1) upper right.
  Vector2 pivot{0.5f, 0.5f};
  /// Drawn over the widgets of lower depth under the same root.
  int32_t depth = 0;
  /// Hit by a finger anywhere over its rectangle, whatever its alpha.
  bool catchTouches = false;
  WidgetEdgeAnchor leftAnchor, bottomAnchor, rightAnchor, topAnchor;

  float Alpha() const { return color.a; }
  /// Clamped to 0..1.
  void SetAlpha(float alpha);
  Color GetColor() const { return color; }
  void SetColor(const Color& c) { color = c; }
  /// A colour that the toolkit's button multiplies over `color` without changing it; not saved.
  Color Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }
  /// The alpha that it is drawn with: its own times that of every widget above it.
  float FinalAlpha() const;

  int Width() const { return _width; }
  /// Negative sizes count as 0.
  void SetWidth(int width);
  int Height() const { return _height; }
  void SetHeight(int height);
  /// The rectangle in the object's local space, placed by the pivot.
  UiRect LocalRect() const;
  /// Lower left, upper left, upper right, lower right, in the world (screen pixels under a root).
  void GetWorldCorners(Vector3 corners[4]) const;
  /// True when the screen point lies over the rectangle (edges included).
  bool ContainsScreenPoint(const Vector2& screen) const;

  /// The UI root above it, or null.
  UIRoot* Root() const;

  /// Anchors the four edges to `target` (null frees them): each at its relative place on the
  /// target's rectangle plus its absolute offset. Takes effect at once and follows the target each frame.
  void SetAnchor(SceneObject* target, float leftRelative, int leftAbsolute, float bottomRelative, int bottomAbsolute,
                 float rightRelative, int rightAbsolute, float topRelative, int topAbsolute);
  bool IsAnchored() const;
  /// Moves the anchored edges to their targets now (the widget module does this every frame).
  void UpdateAnchors();

  /// Appends the quads it draws, in its local space (the plain widget draws nothing).
  virtual void Populate(UiMesh& mesh, const UiDrawContext& context) const {}

 private:
  int32_t _width = 100;
  int32_t _height = 100;
  Color _tint = Color::White();
};

}  // namespace engine
