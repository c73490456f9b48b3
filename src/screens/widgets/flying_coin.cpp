/*
 * Drives one reusable coin through a small state machine stepped from outside. Spawn makes all the
 * random draws up front and resets the timers, and UpdateLogic then counts those timers and moves
 * the coin between the stored places. Only the fade-in is a tween; the motion depends on the time
 * passed to UpdateLogic. A finished coin stays active and taken until Free is called.
 */
#include "screens/widgets/flying_coin.h"

#include <cmath>

#include "core/framework/utils/zarn_math.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Korvane::UI {

using Zarnhold::Utils::ZarnRandom;

void FlyingCoin::Describe(engine::Fields<FlyingCoin>& f) {
  f.Edit("image", &FlyingCoin::image)
      .Edit("randomScale", &FlyingCoin::randomScale)
      .Edit("spawnDelay", &FlyingCoin::spawnDelay)
      .Edit("spawnRandomness", &FlyingCoin::spawnRandomness)
      .Edit("spawnAngle", &FlyingCoin::spawnAngle)
      .Edit("spawnDistance", &FlyingCoin::spawnDistance)
      .Edit("spawnDuration", &FlyingCoin::spawnDuration)
      .Edit("spawnCurve", &FlyingCoin::spawnCurve)
      .Edit("waitTime", &FlyingCoin::waitTime)
      .Edit("waitTimeRandomness", &FlyingCoin::waitTimeRandomness)
      .Edit("flyingDuration", &FlyingCoin::flyingDuration)
      .Edit("flyCurve", &FlyingCoin::flyCurve);
}

// A coin starts out hidden and available, in the same state that Free leaves after a flight.
void FlyingCoin::OnCreate() { Free(); }

void FlyingCoin::Spawn(engine::Vector3 aPosition, engine::Vector3 aTarget) {
  Owner().SetActive(true);
  if (auto* rect = engine::RectTransform::Of(Owner())) rect->Sync();
  _initialPos = aPosition;
  _targetPlace = aTarget;
  GetTransform().SetLocalPosition(aPosition);
  GetTransform().SetLocalScale(engine::Vector3(ZarnRandom::Range(randomScale.x, randomScale.y)));
  IsFree = false;
  // With the defaults the delay falls between 0.05 and 0.25 seconds, so coins spawned together do
  // not start in step.
  _delay = spawnDelay + ZarnRandom::Range(-spawnRandomness, spawnRandomness);
  float angle = ZarnRandom::Range(0.0f, spawnAngle) * engine::kDeg2Rad;
  float distance = ZarnRandom::Range(spawnDistance.x, spawnDistance.y);
  // An angle of 90 degrees and a distance of 10 put the waiting place 10 units along y from the
  // spawn point.
  _waitPlace = {_initialPos.x + std::cos(angle) * distance, _initialPos.y + std::sin(angle) * distance, 0};
  _waitTime = waitTime + ZarnRandom::Range(-waitTimeRandomness, waitTimeRandomness);
  CurrentState = PrevState = State::Delay;
  // A fade still running from the previous flight would raise the alpha again after it is zeroed
  // below.
  _tweenAlpha.Kill();
  if (image) image->color.a = 0;
  _spawnTime = _flyTime = 0;
}

void FlyingCoin::Move(const engine::Vector3& aFrom, const engine::Vector3& aTo, const engine::AnimationCurve& aCurve,
                      float aTime, float aDuration) {
  // A duration of zero counts as already finished, which avoids dividing by zero. The curve's
  // value is the blend weight: 0.25 between x = 0 and x = 40 gives 10.
  float c = aCurve.Evaluate(aDuration > 0 ? aTime / aDuration : 1.0f);
  GetTransform().SetLocalPosition({aTo.x * c + aFrom.x * (1 - c), aTo.y * c + aFrom.y * (1 - c), 0});
}

// Each call handles one state. Time left over when a state ends is not carried on, so the next
// state begins with the next call's step.
void FlyingCoin::UpdateLogic(float aDeltaTime) {
  switch (CurrentState) {
    case State::Delay:
      _delay -= aDeltaTime;
      if (_delay <= 0) {
        CurrentState = State::Spawn;
        _tweenAlpha.Kill();
        if (image) _tweenAlpha = engine::UiTweens::Fade(*image, 1, kFadeInSeconds).SetEase(engine::Ease::OutSine);
      }
      break;
    case State::Spawn:
      _spawnTime += aDeltaTime;
      Move(_initialPos, _waitPlace, spawnCurve, _spawnTime, spawnDuration);
      // The coin is moved before this test, so the step that ends the burst still places it. The
      // flight below works the same way.
      if (_spawnTime > spawnDuration) CurrentState = State::Wait;
      break;
    case State::Wait:
      _waitTime -= aDeltaTime;
      if (_waitTime <= 0) CurrentState = State::Fly;
      break;
    case State::Fly:
      _flyTime += aDeltaTime;
      Move(_waitPlace, _targetPlace, flyCurve, _flyTime, flyingDuration);
      if (_flyTime > flyingDuration) CurrentState = State::Finish;
      break;
    // Nothing moves here; the coin rests until it is freed or spawned again.
    case State::Finish:
      break;
  }
}

void FlyingCoin::Free() {
  _tweenAlpha.Kill();
  Owner().SetActive(false);
  IsFree = true;
}

}  // namespace Korvane::UI
