#pragma once
// A meter of quick successive hits: each increase shows it, counts one up with a pulse of the
// number, and fills its bar, which then drains over the cooldown; when the bar is empty the count
// goes back to zero and the meter hides. Nothing in the game drives it.

#include <cstdint>

#include "common/util/tween_settings.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

class ComboMeter : public engine::Component {
 public:
  static void Describe(engine::Fields<ComboMeter>& f);

  engine::Ref<engine::Image> progressImage;
  engine::Ref<engine::Text> counterText;
  /// `value` is the scale the number pulses to, with its `duration` and `ease`.
  TweenSettings counterTween;
  int32_t value = 0;

  void Increase();
  /// Zeroes the count and hides the meter.
  void Hide();
  /// Seconds of game time the bar takes to drain.
  void SetCooldown(float cooldown) { _cooldown = cooldown; }

 protected:
  void OnDisable() override;

 private:
  void KillTweens();

  float _cooldown = 0;
  engine::Tween _pulse;
  engine::Tween _drain;
};

}  // namespace Vantor
