#pragma once
// The framework's rectangle operations on the UI's rectangles (x and y the lower-left corner, then
// width and height): made from a centre or two corners, overlap and intersection, the rectangle
// that holds two, growing by a margin and scaling about the centre, and the nearest point inside.

#include <algorithm>

#include "engine/base/math.h"
#include "engine/ui/rect_transform.h"

namespace Zarnhold::Utils {

class ZarnRect {
 public:
  static engine::UiRect FromCenter(engine::Vector2 aCenter, engine::Vector2 aSize) {
    return {aCenter.x - aSize.x * 0.5f, aCenter.y - aSize.y * 0.5f, aSize.x, aSize.y};
  }
  /// The rectangle spanned by two corners in any order.
  static engine::UiRect FromCorners(engine::Vector2 aA, engine::Vector2 aB) {
    engine::Vector2 mn = glm::min(aA, aB), mx = glm::max(aA, aB);
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
  }
  /// Rectangles that only touch at an edge do not overlap.
  static bool Overlaps(const engine::UiRect& a, const engine::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  /// The common area; false (and `aOut` untouched) when they do not overlap.
  static bool Intersection(const engine::UiRect& a, const engine::UiRect& b, engine::UiRect& aOut) {
    if (!Overlaps(a, b)) return false;
    aOut = FromCorners(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
    return true;
  }
  /// The smallest rectangle that holds both.
  static engine::UiRect Union(const engine::UiRect& a, const engine::UiRect& b) {
    return FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
  }
  /// The nearest point of the rectangle (edges included).
  static engine::Vector2 ClampPoint(const engine::UiRect& aRect, engine::Vector2 aPoint) {
    return glm::clamp(aPoint, aRect.Min(), aRect.Max());
  }
};

class RectExtension {
 public:
  /// Grown by aMargin on every side (shrunk for a negative one).
  static engine::UiRect Expand(engine::UiRect aRect, float aMargin) {
    return {aRect.x - aMargin, aRect.y - aMargin, aRect.width + 2 * aMargin, aRect.height + 2 * aMargin};
  }
  /// Scaled about its centre.
  static engine::UiRect Scale(const engine::UiRect& aRect, float aScale) {
    return ZarnRect::FromCenter(aRect.Center(), aRect.Size() * aScale);
  }
  /// The same size, centred on aCenter.
  static engine::UiRect WithCenter(const engine::UiRect& aRect, engine::Vector2 aCenter) {
    return ZarnRect::FromCenter(aCenter, aRect.Size());
  }
  static engine::UiRect WithSize(const engine::UiRect& aRect, engine::Vector2 aSize) {
    return {aRect.x, aRect.y, aSize.x, aSize.y};
  }
};

}  // namespace Zarnhold::Utils
