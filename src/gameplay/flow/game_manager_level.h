#pragma once
// Carries one level from the request to load it to its result. A boot-scene component beside the
// game's event hub: it loads the level's scene, shows the main menu or starts play, runs the start
// sequence, reports the result to analytics and to the publisher, saves the progress after a win,
// opens the win or fail screen after a delay, and restores the HUD and the camera after a revive.
// It acts only on the hub's events and on the main menu's play button; the level scene's own hubs
// (player spawner, waves, ground targets) act on the same events.
//
// A touch can arrive at any moment, so every step checks the stage the level is in: a second load
// while one runs, a second press of play, a HUD shown after the level already ended, or a screen
// opened for a level that has since been left are ignored.

#include <cstdint>
#include <memory>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {
class LevelManager;
class TransitionController;
namespace UI {
class FailController;
class WinController;
class ScreenPointerManager;
}  // namespace UI
}  // namespace Korvane

namespace Vantor {

class CameraController;
class GameManager;
class GameSettings;
class InGameController;
class MainMenuController;

class GameManagerLevel : public engine::Component {
 public:
  static void Describe(engine::Fields<GameManagerLevel>& f);
  /// Preference key of the date of the first run.
  static constexpr const char* DAYS_PREF_NAME = "days_in_game";

  /// Where the level is on its way from the load request to its result.
  enum class Stage { Idle, Loading, Preparing, Menu, Starting, Playing, Result, Reviving };

  /// Loads the current level's scene; then the menu shows (true) or play starts at once.
  void LoadLevel(bool showMenu);
  /// The player aircraft is in place: the transition goes, then the menu or play.
  void LevelPrepared();
  void ShowMenu();
  /// The menu's play button: analytics and the publisher, the transition, then the level starts.
  void PlayGame();
  void OnStartLevel();
  void OnLevelComplete(bool isPlayerWin);
  void OnPlayerRevive();

  /// The day of play counted from the first run's date (the first day is 1).
  int32_t DaysInGame() const;
  Stage CurrentStage() const { return _stage; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LevelLoaded(uint64_t load);
  bool IsBombingLevel() const;
  engine::Task<> StartLevelAsync(uint64_t load);
  engine::Task<> LevelCompleteAsync(bool isPlayerWin, uint64_t load);
  engine::Task<> PlayerReviveAsync(uint64_t load);

  engine::Ref<GameManager> _gameManager;
  engine::Ref<CameraController> _cameraController;
  engine::Ref<Korvane::LevelManager> _levelManager;
  engine::Ref<Korvane::UI::ScreenPointerManager> _screenPointerManager;
  engine::Ref<GameSettings> _gameSettings;
  std::weak_ptr<InGameController> _inGameController;
  std::weak_ptr<Korvane::UI::FailController> _failController;
  std::weak_ptr<Korvane::UI::WinController> _winController;
  std::weak_ptr<MainMenuController> _mainMenuController;
  std::weak_ptr<Korvane::TransitionController> _transitionController;
  bool _showMenu = false;
  bool _levelLoaded = false;
  Stage _stage = Stage::Idle;
  /// Counts load requests: a step that waited past the next load belongs to a level that is gone.
  uint64_t _load = 0;
  bool _playHandlerAdded = false;
};

}  // namespace Vantor
