/*
 * Holds a button while no rewarded video is ready. Activate makes a first check and, if that holds
 * the button, starts Poll, which repeats CheckState until a video lets the button go. CheckState
 * acts only when the state changes, with _active as the memory of it, and calls ShowPreloader or
 * HidePreloader. Hiding ends later, when the shrink tween completes and FinishHide destroys the
 * spinner and brings the caption back.
 */
#include "screens/main_menu/button_ads_preloader.h"

#include "engine/async/waits.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "screens/medals/flying_label_controller.h"
#include "screens/transition/preloader_view.h"
#include "services/ads/ad_wrapper.h"

void ButtonAdsPreloader::Describe(engine::Fields<ButtonAdsPreloader>& f) {
  f.Edit("autoMode", &ButtonAdsPreloader::autoMode)
      .Edit("buttonBehaviour", &ButtonAdsPreloader::buttonBehaviour)
      .Edit("adsNotReadyText", &ButtonAdsPreloader::adsNotReadyText)
      .Edit("preloaderTemplate", &ButtonAdsPreloader::preloaderTemplate)
      .Edit("buttonImage", &ButtonAdsPreloader::buttonImage)
      .Edit("buttonText", &ButtonAdsPreloader::buttonText);
}

void ButtonAdsPreloader::OnCreate() {
  // The state is read before the guard first switches the button off; read during a hold, it would
  // record the guard's own false as the state to restore.
  _button = GetComponent<engine::Button>();
  if (_button) _isButtonInteractable = _button->Interactable();
}

void ButtonAdsPreloader::OnEnable() {
  if (autoMode) Activate();
}

void ButtonAdsPreloader::OnDisable() {
  if (!_active) return;
  if (_button) _button->SetInteractable(_isButtonInteractable);
  HidePreloader();
}

bool ButtonAdsPreloader::IsAdReady() {
  if (!Korvane::AdWrapper::IsReady()) return false;
  Korvane::AdRewarded* rewarded = Korvane::AdWrapper::Rewarded();
  return rewarded && rewarded->IsReady();
}

void ButtonAdsPreloader::Activate() {
  // An earlier Poll must end here, or each call would add one more loop checking the same button.
  StopAllRoutines();
  _active = false;
  CheckState();
  // A routine cannot run on a switched-off object; the next enable or offer starts over anyway.
  if (_active && IsActiveAndEnabled()) StartRoutine(Poll());
}

engine::Task<> ButtonAdsPreloader::Poll() {
  // CheckState clears _active once a video is ready, which ends the loop; holding the button again
  // later takes a new call from outside.
  while (_active) {
    co_await engine::Seconds(CHECK_INTERVAL);
    CheckState();
  }
}

void ButtonAdsPreloader::CheckState() {
  if (IsAdReady()) {
    if (!_active) return;
    _active = false;
    if (_button) _button->SetInteractable(_isButtonInteractable);
    HidePreloader();
    return;
  }
  if (_active) return;
  _active = true;
  if (_button) _button->SetInteractable(false);
  ShowPreloader();
}

void ButtonAdsPreloader::ShowPreloader() {
  if (_preloader && !_preloader.IsDestroyedOrPending()) {
    // Held again while the spinner shrinks away: it grows back instead of leaving the button
    // held with its caption and no spinner.
    if (_shrinking) {
      _shrinking = false;
      // Left running, the shrink would complete into FinishHide and destroy the spinner of a
      // button that is still held.
      engine::Tweens::KillTarget(&_preloader->GetTransform());
      _preloader->GetTransform().SetLocalScale(_preloaderScale);
    }
    return;
  }
  if (!preloaderTemplate) return;
  if (buttonImage) {
    // An icon that was already off must stay off after the hold, so its state is kept for
    // FinishHide. The caption has no such memory and is switched on again.
    _iconWasEnabled = buttonImage->Owner().IsActiveSelf();
    buttonImage->Owner().SetActive(false);
  }
  if (buttonText) buttonText->Owner().SetActive(false);
  engine::SceneObject& made = engine::Instantiate(preloaderTemplate->Owner(), &GetTransform(), false);
  _preloader = made.GetComponent<Korvane::UI::PreloaderView>();
  _shrinking = false;
  if (!_preloader) return;
  // Kept because the shrink drives the scale towards zero, and a hold that returns midway needs
  // the full size back.
  _preloaderScale = made.GetTransform().LocalScale();
  _preloader->Show(true);
}

void ButtonAdsPreloader::HidePreloader() {
  if (!_preloader || _preloader.IsDestroyedOrPending() || _shrinking) return;
  _shrinking = true;
  engine::Transform& t = _preloader->GetTransform();
  engine::Tweens::KillTarget(&t);
  // The tween can outlast this component, so the callback holds a reference it can test instead of
  // a bare this.
  engine::Ref<ButtonAdsPreloader> self(this);
  engine::Tweens::Scale(t, engine::Vector3{0, 0, 0}, kHideDuration).SetEase(engine::Ease::InBack).OnComplete([self] {
    if (self) self->FinishHide();
  });
}

void ButtonAdsPreloader::FinishHide() {
  _shrinking = false;
  if (_preloader) engine::Destroy(&_preloader->Owner());
  _preloader.Reset();
  if (buttonImage) buttonImage->Owner().SetActive(_iconWasEnabled);
  if (buttonText) buttonText->Owner().SetActive(true);
}

void ButtonAdsPreloader::OnPointerClick(engine::PointerEventData&) {
  // The behaviour is tested as a bit mask: a value of 6 (2 + 4) contains ShowHint and floats the
  // hint, while 2 alone does not.
  if (!_active || !HasFlag(buttonBehaviour, ButtonBehaviourEnum::ShowHint)) return;
  auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  auto labels = menu ? menu->Get<Vantor::FlyingLabelController>() : nullptr;
  if (!labels) return;
  labels->Show(GetTransform().Position() + 0.5f * engine::Vec3::up, adsNotReadyText, kHintKind);
}
