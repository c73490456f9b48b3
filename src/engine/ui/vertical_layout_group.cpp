/*
 * Lays out a column in two passes: the first adds up the heights to find the spare room, the
 * second sizes and places each child while y moves down.
 */
#include "engine/ui/vertical_layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void VerticalLayoutGroup::Describe(Fields<VerticalLayoutGroup>& f) {
  f.Edit("spacing", &VerticalLayoutGroup::spacing)
      .Edit("childControlWidth", &VerticalLayoutGroup::childControlWidth)
      .Edit("childControlHeight", &VerticalLayoutGroup::childControlHeight)
      .Edit("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth)
      .Edit("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight);
}

void VerticalLayoutGroup::SetLayout() {
  RectTransform* self = RectTransform::Of(Owner());
  if (!self) return;
  std::vector<RectTransform*> children = LayoutChildren();
  // Returning here also keeps n - 1 from wrapping and the division by n from meeting zero.
  if (children.empty()) return;
  UiRect r = self->Rect();
  float innerW = r.width - static_cast<float>(padding.Horizontal());
  float innerH = r.height - static_cast<float>(padding.Vertical());
  size_t n = children.size();

  std::vector<float> heights(n);
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    heights[i] = childControlHeight ? PreferredSize(*children[i], 1) : children[i]->Rect().height;
    total += heights[i];
  }
  total += spacing * static_cast<float>(n - 1);
  // With 260 inside the padding, three children of 60 and spacing 10, the total is 200 and each
  // child gains 20. A column that overflows gains nothing.
  float extra = childForceExpandHeight ? std::max(0.0f, innerH - total) / static_cast<float>(n) : 0;

  // Once the spare room is shared out the column fills the height, so it starts at the top
  // padding; otherwise the alignment decides.
  float y = childForceExpandHeight && extra > 0 ? static_cast<float>(padding.top) : StartOffset(1, total);
  float alignX = AlignmentOnAxis(0);
  float alignY = AlignmentOnAxis(1);
  for (size_t i = 0; i < n; ++i) {
    RectTransform& c = *children[i];
    float w;
    if (childControlWidth) w = childForceExpandWidth ? innerW : std::min(innerW, PreferredSize(c, 0));
    else w = c.Rect().width;
    float x = static_cast<float>(padding.left) + (innerW - w) * alignX;
    float slot = heights[i] + extra;
    float h = childControlHeight ? slot : heights[i];
    // A child that keeps its own height is aligned inside its larger slot: 60 in a slot of 80,
    // centred, moves down 10.
    float within = childControlHeight ? 0 : (slot - h) * alignY;
    SetChildAlongAxis(c, 0, x, w);
    SetChildAlongAxis(c, 1, y + within, h);
    y += slot + spacing;
  }
}

}  // namespace engine
