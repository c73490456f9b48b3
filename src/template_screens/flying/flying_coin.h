#pragma once
// One reward coin of the flying-coins burst: after a short jittered delay it fades in and bursts
// out of the spawn point to a random place nearby, hovers there a moment, then flies to the target
// along its curve and finishes. It is pooled: the controller spawns it, advances it once a frame in
// game time and frees it when it has arrived.

#include <cstdint>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace Korvane {

class FlyingCoin : public UIElement {
 public:
  enum class State : int32_t { Delay = 0, Spawn = 1, Wait = 2, Fly = 3, Finish = 4 };
  static void Describe(engine::Fields<FlyingCoin>& f);

  /// The uniform scale is drawn in this range.
  engine::Vector2 randomScale{0.5f, 1};
  float spawnDelay = 0.15f;
  float spawnRandomness = 0.1f;
  /// Degrees: the burst direction is drawn in [0, spawnAngle].
  float spawnAngle = 360;
  /// UI units: the burst distance is drawn in this range.
  engine::Vector2 spawnDistance{5, 20};
  float spawnDuration = 1;
  engine::AnimationCurve spawnCurve;
  float waitTime = 0.25f;
  float waitTimeRandomness = 0.2f;
  float flyingDuration = 5;
  engine::AnimationCurve flyCurve;

  /// In the pool and inactive.
  bool IsFree = true;
  State CurrentState = State::Delay;
  State PrevState = State::Delay;

  /// Activates the coin at `aPosition` (UI units under its container) bound for `aTarget`.
  void Spawn(engine::Vector3 aPosition, engine::Vector3 aTarget);
  /// Advances the current state by `aDeltaTime` seconds.
  void UpdateLogic(float aDeltaTime);
  /// Back to the pool: inactive and free.
  void Free();

 protected:
  void OnCreate() override;

 private:
  void Move(const engine::Vector3& aFrom, const engine::Vector3& aTo, const engine::AnimationCurve& aCurve, float aTime,
            float aDuration);

  float _delay = 0;
  float _waitTime = 0;
  engine::Vector3 _initialPos{0, 0, 0};
  engine::Vector3 _targetPlace{0, 0, 0};
  engine::Vector3 _waitPlace{0, 0, 0};
  float _spawnTime = 0;
  float _flyTime = 0;
  engine::Tween _tweenAlpha;
};

}  // namespace Korvane
