#pragma once
// A pooled burst of canvas coins for a destroyed enemy: the coins scatter round the burst's place,
// hover (shaking, when asked), then fly one after another to a target such as the money counter,
// each arrival calling back. When the last coin of the burst has arrived the burst goes back to its
// pool. Its tweens follow game time.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

class PoolObject;

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Vantor {

class EnemyCoin : public engine::Component {
 public:
  static void Describe(engine::Fields<EnemyCoin>& f);

  /// How the last coins shake while they wait to fly.
  static constexpr float kShakeStrength = 4;
  static constexpr int kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90;

  engine::Ref<PoolObject> poolObject;
  /// Coins made in advance: the most a burst can have.
  int32_t coinsCount = 20;
  /// The coin that the pool copies; hidden itself.
  engine::Ref<engine::Image> coinIcon;
  /// Units from the burst's centre to where the coins scatter.
  float explodeRadius = 80;
  float coinsScaleStart = 0.5f;
  float coinsScaleEnd = 0.2f;
  float explodeTweenDuration = 0.5f;
  engine::Ease explodeTweenEase = engine::Ease::InSine;
  /// Seconds the coins wait after the scatter before they fly.
  float moveTweenDelay = 0.5f;
  float moveTweenDuration = 1;
  engine::Ease moveTweenEase = engine::Ease::InSine;
  /// Seconds between two coins' flights.
  float betweenCoinsInterval = 0.06f;

  /// `spawnCoinsCount` of 0 or more than coinsCount means coinsCount coins; `callback` runs once
  /// per coin that arrives.
  void Init(engine::Transform& target, std::function<void()> callback, int spawnCoinsCount);
  /// Scatters and flies the coins, after `startDelay` seconds.
  void Claim(float startDelay, bool needShake);

  /// A random point on the circle of `radius` round the origin (the origin for a degenerate draw).
  static engine::Vector2 RandomPointOnCircleEdge(float radius);

  int CoinsToFly() const { return _coinsCount; }
  int CoinsCollected() const { return _coinsCollected; }
  const std::vector<engine::Ref<engine::Image>>& Coins() const { return _coins; }

 protected:
  void OnCreate() override;

 private:
  void Fly(engine::Image& coin, float delay, bool needShake);
  void Arrived(engine::Image& coin);

  std::vector<engine::Ref<engine::Image>> _coins;
  engine::Ref<engine::Transform> _coinTarget;
  std::function<void()> _coinTargetReached;
  int _coinsCollected = 0;
  int _coinsCount = 0;
};

}  // namespace Vantor
