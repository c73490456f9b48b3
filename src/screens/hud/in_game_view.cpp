/*
 * Drives the HUD's elements: tweens fade the panels, flash the damage overlays and run the weapon
 * cooldown, while routines time the hit marker and the weapon button's highlight. An effect that
 * is started again first ends its earlier run on the same element, so calls in quick succession
 * restart it instead of piling up. The routines need an active view, whereas the tweens are tied
 * to the element they change. Elements may be left unset, so they are checked before use.
 */
#include "screens/hud/in_game_view.h"

#include <fmt/format.h>

#include "common/util/common_extensions.h"
#include "common/util/routine_helper.h"
#include "engine/async/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "screens/hud/progress_bar.h"
#include "screens/hud/tap_handler.h"
#include "screens/medals/medals_controller.h"
#include "screens/widgets/stage_progress.h"

namespace Korvane::UI {

void InGameView::Describe(engine::Fields<InGameView>& f) {
  f.Edit("tapHandler", &InGameView::tapHandler)
      .Edit("topBar", &InGameView::topBar)
      .Edit("settingsButton", &InGameView::settingsButton)
      .Edit("weaponButton", &InGameView::weaponButton)
      .Edit("debugButton", &InGameView::debugButton)
      .Edit("stageText", &InGameView::stageText)
      .Edit("waveCounterText", &InGameView::waveCounterText)
      .Edit("stageProgress", &InGameView::stageProgress)
      .Edit("healthBar", &InGameView::healthBar)
      .Edit("damageOverlay", &InGameView::damageOverlay)
      .Edit("damageOverlayLeft", &InGameView::damageOverlayLeft)
      .Edit("damageOverlayRight", &InGameView::damageOverlayRight)
      .Edit("damageShowTween", &InGameView::damageShowTween)
      .Edit("damageHideTween", &InGameView::damageHideTween)
      .Edit("panelsTween", &InGameView::panelsTween)
      .Edit("stagePanel", &InGameView::stagePanel)
      .Edit("aimProgress", &InGameView::aimProgress)
      .Edit("aimDot", &InGameView::aimDot)
      .Edit("hitMarker", &InGameView::hitMarker)
      .Edit("weaponButtonOverlay", &InGameView::weaponButtonOverlay)
      .Edit("medalsController", &InGameView::medalsController)
      .Edit("money", &InGameView::money)
      .Edit("weaponButtonHighlightInterval", &InGameView::weaponButtonHighlightInterval)
      .Edit("weaponButtonHighlight", &InGameView::weaponButtonHighlight);
}

void InGameView::OnCreate() {
  UIView::OnCreate();
  ShowHealthBar(false);
  for (auto* overlay : {&damageOverlay, &damageOverlayLeft, &damageOverlayRight})
    if (*overlay) (*overlay)->Owner().SetActive(false);
  // The fill is the share of the cooldown still to run: 1 at its start, 0 when the weapon is
  // ready.
  if (weaponButtonOverlay) weaponButtonOverlay->SetFillAmount(0);
  if (weaponButtonHighlight) weaponButtonHighlight->Stop();
}

InGameView& InGameView::Show(bool instant) {
  // Listening twice would deliver every press twice (two pauses, two missile volleys).
  if (!_listening) {
    _listening = true;
    if (settingsButton) settingsButton->onClick.Add(this, &InGameView::SettingsClick);
    if (weaponButton) weaponButton->onClick.Add(this, &InGameView::WeaponClick);
    if (debugButton) debugButton->onClick.Add(this, &InGameView::DebugClick);
  }
  // Has to come before the highlight, because StartHighlight returns at once while the view is
  // inactive.
  ShowView(instant);
  // Asks for the button's own switch, the one ShowWeaponButton sets, so a button that is switched
  // off gets no highlight wait.
  if (weaponButton && weaponButton->Owner().IsActiveSelf()) StartHighlight();
  return *this;
}

InGameView& InGameView::Hide(bool instant) {
  if (_listening) {
    _listening = false;
    if (settingsButton) settingsButton->onClick.Remove(this, &InGameView::SettingsClick);
    if (weaponButton) weaponButton->onClick.Remove(this, &InGameView::WeaponClick);
    if (debugButton) debugButton->onClick.Remove(this, &InGameView::DebugClick);
  }
  HideView(instant);
  return *this;
}

void InGameView::SetLevel(int level) {
  if (stageText) stageText->text = fmt::format("Level {}", level);
}

void InGameView::ShowHealthBar(bool visible) {
  if (healthBar) healthBar->Owner().SetActive(visible);
}

void InGameView::ShowStagePanel(bool value, bool instant) {
  if (stagePanel) ShowPanel(*stagePanel, value, instant);
}

void InGameView::ShowPanel(engine::CanvasGroup& group, bool value, bool instant) {
  // Ends a fade still running on this group. Otherwise an earlier hide could finish after a new
  // show and switch the panel off.
  engine::Tweens::KillTarget(&group);
  engine::SceneObject& object = group.Owner();
  if (instant) {
    group.alpha = value ? 1.0f : 0.0f;
    object.SetActive(value);
    return;
  }
  // The object goes on before a fade in and goes off only after a fade out, since an inactive
  // panel would not be seen fading.
  if (value) {
    group.alpha = 0;
    object.SetActive(true);
    engine::UiTweens::Fade(group, 1, panelsTween.duration).SetEase(panelsTween.ease);
    return;
  }
  // The callback holds a reference to the panel and checks it, as the panel may be gone by the
  // time the fade ends.
  engine::Ref<engine::SceneObject> panel(&object);
  engine::UiTweens::Fade(group, 0, panelsTween.duration).SetEase(panelsTween.ease).OnComplete([panel] {
    if (panel) panel->SetActive(false);
  });
}

// Any side other than Left and Right uses the general overlay.
void InGameView::ShowDamageOverlay(EnemySideEnum side) {
  const engine::Ref<engine::Image>& image = side == EnemySideEnum::Left    ? damageOverlayLeft
                                            : side == EnemySideEnum::Right ? damageOverlayRight
                                                                           : damageOverlay;
  if (image) ShowOverlay(*image, damageShowTween, damageHideTween);
}

void InGameView::ShowOverlay(engine::Image& image, const TweenSettings& show, const TweenSettings& hide) {
  image.Owner().SetActive(true);
  // An earlier flash must not go on, or its ending would switch the object off in the middle of
  // this one.
  engine::Tweens::KillTarget(&image);
  // Each flash starts from full transparency, even when it cuts off one that was half visible.
  image.color = ColorExtension::SetAlpha(image.color, 0);
  engine::UiTweens::Fade(image, show.floatValue, show.duration).SetEase(show.ease);
  engine::Ref<engine::SceneObject> object(&image.Owner());
  // Both fades are created now, and the delay keeps the second out of the first one's way. With
  // show.duration 0.1 and hide.delay 0.2 the delay is 0.3: the image fades in for 0.1 seconds,
  // holds for 0.2 and then fades out.
  engine::UiTweens::Fade(image, 0, hide.duration)
      .SetEase(hide.ease)
      .SetDelay(show.duration + hide.delay)
      .OnComplete([object] {
        if (object) object->SetActive(false);
      });
}

// Works in reverse: on hides the three elements and off shows them. Switching it off also brings
// up the stage progress, even if that was hidden beforehand.
void InGameView::EnableCreativeMode(bool on) {
  bool visible = !on;
  if (stagePanel) ShowPanel(*stagePanel, visible, true);
  if (settingsButton) settingsButton->Owner().SetActive(visible);
  if (stageProgress) stageProgress->Owner().SetActive(visible);
}

void InGameView::ShowHitMarker(bool show) {
  if (!hitMarker) return;
  if (!show) {
    hitMarker->Owner().SetActive(false);
    return;
  }
  hitMarker->Owner().SetActive(true);
  // Each new hit starts the wait over, so the marker stays for kHitMarkerSeconds after the last
  // hit, not the first.
  StopRoutine(_hitMarkerRoutine);
  _hitMarkerRoutine = {};
  if (IsActiveAndEnabled()) _hitMarkerRoutine = StartRoutine(HideHitMarkerLater());
}

engine::Task<> InGameView::HideHitMarkerLater() {
  co_await engine::Seconds(kHitMarkerSeconds);
  if (hitMarker) hitMarker->Owner().SetActive(false);
}

// The tween on the overlay is the clock of the cooldown: its fill runs evenly from 1 to 0, so with
// 4 seconds it stands at 0.5 after 2, and its end enables the button. Without an overlay nothing
// measures the time, and the button is enabled again at once.
void InGameView::StartWeaponButtonCooldown(float seconds) {
  if (weaponButton) weaponButton->SetInteractable(false);
  if (weaponButtonOverlay) {
    // Keeps the tween of an earlier cooldown from enabling the button before this one is over.
    engine::Tweens::KillTarget(weaponButtonOverlay.Get());
    weaponButtonOverlay->SetFillAmount(1);
    engine::Ref<engine::Button> button = weaponButton;
    engine::UiTweens::FillAmount(*weaponButtonOverlay, 0, seconds).SetEase(engine::Ease::Linear).OnComplete([button] {
      if (button) button->SetInteractable(true);
    });
  } else if (weaponButton) {
    weaponButton->SetInteractable(true);
  }
  // The highlight's wait counts from the start of the cooldown, not from its end.
  StartHighlight();
}

void InGameView::StartHighlight() {
  // A routine cannot run on a hidden view; the next Show starts the wait again.
  if (!IsActiveAndEnabled()) return;
  // The handle is kept in _highlightRoutine so that StopHighlight can end the wait before it
  // fires.
  RoutineHelper::RenewRoutine(*this, _highlightRoutine, HighlightLater());
}

// Covers both stages: the wait may still be running, or the effect may already be playing.
void InGameView::StopHighlight() {
  StopRoutine(_highlightRoutine);
  _highlightRoutine = {};
  if (weaponButtonHighlight) weaponButtonHighlight->Stop();
}

engine::Task<> InGameView::HighlightLater() {
  co_await engine::Seconds(weaponButtonHighlightInterval);
  if (weaponButtonHighlight) weaponButtonHighlight->Play();
}

void InGameView::WeaponClick() {
  EventWeapon.Raise();
  StopHighlight();
}

// With "Wave", 2 and 5 the text reads "Wave 2/5". With 6 and 5 it is still written, but the
// counter is hidden; lower numbers later do not show it again.
void InGameView::SetWavesCount(const std::string& text, int current, int max) {
  if (!waveCounterText) return;
  waveCounterText->text = fmt::format("{} {}/{}", text, current, max);
  if (current > max) ShowWavesCount(false);
}

void InGameView::ShowWavesCount(bool visible) {
  if (waveCounterText) waveCounterText->Owner().SetActive(visible);
}

// The effect is stopped whether the button appears or goes. Showing the button starts no new wait;
// that is left to Show and StartWeaponButtonCooldown.
void InGameView::ShowWeaponButton(bool visible) {
  if (weaponButton) weaponButton->Owner().SetActive(visible);
  if (weaponButtonHighlight) weaponButtonHighlight->Stop();
}

engine::Vector3 InGameView::GetMoneyBarPosition() const {
  return money ? money->GetTransform().Position() : engine::Vector3(0);
}

}  // namespace Korvane::UI
