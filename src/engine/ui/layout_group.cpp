/*
 * Gives layout components their shared measuring and placing: which children take part, where the
 * block starts, and how a position counted down from the top left becomes anchors, size and
 * anchored position. A subclass's SetLayout collects the children, works out the block's size,
 * asks StartOffset for its start and then places each child one axis at a time.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

void RectOffset::Describe(Fields<RectOffset>& f) {
  f.Edit("left", &RectOffset::left).Edit("right", &RectOffset::right).Edit("top", &RectOffset::top).Edit("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
  f.Edit("padding", &LayoutGroup::padding).Edit("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto& child : Owner().RawChildren()) {
    if (child->IsPendingDestroy() || !child->IsActiveSelf()) continue;
    if (RectTransform* r = RectTransform::Of(*child)) out.push_back(r);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  // The enum runs row by row in threes: MiddleRight = 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3
  // = 1, so 0.5 down.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  RectTransform* self = RectTransform::Of(Owner());
  float size = self ? (axis == 0 ? self->Rect().width : self->Rect().height) : 0;
  float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
  // Alignment shares out the space left over: 400 wide, padding 10 and 30, a centred block of 200
  // starts at 10 + 160 * 0.5 = 90. A block too large makes the remainder negative, so a centred
  // one sticks out on both sides.
  return start + (size - pad - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // With both anchors on the parent's top left corner nothing stretches, so the size delta is the
  // size itself.
  Vector2 corner{0, 1};
  child.SetAnchorMin(corner);
  child.SetAnchorMax(corner);
  Vector2 delta = child.SizeDelta();
  delta[axis] = size;
  child.SetSizeDelta(delta);
  Vector2 p = child.AnchoredPosition();
  Vector2 pivot = child.Pivot();
  // Anchored positions grow upwards and refer to the pivot: pos 20, size 50 and pivot 0.5 give -20
  // - 25 = -45.
  p[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
  child.SetAnchoredPosition(p);
}

float LayoutGroup::PreferredSize(const RectTransform& child, int axis) {
  const SceneObject& o = child.Owner();
  if (auto t = o.GetComponent<Text>(); t && t->IsEnabled()) return axis == 0 ? t->PreferredWidth() : t->PreferredHeight();
  if (auto img = o.GetComponent<Image>(); img && img->IsEnabled() && !img->ActiveSprite().empty()) {
    Vector2 s = img->NativeSize();
    if (s.x > 0) return s[axis];
  }
  UiRect r = child.Rect();
  return axis == 0 ? r.width : r.height;
}

}  // namespace engine
