/*
 * Keeps the target and the shown number apart, so a new target can arrive in mid-count and the
 * count goes on from where it is. The argument's type picks the behaviour: a float counts, an
 * int32_t jumps and ends a running count.
 */
#include "screens/widgets/cash_bar.h"

#include <cmath>
#include <string>

#include "common/util/math_helper.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace Vantor {

void CashBar::Describe(engine::Fields<CashBar>& f) {
  f.Edit("label", &CashBar::label).Edit("animateSpeed", &CashBar::animateSpeed);
}

void CashBar::SetValue(float value) {
  if (MathHelper::Equal(_currentValue, value)) return;
  _currentValue = value;
  _isAnimate = true;
}

void CashBar::SetValue(int32_t value) {
  _currentValue = static_cast<float>(value);
  _displayValue = _currentValue;
  _isAnimate = false;
  WriteLabel();
}

void CashBar::Show(bool visible) { Owner().SetActive(visible); }

void CashBar::Update() {
  if (!_isAnimate) return;
  // A factor past 1 (a long frame) would overshoot and swing ever wider instead of settling.
  float k = engine::Clamp01(animateSpeed * engine::Time::DeltaTime());
  // With animateSpeed 5 and a 0.02 s frame k is 0.1, so a gap of 100 shrinks to 90, then 81; the
  // snap below ends the approach.
  _displayValue = MathHelper::Lerp(_displayValue, _currentValue, k);
  if (std::abs(_displayValue - _currentValue) <= kSnapDistance) {
    _displayValue = _currentValue;
    _isAnimate = false;
  }
  WriteLabel();
}

void CashBar::WriteLabel() {
  if (label) label->text = std::to_string(std::lround(_displayValue));
}

}  // namespace Vantor
