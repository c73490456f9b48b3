/*
 * Ties the lobby view to the player record, the touch stick and the pause screen. AddedToEngine
 * creates the view and RemovedFromEngine destroys it; in between, Show and Hide attach and detach
 * the settings handler, with a flag that keeps the two balanced. Without a view, Show still reads
 * the record but leaves the stick alone.
 */
#include "template_screens/lobby/lobby_controller.h"

#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/ui_root.h"
#include "screens/pause/pause_controller.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/touch_stick/touch_stick_controller.h"

namespace Korvane {

using Zarnhold::Core::ZarnEngine;

void LobbyController::Describe(engine::Fields<LobbyController>& f) {
  f.InjectProperty("Game", &LobbyController::SetGame);
}

void LobbyController::AddedToEngine() {
  // Injection comes first because the view's parent is found through the injected _game.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<LobbyView>(kViewPath, TemplateScreen::RootOf(_game));
  _saveBox = SaveBox{};
}

void LobbyController::RemovedFromEngine() {
  // Has to precede DestroyView, as detaching goes through the view's event.
  RemoveHandlers();
  TemplateScreen::DestroyView(_view);
  _saveBox = SaveBox{};
}

void LobbyController::Show() {
  AddHandlers();
  // Loaded at each show rather than once in AddedToEngine, so the label can follow a changed
  // level.
  _saveBox = SaveBoxLoader::Load(&_saveBox);
  if (!_view) return;
  _view->SetCurrentLevel(_saveBox.displayLevelIndex);
  if (auto menu = ZarnEngine::Get<Menu>()) {
    if (auto stick = menu->Get<TouchStickController>()) {
      stick->SetEnable(true).SetVisible(false).OnTouch([this] { StartGameHandler(); });
    }
  }
  _view->Show();
}

void LobbyController::Hide() {
  RemoveHandlers();
  if (_view) _view->Hide();
}

void LobbyController::AddHandlers() {
  // Without a view the flag stays false, so a later call can still attach.
  if (_isHasHandlers || !_view) return;
  _isHasHandlers = true;
  _view->EventSettings.Add(this, &LobbyController::SettingsHandler);
}

void LobbyController::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (_view) _view->EventSettings.Remove(this, &LobbyController::SettingsHandler);
}

LobbyController& LobbyController::ShowDragTutorial(bool aShow) {
  if (_view && _view->tutorialDrag) _view->tutorialDrag->SetActive(aShow);
  return *this;
}

LobbyController& LobbyController::ShowTapTutorial(bool aShow) {
  if (_view && _view->tutorialTap) _view->tutorialTap->SetActive(aShow);
  return *this;
}

bool LobbyController::isVisible() const { return _view && _view->Active(); }

void LobbyController::SettingsHandler() {
  // The lobby closes even when no menu or pause controller is found.
  Hide();
  RemoveHandlers();
  if (auto menu = ZarnEngine::Get<Menu>()) {
    if (auto pause = menu->Get<UI::PauseController>()) pause->Show();
  }
}

}  // namespace Korvane
