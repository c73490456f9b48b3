#pragma once
// The press feel of a canvas button or toggle: it shrinks while a finger holds it and springs back
// when let go (in real time, so it works on the pause screen), clicks with a sound, may pulse the
// phone's haptics, and may refuse a second click for a moment. Placed on the widgets of the view
// templates next to their button or toggle.

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_events.h"
#include "gameplay/feedback/feedback.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Lumo::Audio {
class SoundManager;
}

namespace Korvane::UI {

enum class ButtonEffectTypeEnum : int32_t { Default = 0, Light = 1 };

class ButtonEffects : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static void Describe(engine::Fields<ButtonEffects>& f);

  static constexpr float PRESSED_SCALE = 0.9f;
  static constexpr float PRESSED_SCALE_LIGHT = 0.95f;
  /// Seconds of the spring back.
  static constexpr float TWEEN_DURATION = 0.2f;
  /// Seconds of the press.
  static constexpr float PRESS_DURATION = 0.1f;
  static constexpr engine::Ease BACK_EASE = engine::Ease::OutElastic;
  static constexpr engine::Ease BACK_EASE_LIGHT = engine::Ease::OutBack;
  static constexpr const char* kClickSound = "button_click";

  ButtonEffectTypeEnum effectType = ButtonEffectTypeEnum::Default;
  bool disableSound = false;
  /// A sound name to play instead of the click; empty: the click.
  std::string overrideClickSound;
  bool disableAnimation = false;
  bool allowMultipleClicks = true;
  /// Seconds of game time the button refuses clicks after one, when multiple clicks are not allowed.
  float disableButtonInterval = 0.2f;
  bool useHaptic = false;
  Vantor::VibrateType vibrateType = Vantor::VibrateType::Selection;

  float pressedScale() const { return effectType == ButtonEffectTypeEnum::Light ? PRESSED_SCALE_LIGHT : PRESSED_SCALE; }
  engine::Ease backEase() const { return effectType == ButtonEffectTypeEnum::Light ? BACK_EASE_LIGHT : BACK_EASE; }

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  /// Sets the pressed flag and shows it, instantly or not.
  void SetDown(bool instant);
  bool IsPointerDown() const { return _isPointerDown; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Evaluate(bool instant);
  void PressState(bool instant);
  void NormalState(bool instant);
  void ButtonClick();
  void ToggleChanged(bool isOn);
  void PlayClickSound();
  engine::Task<> ReEnableAfterInterval();

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Toggle> _toggle;
  engine::RoutineHandle _reEnable;
  bool _reEnablePending = false;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  bool _isPointerDown = false;
};

}  // namespace Korvane::UI
