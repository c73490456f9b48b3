#pragma once
// Watches the game from outside for the playtest's report: a `menu` line each time the main menu
// has settled, a `result` line once a level's result is saved, and the count of results and the
// time since the last one, by which the run decides when to stop or that it is stuck.

#include <cstdint>

namespace engine {
class Engine;
}

namespace vantor::playtest {

class LevelWatch {
 public:
  explicit LevelWatch(engine::Engine& engine);

  /// Looks at the game once a frame, after the frame ran.
  void AfterStep();

  int Results() const { return _results; }
  /// The main menu has settled after the latest result (or at the start).
  bool MenuSinceResult() const { return _menuSinceResult; }
  /// Real seconds of the run since the last result (or since start-up).
  double SecondsWithoutResult() const;

 private:
  void OnStartLevel();
  void OnLevelComplete(bool isPlayerWin);

  engine::Engine& _engine;
  bool _subscribed = false;
  bool _menuUp = false;
  bool _menuSinceResult = false;
  int _results = 0;
  int32_t _levelNumber = 0;
  double _levelStart = 0;
  double _lastResult = 0;
};

}  // namespace vantor::playtest
