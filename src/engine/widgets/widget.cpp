/*
 * Works out where a widget's rectangle lies, how opaque it is and how its anchored edges follow
 * other objects. Everything builds on LocalRect, which places the size around the pivot; corners,
 * hit tests and anchors carry that rectangle through the transform. UpdateAnchors goes the other
 * way: it measures the target in the parent's space, then writes back the size and the local
 * position. Nothing is cached, so results follow the transforms as they stand at the call.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/widgets/ui_root.h"

namespace engine {

void WidgetEdgeAnchor::Describe(Fields<WidgetEdgeAnchor>& f) {
  f.Edit("target", &WidgetEdgeAnchor::target)
      .Edit("relative", &WidgetEdgeAnchor::relative)
      .Edit("absolute", &WidgetEdgeAnchor::absolute);
}

void Widget::Describe(Fields<Widget>& f) {
  f.Edit("color", &Widget::color)
      .Edit("width", &Widget::_width)
      .Edit("height", &Widget::_height)
      .Edit("pivot", &Widget::pivot)
      .Edit("depth", &Widget::depth)
      .Edit("catchTouches", &Widget::catchTouches)
      .Edit("leftAnchor", &Widget::leftAnchor)
      .Edit("bottomAnchor", &Widget::bottomAnchor)
      .Edit("rightAnchor", &Widget::rightAnchor)
      .Edit("topAnchor", &Widget::topAnchor);
}

// NaN becomes fully transparent instead of spreading through the product in FinalAlpha.
void Widget::SetAlpha(float alpha) { color.a = std::isnan(alpha) ? 0.0f : Clamp01(alpha); }

float Widget::FinalAlpha() const {
  float a = Clamp01(color.a);
  // A widget on the root's own object has nothing above it to fade it, so the walk must not leave
  // this UI.
  if (GetComponent<UIRoot>()) return a;
  for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
    // The widget is multiplied in before the root check, so one on the root's object still fades
    // everything below. Alphas 0.5 and 0.5 above an opaque widget give 0.25.
    if (auto w = o->GetComponent<Widget>()) a *= Clamp01(w->Alpha());
    if (o->GetComponent<UIRoot>()) break;
  }
  return a;
}

void Widget::SetWidth(int width) { _width = std::max(width, 0); }
void Widget::SetHeight(int height) { _height = std::max(height, 0); }

UiRect Widget::LocalRect() const {
  // Clamped again because content writes the sizes directly, past the setters.
  float w = static_cast<float>(std::max(_width, 0)), h = static_cast<float>(std::max(_height, 0));
  // At 100 by 40 with pivot (0.5, 0) this spans x from -50 to 50 and y from 0 to 40.
  return {-pivot.x * w, -pivot.y * h, w, h};
}

void Widget::GetWorldCorners(Vector3 corners[4]) const {
  UiRect r = LocalRect();
  const Transform& t = GetTransform();
  corners[0] = t.TransformPoint({r.x, r.y, 0});
  corners[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

// Brings the point back into local space instead of comparing world corners, so a scaled widget,
// or one turned in the screen plane, is still tested against a plain upright rectangle.
bool Widget::ContainsScreenPoint(const Vector2& screen) const {
  const Transform& t = GetTransform();
  Matrix4 toLocal = t.WorldToLocalMatrix();
  // The widget's plane at z = 0 under a flat root: the screen point lies on it.
  Vector4 p = toLocal * Vector4(screen.x, screen.y, t.Position().z, 1);
  return LocalRect().Contains({p.x, p.y});
}

UIRoot* Widget::Root() const {
  // Starts at the widget's own object, so a widget that shares an object with the root finds it.
  for (const SceneObject* o = &Owner(); o; o = o->Parent())
    if (auto r = o->GetComponent<UIRoot>()) return r.Get();
  return nullptr;
}

// With a null target all four edges become free and UpdateAnchors returns at once, so the widget
// keeps its last size and place.
void Widget::SetAnchor(SceneObject* target, float leftRelative, int leftAbsolute, float bottomRelative,
                       int bottomAbsolute, float rightRelative, int rightAbsolute, float topRelative, int topAbsolute) {
  Ref<SceneObject> t(target);
  leftAnchor = {t, leftRelative, leftAbsolute};
  bottomAnchor = {t, bottomRelative, bottomAbsolute};
  rightAnchor = {t, rightRelative, rightAbsolute};
  topAnchor = {t, topRelative, topAbsolute};
  UpdateAnchors();
}

bool Widget::IsAnchored() const {
  return leftAnchor.target || bottomAnchor.target || rightAnchor.target || topAnchor.target;
}

namespace {

/// The rectangle of an anchor's target in `space` (the anchored widget's parent): a widget's or a
/// root's rectangle, else the target's position as a point.
struct Span {
  Vector2 min{0, 0}, max{0, 0};
};

// Takes world corners first and converts them to `space` afterwards, because the target can sit
// anywhere in the hierarchy. An object with both a widget and a root is measured by its widget.
Span TargetSpan(const SceneObject& target, const Transform* space) {
  Vector3 corners[4];
  if (Widget* w = FindComponent<Widget>(target)) {
    w->GetWorldCorners(corners);
  } else if (UIRoot* root = FindComponent<UIRoot>(target)) {
    Vector2 half = root->Size() * 0.5f;
    const Transform& t = target.GetTransform();
    corners[0] = t.TransformPoint({-half.x, -half.y, 0});
    corners[1] = t.TransformPoint({-half.x, half.y, 0});
    corners[2] = t.TransformPoint({half.x, half.y, 0});
    corners[3] = t.TransformPoint({half.x, -half.y, 0});
  } else {
    // Four equal corners make min and max the same, so `relative` has no effect on such a target
    // and only `absolute` offsets the edge.
    for (int i = 0; i < 4; ++i) corners[i] = target.GetTransform().Position();
  }
  Span s;
  Matrix4 toSpace = space ? space->WorldToLocalMatrix() : Matrix4(1.0f);  // one inverse for the four corners
  for (int i = 0; i < 4; ++i) {
    // A null `space` means the anchored widget has no parent, and its local position is then
    // already a world position.
    Vector3 p = space ? Vector3(toSpace * Vector4(corners[i], 1)) : corners[i];
    if (i == 0) {
      s.min = s.max = {p.x, p.y};
    } else {
      // Taking the extremes over all four corners gives the upright box around a target that is
      // rotated or mirrored in this space.
      s.min = glm::min(s.min, Vector2(p.x, p.y));
      s.max = glm::max(s.max, Vector2(p.x, p.y));
    }
  }
  return s;
}

// The anchor's target must be set, since it is dereferenced here; the caller checks it. For a
// target from -100 to 100, relative 0.25 and absolute 10 give -50 + 10 = -40. A relative value
// outside 0 to 1 lands beyond the target's edges.
float EdgeOf(const WidgetEdgeAnchor& a, const Transform* space, bool horizontal) {
  Span s = TargetSpan(*a.target, space);
  float lo = horizontal ? s.min.x : s.min.y, hi = horizontal ? s.max.x : s.max.y;
  return LerpUnclamped(lo, hi, a.relative) + static_cast<float>(a.absolute);
}

}  // namespace

// Reads each target as it is now, so a target that is itself anchored counts with the place its
// own last update gave it.
void Widget::UpdateAnchors() {
  if (!IsAnchored()) return;
  Transform& t = GetTransform();
  const Transform* space = t.Parent();
  Vector3 pos = t.LocalPosition();
  UiRect r = LocalRect();
  bool changed = false;
  // One axis at a time: both edges held set the size, one edge held keeps it.
  auto axis = [&](const WidgetEdgeAnchor& lowA, const WidgetEdgeAnchor& highA, bool horizontal) {
    bool low = static_cast<bool>(lowA.target), high = static_cast<bool>(highA.target);
    if (!low && !high) return;
    float size = horizontal ? r.width : r.height;
    float p = horizontal ? pivot.x : pivot.y;
    // Starts from the edges as they are, so a free edge has a value to work with. For pivot 0.5,
    // position 0 and size 100 they are -50 and 50.
    float lowEdge = (horizontal ? pos.x : pos.y) - p * size;
    float highEdge = lowEdge + size;
    if (low) lowEdge = EdgeOf(lowA, space, horizontal);
    if (high) highEdge = EdgeOf(highA, space, horizontal);
    // The edge that is not held moves along and the size stays: with the left edge held at -80 and
    // size 100, the right edge goes to 20 and the position to -30. With both held, at -80 and 120,
    // the size becomes 200 and the position 20.
    if (low && !high) highEdge = lowEdge + size;
    if (high && !low) lowEdge = highEdge - size;
    // Edges that cross give size 0, not a negative one. Only the stored size is rounded; the
    // position below uses the exact edges.
    int newSize = std::max(RoundToInt(highEdge - lowEdge), 0);
    // This is the pivot's coordinate, and the middle of the rectangle only when the pivot is 0.5.
    float centre = lowEdge + p * (highEdge - lowEdge);
    int& stored = horizontal ? _width : _height;
    float& coordinate = horizontal ? pos.x : pos.y;
    if (stored != newSize || coordinate != centre) changed = true;
    stored = newSize;
    coordinate = centre;
  };
  axis(leftAnchor, rightAnchor, true);
  axis(bottomAnchor, topAnchor, false);
  // Both axes share one position write, and a widget whose targets stood still makes none. The
  // local z passes through unchanged.
  if (changed) t.SetLocalPosition(pos);
}

}  // namespace engine
