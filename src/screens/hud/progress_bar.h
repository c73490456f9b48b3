#pragma once
// The two-layer bar of the HUD: the player's health, and the health of a target under its screen
// pointer. A loss drops the red layer at once while the white one trails down to it; a gain sets
// the white layer at once and grows the red one up. The trail runs on unscaled time, so a bar still
// settles while the game is paused. A text may show the value as "current/max".

#include "common/util/tween_settings.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Korvane::UI {

class ProgressBar : public engine::Component {
 public:
  static void Describe(engine::Fields<ProgressBar>& f);

  engine::Ref<engine::Image> progressWhite;
  engine::Ref<engine::Image> progressRed;
  engine::Ref<engine::Text> progressText;
  /// `duration` and `ease` shape the trailing layer.
  TweenSettings tweenSettings;

  /// Activate or deactivate the bar's object.
  void Show();
  void Hide();
  /// Both layers full.
  void Reset();
  void ShowProgressText(bool visible);
  /// `value` is 0..1; an equal value changes nothing.
  void SetValue(float value, bool instant);
  /// Writes "current/max" and shows current / max; a max of 0 or less shows an empty bar.
  void SetValue(int current, int max, bool instant);

 protected:
  void OnDisable() override;

 private:
  void KillFills();
};

}  // namespace Korvane::UI
