#pragma once
// The rectangle of a canvas element, laid out inside its parent's rectangle: anchors pick a point or
// a stretch of the parent, the pivot is the element's own fixed point, the anchored position places
// the pivot from the anchors, and the size delta is what the element adds to the stretch. It sits
// beside the object's one Transform and drives its local x and y from this layout; rotation, scale
// and the local z stay the Transform's. A move of the Transform itself (a tween of the local
// position, code placing it in the world) reads back as a new anchored position.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Canvas;

/// A rectangle in a local space: x and y of the lower-left corner, then width and height.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges count as inside.
  bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const UiRect&) const = default;
};

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component {
 public:
  static void Describe(Fields<RectTransform>& f);
  ~RectTransform() override;

  /// The rect transform of `object`, or null.
  static RectTransform* Of(const SceneObject& object);

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(const Vector2& v);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(const Vector2& v);
  /// The pivot as a fraction of the rectangle: (0, 0) lower left, (1, 1) upper right. A new pivot
  /// keeps the anchored position, so the rectangle moves around it.
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(const Vector2& v);
  /// Where the pivot is, from the point between the anchors that the pivot picks.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& p);
  /// The anchored position with the Transform's local z.
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& p);
  /// The size minus the stretch of the anchors: the plain size when both anchors are one point.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(const Vector2& v);
  /// The lower-left corner from the lower-left anchor, and the upper-right from the upper-right.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& v);
  /// Keeps the anchors and the pivot where they are and gives the rectangle this size on `axis`.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  /// The rectangle in its own local space, from the pivot.
  UiRect Rect() const;
  Vector2 Size() const { return Rect().Size(); }

  /// The corners in the object's local space and in the world: lower left, upper left, upper
  /// right, lower right. On a screen-overlay canvas the world is the screen, in pixels.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  /// The canvas that draws this element (the nearest above, itself included), or null.
  Canvas* OwningCanvas() const;

  /// The point of this rectangle's plane under a screen point, in local units from the pivot.
  /// `camera` is for world-space canvases (null: the main camera); overlay canvases need none.
  /// False when the plane is edge-on or behind the camera.
  bool ScreenPointToLocalPoint(const Vector2& screen, const Camera* camera, Vector2& local) const;
  /// The screen point (pixels from the bottom left) of a local point.
  Vector2 LocalPointToScreenPoint(const Vector2& local, const Camera* camera = nullptr) const;
  /// True when the screen point falls inside the rectangle (edges included).
  bool ContainsScreenPoint(const Vector2& screen, const Camera* camera = nullptr) const;
  /// ScreenPointToLocalPoint for a caller that knows the root canvas and has the layout in hand
  /// (the hit test of a whole frame): no layout step, no search for the canvas.
  bool LocalPointUnder(const Vector2& screen, const Canvas& root, const Camera* camera, Vector2& local) const;

  /// Brings the Transform up to date with the layout (the engine does this before input and drawing).
  void Sync() const;
  /// Syncs this element and everything below it, top down, with the layout groups on the way.
  void SyncTree();

 private:
  friend class Canvas;
  UiRect ParentRect() const;
  /// The rectangle inside a parent rectangle of `parent`.
  UiRect RectIn(const UiRect& parent) const;
  /// Sync and SyncTree with the parent's rectangle known (`underRect`: the parent has one).
  void SyncIn(const UiRect& parent, bool underRect) const;
  void SyncTreeIn(const UiRect& parent, bool underRect);
  Vector2 AnchorReference(const UiRect& parent) const;
  void Apply(const UiRect& parent) const;
  void LayoutChanged();
  bool Bindable() const;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  mutable Vector2 _anchoredPosition{0, 0};
  Vector2 _sizeDelta{100, 100};

  // What the last layout wrote, to notice moves of the Transform made by others.
  mutable bool _bound = false;
  mutable Vector2 _written{0, 0};
  mutable UiRect _laidParent;
  mutable const SceneObject* _laidParentObject = nullptr;
  // Set while a root screen-overlay canvas sizes and places this rectangle from the screen.
  Canvas* _driver = nullptr;
};

}  // namespace engine
