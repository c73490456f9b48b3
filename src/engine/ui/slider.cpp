/*
 * Keeps a number inside a range, turns it into anchors for a fill and a handle, and turns pointer
 * positions back into that number. Setters and pointer input all end in Set, which clamps, stores,
 * redraws and then notifies. SetFromPointer gets there through a 0..1 position along the slider's
 * axis, the same measure UpdateVisuals draws from. OnEnable brings the stored value into range and
 * redraws without raising the event.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Slider::Describe(Fields<Slider>& f) {
  f.Edit("fillRect", &Slider::fillRect)
      .Edit("handleRect", &Slider::handleRect)
      .Edit("direction", &Slider::direction)
      .Edit("minValue", &Slider::minValue)
      .Edit("maxValue", &Slider::maxValue)
      .Edit("wholeNumbers", &Slider::wholeNumbers)
      .Edit("value", &Slider::_value);
}

float Slider::Clamped(float v) const {
  // NaN compares false with everything, so it is replaced before the range is applied. The limits
  // may come in either order.
  if (std::isnan(v)) v = minValue;
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = static_cast<float>(RoundToInt(v));
  return v;
}

void Slider::Set(float v, bool notify) {
  float c = Clamped(v);
  // Compared after clamping, so a drag that goes on past an end raises nothing more.
  bool changed = c != _value;
  _value = c;
  UpdateVisuals();
  // Raised last, so a handler that reads Value() gets the new number.
  if (changed && notify) onValueChanged.Raise(c);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also works for a range that runs downwards: from 10 to 0, the value 7.5 gives -2.5 / -10 =
  // 0.25.
  return Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  _value = Clamped(_value);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 mn = fill->AnchorMin(), mx = fill->AnchorMax();
    // Only the anchors on the slider's axis change. With RightToLeft and t = 0.25 the fill spans
    // 0.75 to 1 and the handle sits at 0.75.
    mn[axis] = reverse ? 1 - t : 0;
    mx[axis] = reverse ? 1 : t;
    fill->SetAnchorMin(mn);
    fill->SetAnchorMax(mx);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 mn = handle->AnchorMin(), mx = handle->AnchorMax();
    mn[axis] = mx[axis] = reverse ? 1 - t : t;
    handle->SetAnchorMin(mn);
    handle->SetAnchorMax(mx);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  if (data.button != 0 || !IsInteractable()) return;
  RectTransform* area = nullptr;
  // The pointer is measured in the rectangle the handle's anchors refer to, its parent's; the
  // fill's parent and then the slider itself stand in for it.
  if (RectTransform* h = handleRect.Get(); h && h->Owner().Parent()) area = RectTransform::Of(*h->Owner().Parent());
  if (!area)
    if (RectTransform* f = fillRect.Get(); f && f->Owner().Parent()) area = RectTransform::Of(*f->Owner().Parent());
  if (!area) area = RectTransform::Of(Owner());
  if (!area) return;
  Vector2 local;
  if (!area->ScreenPointToLocalPoint(data.position, nullptr, local)) return;
  UiRect r = area->Rect();
  int axis = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
  // In a 200 wide area a press 40 from the left gives 0.2, which RightToLeft turns into 0.8.
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data); }

}  // namespace engine
