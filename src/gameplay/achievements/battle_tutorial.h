#pragma once
// The first level's tutorial, for a player who has won no level yet: at level start the lobby
// overlay shows the drag hint; the first swipe to the left or right hides it, and a moment later
// it returns with the tap hint; the next tap hides it for good. For anyone else it switches itself
// off at level start. A hint still up when the level ends (or its scene goes) goes with it, so it
// never lies over the end screens and the menu. It listens to the swipe-and-tap detector on its
// own object.

#include <memory>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/swipe_detector.h"
#include "engine/scene/component.h"

namespace Korvane {
class Game;
class LobbyController;
}  // namespace Korvane

namespace Vantor {

class GameManager;
class InGameController;

class BattleTutorial : public engine::Component {
 public:
  static void Describe(engine::Fields<BattleTutorial>& f);

  /// Seconds of game time between the drag hint going and the tap hint coming.
  static constexpr float kTapHintDelay = 0.2f;

  void TryShowTutorial();
  /// Counts only a swipe to the left or right while the drag hint is up.
  void OnSwipeDetected(engine::SwipeDirection8 direction, engine::Vector2 velocity);
  /// Counts only once the drag step is done.
  void OnTapDetected();

  bool FirstTutorialComplete() const { return _firstTutorialComplete; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> ShowTapHintAfterDelay();
  void OnLevelComplete(bool isPlayerWin);
  /// Hides the lobby when this tutorial put it up, and forgets a tap hint still to come.
  void HideHint();
  std::shared_ptr<Korvane::LobbyController> Lobby();

  engine::Ref<GameManager> _gameManager;
  engine::Ref<Korvane::Game> _game;
  std::weak_ptr<Korvane::LobbyController> _lobbyController;
  /// The HUD under the lobby; the lobby's hands lie over it, so it is left as it is.
  std::weak_ptr<InGameController> _inGameController;
  engine::Ref<engine::SwipeDetector> _swipeDetector;
  bool _firstTutorialComplete = false;
  bool _dragHintShown = false;
  /// The lobby is up (or about to come back with the tap hint) because of this tutorial.
  bool _hintUp = false;
};

}  // namespace Vantor
