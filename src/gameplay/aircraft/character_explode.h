#pragma once
// Shows an aircraft's explosions. A partial one (a collision, a ram) is only the blast; a full one
// (the crash into the sea or an obstacle, or a wreck's landing) also breaks each part off with even
// odds, stops the body where it is, and removes an enemy three seconds later.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {
class Game;
}

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Vantor {

class BattleMaster;
class CharacterBodyPart;
class CharacterMaster;
class FeedbackController;
class GameManager;

class CharacterExplode : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterExplode>& f);

  /// Seconds of game time from a full explosion to the removal of an enemy.
  static constexpr float kRemoveDelay = 3;
  /// The chance of each part breaking off in a full explosion.
  static constexpr float kPartBreakChance = 0.5f;

  /// `position` is where the blast plays (its container); none plays it at the aircraft.
  void Explode(engine::Ref<engine::Transform> position, bool fullExplode);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<CharacterMaster> _characterMaster;
  engine::Ref<engine::Rigidbody> _rigidbody;
  std::vector<engine::Ref<CharacterBodyPart>> _bodyParts;
};

}  // namespace Vantor
