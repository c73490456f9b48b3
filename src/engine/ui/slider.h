#pragma once
// A value between a minimum and a maximum, shown by a fill that stretches and a handle that moves
// along the slider, and set by a finger that presses or drags along it. Setting the value clamps
// it (and rounds it for whole numbers) and raises the value-changed event when it changed, unless
// it is set without notice.

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler {
 public:
  static void Describe(Fields<Slider>& f);

  /// Stretched from the start to the value.
  Ref<RectTransform> fillRect;
  /// Placed at the value, within its parent's rectangle.
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The value as 0..1 of the range (0 for an empty range).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  float Clamped(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);
  float _value = 0;
};

}  // namespace engine
