#pragma once
// One canvas coin of a reward flight: after a short jittered delay it fades in, bursts out of its
// spawn point to a random place nearby along its curve, hovers there a moment, then flies to its
// target along the other curve and finishes. Whoever owns the coins steps them with UpdateLogic
// (nothing in the game does yet, so a spawned coin waits in its delay) and frees them.

#include <cstdint>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

namespace Korvane::UI {

class FlyingCoin : public engine::Component {
 public:
  enum class State : int32_t { Delay = 0, Spawn = 1, Wait = 2, Fly = 3, Finish = 4 };
  static void Describe(engine::Fields<FlyingCoin>& f);

  /// Seconds of the fade-in once the delay is over.
  static constexpr float kFadeInSeconds = 0.25f;

  engine::Ref<engine::Image> image;
  /// The uniform scale is drawn in this range.
  engine::Vector2 randomScale{0.5f, 1};
  float spawnDelay = 0.15f;
  float spawnRandomness = 0.1f;
  /// Degrees: the burst direction is drawn in [0, spawnAngle).
  float spawnAngle = 360;
  /// Units: the burst distance is drawn in this range.
  engine::Vector2 spawnDistance{5, 20};
  float spawnDuration = 1;
  engine::AnimationCurve spawnCurve;
  float waitTime = 0.25f;
  float waitTimeRandomness = 0.2f;
  float flyingDuration = 5;
  engine::AnimationCurve flyCurve;

  bool IsFree = true;
  State CurrentState = State::Delay;
  State PrevState = State::Delay;

  /// Activates the coin at local `aPosition`, bound for local `aTarget`.
  void Spawn(engine::Vector3 aPosition, engine::Vector3 aTarget);
  /// Advances the current state by `aDeltaTime` seconds.
  void UpdateLogic(float aDeltaTime);
  /// Inactive and free.
  void Free();

  engine::Vector3 WaitPlace() const { return _waitPlace; }

 protected:
  void OnCreate() override;

 private:
  void Move(const engine::Vector3& aFrom, const engine::Vector3& aTo, const engine::AnimationCurve& aCurve, float aTime,
            float aDuration);

  float _delay = 0;
  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPlace{0, 0, 0};
  engine::Vector3 _waitPlace{0, 0, 0};
  float _waitTime = 0;
  float _spawnTime = 0;
  float _flyTime = 0;
  engine::Tween _tweenAlpha;
};

}  // namespace Korvane::UI
