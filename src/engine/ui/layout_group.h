#pragma once
// The base of the components that place the children of a rectangle: padding inside it, where the
// block of children sits when it is smaller than the rectangle, and the rule of the subclass (a
// grid, a column). Active children are placed from the top left on each layout pass (before input
// and before drawing) and whenever SetLayout is called; inactive ones are left alone.

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class RectTransform;

struct RectOffset {
  static void Describe(Fields<RectOffset>& f);
  int32_t left = 0, right = 0, top = 0, bottom = 0;
  int32_t Horizontal() const { return left + right; }
  int32_t Vertical() const { return top + bottom; }
};

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

class LayoutGroup : public Component {
 public:
  static void Describe(Fields<LayoutGroup>& f);

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Places the children now.
  virtual void SetLayout() = 0;

  /// A child's wanted size on an axis: a text's preferred size, an image's sprite size, else its
  /// rectangle's size.
  static float PreferredSize(const RectTransform& child, int axis);

 protected:
  /// Active children with a rect transform, in order.
  std::vector<RectTransform*> LayoutChildren() const;
  /// Where a block of `required` units starts on an axis, from the top left, inside the padding.
  float StartOffset(int axis, float required) const;
  /// Puts a child `pos` units from the top left on an axis and gives it `size` there.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  float AlignmentOnAxis(int axis) const;
};

}  // namespace engine
