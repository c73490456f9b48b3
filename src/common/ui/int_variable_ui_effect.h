#pragma once
// A saved counter with a pop: its text shows the value, and Animate (bound to an event on the
// template) bounces its icon, plays its particles and a coin sound. AddValue counts the text up
// over two seconds before the counter itself grows; if the count is cut short (the view disabled
// or destroyed, or a second AddValue), the counter grows at once, so no amount is ever lost.

#include <cstdint>
#include <string>

#include "common/ui/int_variable_ui.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Lumo::Audio {
class SoundManager;
}

class IntVariableUIEffect : public IntVariableUI {
 public:
  static void Describe(engine::Fields<IntVariableUIEffect>& f);

  /// Seconds of the text's count-up for any non-zero duration asked of AddValue.
  static constexpr float kCountSeconds = 2;
  static constexpr float kSoundVolume = 0.5f;

  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::ParticleSystem> effect;
  std::string soundName = "coin";
  float scaleValue = 1.1f;
  /// Seconds of one way of the icon's bounce.
  float scaleDuration = 0.2f;
  engine::Ease scaleEase = engine::Ease::InCirc;

  void UpdateUI() override;
  void Animate();
  /// Adds `value` to the counter and saves it: at once for a duration of 0, else after counting
  /// the text up.
  void AddValue(int64_t value, float tweenDuration = 0);

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Apply(int64_t value);
  void ApplyPending();

  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Tween _countTween;
  int64_t _pending = 0;
  bool _hasPending = false;
  bool _animated = false;
};
