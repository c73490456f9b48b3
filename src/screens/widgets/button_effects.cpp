/*
 * Turns pointer and click events of a button or toggle into scale tweens, sound, haptics and a
 * short click lock. Pointer events set _isPointerDown and Evaluate picks the matching scale;
 * clicks and toggle changes come through listeners held only while the component is enabled. The
 * press scale follows the button alone, so a toggle without one gets just the sound. Both scale
 * states work on the same transform, each ending the tween before it.
 */
#include "screens/widgets/button_effects.h"

#include "audio/sound_manager.h"
#include "common/util/async_task_ex.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "gameplay/feedback/simple_haptic.h"

namespace Korvane::UI {

void ButtonEffects::Describe(engine::Fields<ButtonEffects>& f) {
  f.Edit("effectType", &ButtonEffects::effectType)
      .Edit("disableSound", &ButtonEffects::disableSound)
      .Edit("overrideClickSound", &ButtonEffects::overrideClickSound)
      .Edit("disableAnimation", &ButtonEffects::disableAnimation)
      .Edit("allowMultipleClicks", &ButtonEffects::allowMultipleClicks)
      .Edit("disableButtonInterval", &ButtonEffects::disableButtonInterval)
      .Edit("useHaptic", &ButtonEffects::useHaptic)
      .Edit("vibrateType", &ButtonEffects::vibrateType);
  f.Inject(&ButtonEffects::_soundManager);
}

void ButtonEffects::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _button = GetComponent<engine::Button>();
  _toggle = GetComponent<engine::Toggle>();
}

void ButtonEffects::OnEnable() {
  if (_button) _button->onClick.Add(this, &ButtonEffects::ButtonClick);
  if (_toggle) _toggle->onValueChanged.Add(this, &ButtonEffects::ToggleChanged);
}

void ButtonEffects::OnDisable() {
  if (_button) _button->onClick.Remove(this, &ButtonEffects::ButtonClick);
  if (_toggle) _toggle->onValueChanged.Remove(this, &ButtonEffects::ToggleChanged);
  _isPointerDown = false;
  // Called directly because Evaluate returns early for an inactive object or a locked button,
  // which would leave the widget at its pressed size.
  NormalState(true);
  // The engine stops the re-enabling routine with the component: the button must not stay locked.
  if (_reEnablePending) {
    _reEnablePending = false;
    _reEnable = {};
    if (_button) _button->SetInteractable(true);
  }
}

void ButtonEffects::OnPointerDown(engine::PointerEventData& data) {
  if (data.button != 0 || !_button || !_button->IsInteractable()) return;
  _isPointerDown = true;
  Evaluate(false);
}

void ButtonEffects::OnPointerUp(engine::PointerEventData& data) {
  if (data.button != 0 || !_button || !_button->IsInteractable()) return;
  _isPointerDown = false;
  Evaluate(false);
}

void ButtonEffects::SetDown(bool instant) {
  _isPointerDown = true;
  Evaluate(instant);
}

void ButtonEffects::Evaluate(bool instant) {
  if (disableAnimation || !_button || !_button->Owner().IsActiveInHierarchy() || !_button->IsInteractable()) return;
  if (_isPointerDown) PressState(instant);
  else NormalState(instant);
}

void ButtonEffects::PressState(bool instant) {
  engine::Transform& t = GetTransform();
  // A press and a release can come closer together than their tweens last; without this, two
  // tweens would pull the same scale in different directions.
  engine::Tweens::KillTarget(&t);
  if (instant) {
    t.SetLocalScale(engine::Vector3(pressedScale()));
    return;
  }
  engine::Tweens::Scale(t, pressedScale(), PRESS_DURATION).SetEase(engine::Ease::InSine).SetUnscaled();
}

void ButtonEffects::NormalState(bool instant) {
  engine::Transform& t = GetTransform();
  engine::Tweens::KillTarget(&t);
  if (instant) {
    t.SetLocalScale(engine::Vector3(1));
    return;
  }
  // Jumps to the pressed scale first, so a quick tap still shows the whole spring: released
  // halfway through the 0.1 s press, a default button goes straight to 0.9 and then back to 1 over
  // 0.2 s.
  t.SetLocalScale(engine::Vector3(pressedScale()));
  engine::Tweens::Scale(t, 1.0f, TWEEN_DURATION).SetEase(backEase()).SetUnscaled();
}

void ButtonEffects::ButtonClick() {
  PlayClickSound();
  if (!allowMultipleClicks && _button) {
    _button->SetInteractable(false);
    if (IsActiveAndEnabled()) {
      // Set before the routine starts, as the routine itself clears it. While it is true,
      // OnDisable knows that it has to unlock the button in the routine's place.
      _reEnablePending = true;
      _reEnable = StartRoutine(ReEnableAfterInterval());
    }
  }
  if (useHaptic) Vantor::SimpleHaptic::Vibrate(vibrateType);
}

engine::Task<> ButtonEffects::ReEnableAfterInterval() {
  co_await AsyncTaskEx::Delay(disableButtonInterval);
  _reEnablePending = false;
  _reEnable = {};
  if (_button) _button->SetInteractable(true);
}

void ButtonEffects::ToggleChanged(bool) { PlayClickSound(); }

void ButtonEffects::PlayClickSound() {
  if (disableSound || !_soundManager) return;
  _soundManager->PlayAudioClip(overrideClickSound.empty() ? std::string(kClickSound) : overrideClickSound, 1, false, 1);
}

}  // namespace Korvane::UI
