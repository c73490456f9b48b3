#pragma once
// Flies an aircraft along its flight path at its speed, turning it smoothly towards the way the
// path goes. The player's aircraft only follows its path, with its engine drone. An enemy also
// jinks: its model makes random local manoeuvres, banking as it goes; and once it is within its
// stop distance of the player it brakes to a halt facing the way the player faces, then either
// holds there for its gun or, after a wait, speeds off along its path as a ram attacker. An
// aircraft without a path, and every aircraft once the player's is gone, flies straight on.

#include <cstdint>

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/path/bezier_path.h"
#include "engine/scene/component.h"

namespace Lumo::Audio {
class SoundManager;
}

namespace Vantor {

class BattleMaster;
class CharacterMaster;
class GameManager;

class CharacterMove : public engine::Component {
 public:
  static void Describe(engine::Fields<CharacterMove>& f);

  /// Distance ahead that straight flight heads for, renewed each time it gets there.
  static constexpr float kStraightFlightLeg = 100;
  /// The engine drone's share of the sound volume, and its fade-out in seconds.
  static constexpr float kEngineVolume = 0.7f;
  static constexpr float kEngineFadeOut = 0.5f;

  engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Loop;

  /// Takes the speed (with its upgrades), the stop distance and the first manoeuvre time, and
  /// puts the aircraft where its path says.
  void Initialize();
  /// Starts flying; the player's aircraft starts its engine drone (once, however often it starts).
  void StartMove();
  void StopMove();
  /// Back to the start of the path.
  void ResetPlayerPosition();
  /// The aircraft is destroyed: its model stops manoeuvring.
  void Destroy();
  /// Refused while a manoeuvre runs; `newPosition` is the model's local target.
  bool StartManeuver(engine::Vector3 newPosition);

  bool IsMoving() const { return _isMoving; }
  bool IsStopped() const { return _isStopped; }
  bool IsDoingManeuver() const { return _doingManeuver; }
  float StopDistance() const { return _stopDistance; }
  float NextManeuverTime() const { return _nextManeuverTime; }
  /// The engine drone's play id; -1 while silent.
  int32_t AudioId() const { return _audioId; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void TryManeuver();
  void TryStop();
  engine::Task<> Brake();
  void StraightFlight(float deltaTime);
  void PlaceOnPath(float distance);
  void StopEngineSound();
  /// The player's upgrade value (0 when there is no player or no upgrade).
  float PlayerUpgradeValue(int upgradeIndex, int valueIndex) const;
  /// A speed drawn from the attack range, lowered by the player's enemy slow-down.
  float DrawAttackSpeed() const;

  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<CharacterMaster> _characterMaster;
  bool _isMoving = false;
  bool _doingManeuver = false;
  /// Game time in seconds.
  float _nextManeuverTime = 10;
  float _stopDistance = 0;
  bool _isStopped = false;
  engine::Quaternion _rotation{1, 0, 0, 0};
  engine::Vector3 _destination{0, 0, 0};
  int32_t _audioId = -1;
};

}  // namespace Vantor
