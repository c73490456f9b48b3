#pragma once
// What happens once when an aircraft is destroyed: its colliders leave the aim's layers, the crash
// is felt (shaking the camera until the scene's first kill, or when the wreck is near the player),
// the body drops out of the sky carrying on forwards, the enemy's reward is paid or, for the
// player's aircraft, the level is lost; then the falling whine, smoke from every part and
// propellers winding down.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {
class Game;
}

namespace Lumo::Audio {
class SoundManager;
}

namespace engine {
class Rigidbody;
}

namespace Vantor {

class BattleMaster;
class CharacterMaster;
class FeedbackController;
class GameManager;
class GameSettings;
class Rotator;

class CharacterDestroy : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterDestroy>& f);

  /// Degrees per second that a spinning propeller winds down to.
  static constexpr float kFallingPropellerSpeed = 450;
  /// The forward push of a wreck whose forward speed along z would be negative, units per second.
  static constexpr float kMinimumForwardPush = 10;

  /// The aircraft has been destroyed (the hub raises this once).
  void Destroy();
  void SlowDownPropellers();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<engine::Rigidbody> _rigidbody;
  std::vector<engine::Ref<Rotator>> _rotators;
  engine::Ref<GameSettings> _gameSettings;
};

}  // namespace Vantor
