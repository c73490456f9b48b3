#pragma once
// A money text that counts smoothly to a new value: each frame the shown number closes a share of
// the gap (animateSpeed per second) and snaps to the value once within half a unit. It shows whole
// numbers only.

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Vantor {

class CashBar : public engine::Component {
 public:
  static void Describe(engine::Fields<CashBar>& f);

  /// The gap within which the shown number snaps to the value.
  static constexpr float kSnapDistance = 0.5f;

  engine::Ref<engine::Text> label;
  /// Share of the gap closed per second.
  float animateSpeed = 5;

  float Value() const { return _currentValue; }
  /// Counts to `value`; a value within 0.00001 of the current one changes nothing.
  void SetValue(float value);
  /// Shows `value` at once.
  void SetValue(int32_t value);
  void Show(bool visible);

  float DisplayValue() const { return _displayValue; }
  bool IsAnimating() const { return _isAnimate; }

 protected:
  void Update() override;

 private:
  void WriteLabel();

  float _currentValue = 0;
  float _displayValue = 0;
  bool _isAnimate = false;
};

}  // namespace Vantor
