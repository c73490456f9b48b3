#pragma once
// The HUD of a running level, drawn over the gunner's view: the level number and the wave counter
// in the top bar, the player's health bar, the aim circle at the centre of the screen with its heat
// ring, dot and hit marker, red flashes when the player is hit, the missile button with its
// cooldown and highlight, the settings button, the medal stack and, behind everything, the drag
// surface through which the player aims. The gun beneath the aim circle belongs to the 3D scene.
// Its flashes, hit marker and button highlight run on game time and freeze with the pause.

#include <string>

#include "common/util/tween_settings.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "gameplay/data/data_enums.h"
#include "screens/view/ui_view.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace Korvane::UI {

class MedalsController;
class ProgressBar;
class StageProgress;
class TapHandler;

class InGameView : public UIView {
 public:
  static void Describe(engine::Fields<InGameView>& f);

  engine::Event<> EventSettings;
  engine::Event<> EventWeapon;
  engine::Event<> EventDebug;

  engine::Ref<TapHandler> tapHandler;
  engine::Ref<UIView> topBar;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> weaponButton;
  engine::Ref<engine::Button> debugButton;
  engine::Ref<engine::Text> stageText;
  engine::Ref<engine::Text> waveCounterText;
  engine::Ref<StageProgress> stageProgress;
  engine::Ref<ProgressBar> healthBar;
  engine::Ref<engine::Image> damageOverlay;
  engine::Ref<engine::Image> damageOverlayLeft;
  engine::Ref<engine::Image> damageOverlayRight;
  /// `floatValue` (the flash's alpha), `duration` and `ease` of the flash coming up.
  TweenSettings damageShowTween;
  /// `delay`, `duration` and `ease` of the flash fading after it is up.
  TweenSettings damageHideTween;
  /// `duration` and `ease` of the panels' fades.
  TweenSettings panelsTween;
  engine::Ref<engine::CanvasGroup> stagePanel;
  /// The gun's heat ring; its parent object is the aim circle.
  engine::Ref<engine::Image> aimProgress;
  engine::Ref<engine::Image> aimDot;
  engine::Ref<engine::Image> hitMarker;
  /// The cooldown shade over the missile button, filled 1 to 0 as the launcher reloads.
  engine::Ref<engine::Image> weaponButtonOverlay;
  engine::Ref<MedalsController> medalsController;
  /// The money counter.
  engine::Ref<engine::RectTransform> money;
  /// Seconds of game time before the missile button's highlight plays.
  float weaponButtonHighlightInterval = 3;
  engine::Ref<engine::ParticleSystem> weaponButtonHighlight;

  /// Seconds of game time the hit marker stays up after a hit.
  static constexpr float kHitMarkerSeconds = 0.03f;

  /// Listens to its buttons (once, however often it is called), shows the view and, when the
  /// missile button is up, starts waiting to highlight it.
  InGameView& Show(bool instant);
  /// Stops listening to its buttons and hides the view.
  InGameView& Hide(bool instant);

  /// "Level N".
  void SetLevel(int level);
  void ShowHealthBar(bool visible);
  void ShowStagePanel(bool value, bool instant);
  /// Fades a panel in or out (instantly: at once), deactivating it once it is out.
  void ShowPanel(engine::CanvasGroup& group, bool value, bool instant);
  /// Flashes the left or right edge, or the whole screen for any other side.
  void ShowDamageOverlay(EnemySideEnum side);
  /// On: the stage panel, the settings button and the stage progress go at once; off: they return.
  void EnableCreativeMode(bool on);
  /// True shows the marker for a moment (each hit restarts the moment); false hides it at once.
  void ShowHitMarker(bool show);
  /// The missile button is unusable for `seconds` of game time while its shade drains.
  void StartWeaponButtonCooldown(float seconds);
  /// "text current/max"; the counter hides itself once current passes max.
  void SetWavesCount(const std::string& text, int current, int max);
  void ShowWavesCount(bool visible);
  void ShowWeaponButton(bool visible);
  engine::Vector3 GetMoneyBarPosition() const;

 protected:
  void OnCreate() override;

 private:
  void SettingsClick() { EventSettings.Raise(); }
  void WeaponClick();
  void DebugClick() { EventDebug.Raise(); }
  void ShowOverlay(engine::Image& image, const TweenSettings& show, const TweenSettings& hide);
  void StartHighlight();
  void StopHighlight();
  engine::Task<> HideHitMarkerLater();
  engine::Task<> HighlightLater();

  engine::RoutineHandle _hitMarkerRoutine;
  engine::RoutineHandle _highlightRoutine;
  bool _listening = false;
};

}  // namespace Korvane::UI
