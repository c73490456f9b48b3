#pragma once
// The controller of the game-over popup. Restart runs the caller's one-shot restart callback and
// raises EventRestart, then closes the popup (it loads nothing itself); skip moves the player
// record on by one level and loads that level behind the transition cover, or a random one past
// the last level of the preset.

#include <functional>

#include "common/persistence/save_box.h"
#include "core/app/i_controller.h"
#include "core/framework/systems.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "template_screens/popups/game_over_view.h"

namespace Korvane {

class Game;

class LevelManager;

class GameOverController : public IController, public Zarnhold::Core::ISystem {
 public:
  static constexpr const char* kViewPath = "UI/GameOverView/GameOverView";
  static void Describe(engine::Fields<GameOverController>& f);

  /// The restart button was pressed.
  engine::Event<> EventRestart;

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Show() override;
  void Hide() override;
  /// Stores the one-shot restart callback (any hide clears it).
  GameOverController& OnRestart(std::function<void()> aRestartLevel);
  /// Moves the record on by one level and loads it; only after a skip was granted.
  void SkipLevel();
  /// Reloads the scene played last behind the transition cover.
  void RestartLevel();

  const engine::Ref<GameOverView>& View() const { return _view; }
  /// The bootstrapper (injected), whose UI root parents the view.
  const engine::Ref<Game>& GetGame() const { return _game; }
  void SetGame(engine::Ref<Game> aGame) { _game = std::move(aGame); }
  const engine::Ref<Korvane::LevelManager>& LevelManager() const { return _levelManager; }
  void SetLevelManager(engine::Ref<Korvane::LevelManager> aManager) { _levelManager = std::move(aManager); }

 private:
  void AddHandlers();
  void RemoveHandlers();
  void RestartHandler();
  void SkipHandler();

  engine::Ref<GameOverView> _view;
  bool _hasHandlers = false;
  SaveBox _saveBox;
  bool _wasRewarded = false;
  std::function<void()> _onRestartLevel;
  engine::Ref<Game> _game;
  engine::Ref<Korvane::LevelManager> _levelManager;
};

}  // namespace Korvane
