/*
 * Carries out what the player does on the pause screen. A click or switch travels from the view's
 * events to a handler here, which closes the screen, opens the privacy settings, or saves a flag
 * and raises EventSettingsChanged. AddedToEngine creates the view hidden, and it is reused for
 * each showing; its events are listened to only from Show to Hide, with _hasHandlers keeping the
 * two ends in balance. Show and Hide also set and release the engine's pause hold.
 */
#include "screens/pause/pause_controller.h"

#include "common/util/common_extensions.h"
#include "core/app/game.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_inject.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/flow/game_manager.h"
#include "screens/pause/pause_view.h"
#include "screens/view/view_parent.h"
#include "services/publisher/publisher_sdk.h"

namespace Korvane::UI {

void PauseController::Describe(engine::Fields<PauseController>& f) {
  f.Inject(&PauseController::_game)
      .Inject(&PauseController::_gameManager)
      .Inject(&PauseController::_cameraController);
}

void PauseController::AddedToEngine() {
  // Injection comes first because the view's parent is looked up through _game.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = ObjectFactory::Create<PauseView>(kViewPath, ViewParent(_game, "[PauseController]"));
  if (_view) _view->HideView(true);
}

void PauseController::RemovedFromEngine() {
  if (!_view) return;
  // Must precede the Reset, since RemoveHandlers reaches the view's events through _view.
  RemoveHandlers();
  engine::Destroy(&_view->Owner());
  _view.Reset();
}

void PauseController::AddHandlers() {
  // Subscribing twice would write the record twice per switch.
  if (_hasHandlers || !_view) return;
  _hasHandlers = true;
  _view->EventMenu.Add(this, &PauseController::MenuHandler);
  _view->EventResume.Add(this, &PauseController::ResumeHandler);
  _view->EventPrivacyPolicy.Add(this, &PauseController::PrivacyPolicyHandler);
  _view->EventAudio.Add(this, &PauseController::AudioHandler);
  _view->EventVibrate.Add(this, &PauseController::VibrateHandler);
}

void PauseController::RemoveHandlers() {
  if (!_hasHandlers) return;
  _hasHandlers = false;
  if (!_view) return;
  _view->EventMenu.Remove(this, &PauseController::MenuHandler);
  _view->EventResume.Remove(this, &PauseController::ResumeHandler);
  _view->EventPrivacyPolicy.Remove(this, &PauseController::PrivacyPolicyHandler);
  _view->EventAudio.Remove(this, &PauseController::AudioHandler);
  _view->EventVibrate.Remove(this, &PauseController::VibrateHandler);
}

void PauseController::Show() {
  Show(false);
  if (!_view) return;
  // The listeners are on already: a switch whose saved state differs from what it shows writes
  // that state back and tells the sound manager once more.
  if (_view->audioButton) _view->audioButton->SetIsOn(SaveBoxLoader::Load().enableSounds);
  // The record is loaded again because setting the sound switch may just have rewritten it through
  // AudioHandler.
  if (_view->vibrateButton) _view->vibrateButton->SetIsOn(SaveBoxLoader::Load().enableVibro);
}

void PauseController::Show(bool instant) {
  AddHandlers();
  if (_view) _view->Show(instant);
  engine::Time::SetPauseHold(true);
}

void PauseController::Hide(bool instant) {
  RemoveHandlers();
  if (_view) _view->Hide(instant);
  engine::Time::SetPauseHold(false);
}

PauseController& PauseController::ShowMenuButton(bool value) {
  if (_view && _view->menuButton) _view->menuButton->Owner().SetActive(value);
  return *this;
}

// Hide takes this handler off EventMenu while that event is still being raised, so the event has
// to allow removal from inside a handler; ResumeHandler relies on the same.
void PauseController::MenuHandler() {
  if (_gameManager) _gameManager->CallEventLoadLevel(true);
  if (_cameraController && _cameraController->mainCamera)
    LayerExtensions::AddLayerToCullingMask(*_cameraController->mainCamera, kPlayerLayer);
  Hide(false);
}

void PauseController::ResumeHandler() { Hide(false); }

void PauseController::PrivacyPolicyHandler() { PublisherSdk::ShowGDPRSettings(); }

void PauseController::AudioHandler(bool value) {
  // Read afresh so that only this flag changes: with sound and vibration both saved as on,
  // switching sound off writes sound off and vibration still on.
  _saveBox = SaveBoxLoader::Load();
  _saveBox.enableSounds = value;
  SaveBoxLoader::Write(_saveBox);
  // Raised after the write, so a listener that loads the record finds the new flag.
  EventSettingsChanged.Raise();
}

void PauseController::VibrateHandler(bool value) {
  _saveBox = SaveBoxLoader::Load();
  _saveBox.enableVibro = value;
  SaveBoxLoader::Write(_saveBox);
  EventSettingsChanged.Raise();
}

}  // namespace Korvane::UI
