/*
 * Passes gameplay's requests to the HUD view and the view's button events back to gameplay.
 * AddedToEngine creates the view; before that, and after RemovedFromEngine, requests to the view
 * do nothing and the getters return empty references or a zero vector. Showing subscribes to the
 * view's events and refreshes the level number, and hiding unsubscribes. Two flags keep this in
 * order: one for the subscriptions, one for the Show and Hide that take no argument.
 */
#include "screens/hud/in_game_controller.h"

#include "common/persistence/save_box.h"
#include "core/app/game.h"
#include "core/app/menu.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/hud/in_game_view.h"
#include "screens/hud/progress_bar.h"
#include "screens/medals/medals_controller.h"
#include "screens/pause/pause_controller.h"
#include "screens/view/view_parent.h"
#include "screens/widgets/stage_progress.h"

namespace Vantor {

using Korvane::UI::InGameView;

void InGameController::Describe(engine::Fields<InGameController>& f) { f.Inject(&InGameController::_game); }

void InGameController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = Korvane::ObjectFactory::Create<InGameView>(kViewPath, Korvane::UI::ViewParent(_game, "[InGameController]"));
  if (!_view) return;
  _view->HideView(true);
  // The stage progress starts switched off even once the HUD is up; ShowStageProgress(true) brings
  // it in.
  if (_view->stageProgress) _view->stageProgress->Owner().SetActive(false);
}

void InGameController::RemovedFromEngine() {
  if (!_view) return;
  // Has to run while _view is still set, because the handlers are removed through it.
  RemoveHandlers();
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

// The flag belongs to this pair alone. After a direct Show(true), IsActive() still returns false,
// and a following Show() goes through to the view again.
void InGameController::Show() {
  if (_isActive) return;
  _isActive = true;
  Show(false);
}

void InGameController::Hide() {
  if (!_isActive) return;
  _isActive = false;
  Hide(false);
}

void InGameController::Show(bool instant) {
  if (!_view) return;
  AddHandlers();
  // Reads the save on each show, so the number is up to date when the HUD appears.
  SetLevel();
  _view->Show(instant);
}

void InGameController::Hide(bool instant) {
  if (!_view) return;
  RemoveHandlers();
  _view->Hide(instant);
}

// Uses _view without a check; Show(bool) has already made sure that it is set.
void InGameController::AddHandlers() {
  // A second show before a hide would otherwise deliver every press twice.
  if (_hasHandlers) return;
  _hasHandlers = true;
  _view->EventSettings.Add(this, &InGameController::SettingsHandler);
  _view->EventWeapon.Add(this, &InGameController::WeaponHandler);
  _view->EventDebug.Add(this, &InGameController::DebugHandler);
}

void InGameController::RemoveHandlers() {
  if (!_hasHandlers) return;
  _hasHandlers = false;
  if (!_view) return;
  _view->EventSettings.Remove(this, &InGameController::SettingsHandler);
  _view->EventWeapon.Remove(this, &InGameController::WeaponHandler);
  _view->EventDebug.Remove(this, &InGameController::DebugHandler);
}

// Listeners hear of the press first, and they hear of it even when no Menu or pause controller is
// found, in which case no screen opens.
void InGameController::SettingsHandler() {
  onSettingsClick.Raise();
  auto menu = Zarnhold::Core::ZarnEngine::Get<Korvane::Menu>();
  auto pause = menu ? menu->Get<Korvane::UI::PauseController>() : nullptr;
  if (pause) pause->ShowMenuButton(true).Show();
}

void InGameController::SetLevel() {
  if (_view) _view->SetLevel(Korvane::SaveBoxLoader::Load().displayLevelIndex);
}

// Empty while there is no view, so the caller has to check the result before using it.
engine::Ref<Korvane::UI::TapHandler> InGameController::tapHandler() const {
  return _view ? _view->tapHandler : engine::Ref<Korvane::UI::TapHandler>();
}

engine::Ref<engine::Image> InGameController::GetAimProgress() const {
  return _view ? _view->aimProgress : engine::Ref<engine::Image>();
}

void InGameController::SetAimDotColor(const engine::Color& color) {
  if (_view && _view->aimDot) _view->aimDot->color = color;
}

// Switches the parent of the heat ring, so everything under that parent appears and disappears
// together. A ring without a parent is left alone.
void InGameController::ShowAim(bool visible) {
  if (!_view || !_view->aimProgress) return;
  if (engine::SceneObject* circle = _view->aimProgress->Owner().Parent()) circle->SetActive(visible);
}

void InGameController::ShowHitMarker(bool show) {
  if (_view) _view->ShowHitMarker(show);
}

// Returns the controller even when there is no view, so a chain of calls carries on.
InGameController& InGameController::ShowHealthBar(bool visible) {
  if (_view) _view->ShowHealthBar(visible);
  return *this;
}

engine::Ref<Korvane::UI::ProgressBar> InGameController::GetPlayerHealthBar() const {
  return _view ? _view->healthBar : engine::Ref<Korvane::UI::ProgressBar>();
}

InGameController& InGameController::ShowDamageOverlay(EnemySideEnum side) {
  if (_view) _view->ShowDamageOverlay(side);
  return *this;
}

void InGameController::AddMedal(int kills) {
  if (_view && _view->medalsController) _view->medalsController->AddMedal(kills);
}

void InGameController::ClearMedals() {
  if (_view && _view->medalsController) _view->medalsController->Clear();
}

void InGameController::ShowWeaponButton(bool visible) {
  if (_view) _view->ShowWeaponButton(visible);
}

// Governs only whether the button reacts, not whether it is seen. A cooldown that is still running
// enables the button when it ends, even if this call disabled it in the meantime.
void InGameController::EnableWeaponButton(bool enabled) {
  if (_view && _view->weaponButton) _view->weaponButton->SetInteractable(enabled);
}

void InGameController::StartWeaponButtonCooldown(float seconds) {
  if (_view) _view->StartWeaponButtonCooldown(seconds);
}

// The view hides the counter once current is above max. A later call with a lower number does not
// bring it back; ShowWavesCount(true) does.
void InGameController::SetWavesCount(const std::string& text, int current, int max) {
  if (_view) _view->SetWavesCount(text, current, max);
}

void InGameController::ShowWavesCount(bool visible) {
  if (_view) _view->ShowWavesCount(visible);
}

InGameController& InGameController::ShowStageProgress(bool visible) {
  if (_view && _view->stageProgress) _view->stageProgress->Owner().SetActive(visible);
  return *this;
}

InGameController& InGameController::ShowTopBar(bool visible, bool instant) {
  if (_view && _view->topBar) _view->topBar->SetVisibility(visible, instant);
  return *this;
}

void InGameController::EnableCreativeMode(bool on) {
  if (_view) _view->EnableCreativeMode(on);
}

// Zero also stands for a missing view or money object, so it cannot be told from a counter at the
// origin.
engine::Vector3 InGameController::GetMoneyBarPosition() const {
  return _view ? _view->GetMoneyBarPosition() : engine::Vector3(0);
}

}  // namespace Vantor
