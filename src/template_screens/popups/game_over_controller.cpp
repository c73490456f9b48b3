/*
 * Leads the popup from Show to one of two exits. Restart hands over to the stored callback and the
 * event, and then closes; skip closes first, grants itself through `_wasRewarded`, and SkipLevel
 * advances the record and loads behind the cover. RemoveHandlers lies on both paths and also drops
 * the restart callback, so the order in which a handler calls it matters.
 */
#include "template_screens/popups/game_over_controller.h"

#include "core/app/level_manager.h"
#include "core/app/menu.h"
#include "core/framework/zarn_engine.h"
#include "core/framework/zarn_inject.h"
#include "engine/widgets/ui_root.h"
#include "screens/hud/in_game_controller.h"
#include "services/stats/stats_wrapper.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/popups/level_transition.h"

namespace Korvane {

using Zarnhold::Core::ZarnEngine;

namespace {
constexpr float kTransitionDelay = 0.25f;
}  // namespace

void GameOverController::Describe(engine::Fields<GameOverController>& f) {
  f.InjectProperty("Game", &GameOverController::SetGame)
      .InjectProperty("LevelManager", &GameOverController::SetLevelManager);
}

void GameOverController::AddedToEngine() {
  // Fills `_game` before its root is needed for the view on the next line.
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = TemplateScreen::CreateView<GameOverView>(kViewPath, TemplateScreen::RootOf(_game));
  _saveBox = SaveBox{};
}

void GameOverController::RemovedFromEngine() {
  RemoveHandlers();
  TemplateScreen::DestroyView(_view);
  _saveBox = SaveBox{};
}

void GameOverController::Show() {
  // Each showing starts without a granted skip, so SkipLevel does nothing until the skip button is
  // pressed.
  _wasRewarded = false;
  AddHandlers();
  _saveBox = SaveBoxLoader::Load(&_saveBox);
  if (_view) _view->SetLevelValue(_saveBox.displayLevelIndex);
  StatsWrapper::Track(TrackId::LevelCompleted, StatsProperties{{"level", std::to_string(_saveBox.displayLevelIndex)}});
  if (auto menu = ZarnEngine::Get<Menu>())
    if (auto hud = menu->Get<Vantor::InGameController>()) hud->Hide();
  if (!_view) return;
  _view->Show();
  // The view's own Show restores only the restart button; skip was faded out by the last press and
  // has to be brought back here.
  _view->ShowSkipButton(true);
}

void GameOverController::Hide() {
  RemoveHandlers();
  if (_view) _view->Hide();
}

GameOverController& GameOverController::OnRestart(std::function<void()> aRestartLevel) {
  // May be set before or after Show, which leaves it alone, but has to be set again for each
  // showing.
  _onRestartLevel = std::move(aRestartLevel);
  return *this;
}

void GameOverController::AddHandlers() {
  if (_hasHandlers || !_view) return;
  _hasHandlers = true;
  _view->EventRestart.Add(this, &GameOverController::RestartHandler);
  _view->EventSkip.Add(this, &GameOverController::SkipHandler);
}

void GameOverController::RemoveHandlers() {
  // The restart callback belongs to one showing: whatever closes the popup drops it.
  _onRestartLevel = nullptr;
  if (!_hasHandlers) return;
  _hasHandlers = false;
  if (!_view) return;
  _view->EventRestart.Remove(this, &GameOverController::RestartHandler);
  _view->EventSkip.Remove(this, &GameOverController::SkipHandler);
}

void GameOverController::RestartHandler() {
  // Runs before RemoveHandlers, which would clear the callback unused. Since Hide comes last, a
  // callback that shows this popup again would see it closed at once.
  TemplateScreen::RunOnce(_onRestartLevel);
  EventRestart.Raise();
  RemoveHandlers();
  if (_view) {
    _view->ShowSkipButton(false);
    _view->ShowRestartButton(false);
  }
  Hide();
}

void GameOverController::SkipHandler() {
  RemoveHandlers();
  if (_view) {
    _view->ShowSkipButton(false);
    _view->ShowRestartButton(false);
    _view->Hide();
  }
  _wasRewarded = true;
  SkipLevel();
}

void GameOverController::SkipLevel() {
  if (!_wasRewarded) return;
  // The record is advanced and written before the cover comes up; the delayed part then works from
  // the same `_saveBox`.
  _saveBox.levelIndex += 1;
  _saveBox.displayLevelIndex += 1;
  SaveBoxLoader::Write(_saveBox);
  LevelTransition::ShowThen(kTransitionDelay, [this] {
    if (!_levelManager) return;
    _levelManager->OnLoaded([] { LevelTransition::Hide(); });
    int total = _levelManager->TotalLevels();
    // With 10 levels, moving from 8 to 9 loads the last one. Moving from 9 to 10 is past the end,
    // so 9 is stored and a random level is loaded, while the displayed number keeps its increase.
    if (_saveBox.levelIndex <= total - 1) {
      _levelManager->UnloadCurrentAndLoad(_saveBox.levelIndex);
      return;
    }
    _saveBox.levelIndex = total - 1;
    SaveBoxLoader::Write(_saveBox);
    _levelManager->UnloadCurrentAndLoadRandom();
  });
}

// Leaves the player record untouched. The restart button does not lead here: RestartHandler only
// informs its listeners, and whoever wants the reload calls this.
void GameOverController::RestartLevel() {
  LevelTransition::ShowThen(kTransitionDelay, [this] {
    if (!_levelManager) return;
    _levelManager->UnloadCurrentAndLoad(_levelManager->LastScene());
    _levelManager->OnLoaded([] { LevelTransition::Hide(); });
  });
}

}  // namespace Korvane
