#pragma once
// Watches the game from outside for the playtest's report: a `menu` line each time the main menu
// has settled, a `result` line once a level's result is saved, a `lobby` line each time the
// lobby's hint hand comes or goes, and the count of results and the time since the last one, by
// which the run decides when to stop or that it is stuck. It also times the player's gun: a `bonus`
// line each time the aircraft's bonus sum changes, with the volleys per second of trigger time
// since the last change, and a `gun` line with the rate since then when the level ends, so that a
// bonus shows as a faster gun. It names the pictures worth taking: the hint hands, each new medal
// on the HUD, the win screen and the settled menu.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace vantor::playtest {

class LevelWatch {
 public:
  explicit LevelWatch(engine::Engine& engine);

  /// Looks at the game once a frame, after the frame ran.
  void AfterStep();
  /// Called with a picture's name when one is worth taking.
  void SetShooter(std::function<void(const std::string&)> shoot) { _shoot = std::move(shoot); }

  int Results() const { return _results; }
  /// The main menu has settled after the latest result (or at the start).
  bool MenuSinceResult() const { return _menuSinceResult; }
  /// Real seconds of the run since the last result (or since start-up).
  double SecondsWithoutResult() const;

 private:
  void OnStartLevel();
  void OnLevelComplete(bool isPlayerWin);
  void WatchLobby();
  void WatchMedalsAndWin();
  /// A picture named `name` once `delay` seconds of game time have passed (a newer one first takes
  /// the one still waiting).
  void ShotAfter(const std::string& name, double delay);
  void WatchGun();
  void ResetGunCount();
  double VolleysPerSecond() const;

  engine::Engine& _engine;
  bool _subscribed = false;
  bool _menuUp = false;
  bool _menuSinceResult = false;
  int _results = 0;
  int32_t _levelNumber = 0;
  double _levelStart = 0;
  double _lastResult = 0;
  std::function<void(const std::string&)> _shoot;
  std::string _lobbyHand = "none";
  float _lobbyAlpha = 0;
  size_t _medalsOnHud = 0;
  bool _winUp = false;
  std::string _pendingShot;
  double _pendingShotAt = 0;
  // The gun's count since the level started or the bonus sum last changed.
  float _bonusInterval = 0;
  float _bonusGrowing = 0;
  float _lastDelay = 0;
  float _volleyInterval = 0;  // seconds from one volley to the next, as the gun last set it
  int _volleys = 0;
  double _triggerSeconds = 0;
};

}  // namespace vantor::playtest
