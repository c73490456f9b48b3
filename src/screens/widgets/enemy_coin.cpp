/*
 * Runs a burst of coins from a fixed set of copies that is built once and reused. Init has to come
 * before Claim, since it sets the target, the callback and the number of coins. Claim starts the
 * scatter, and each coin then moves on by itself through tween completions: scatter, Fly, Arrived.
 * The coins share one arrival counter, which Claim resets and Arrived compares with the burst's
 * size to decide when to hand the burst back.
 */
#include "screens/widgets/enemy_coin.h"

#include "common/pool/pool_object.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Vantor {

void EnemyCoin::Describe(engine::Fields<EnemyCoin>& f) {
  f.Edit("poolObject", &EnemyCoin::poolObject)
      .Edit("coinsCount", &EnemyCoin::coinsCount)
      .Edit("coinIcon", &EnemyCoin::coinIcon)
      .Edit("explodeRadius", &EnemyCoin::explodeRadius)
      .Edit("coinsScaleStart", &EnemyCoin::coinsScaleStart)
      .Edit("coinsScaleEnd", &EnemyCoin::coinsScaleEnd)
      .Edit("explodeTweenDuration", &EnemyCoin::explodeTweenDuration)
      .Edit("explodeTweenEase", &EnemyCoin::explodeTweenEase)
      .Edit("moveTweenDelay", &EnemyCoin::moveTweenDelay)
      .Edit("moveTweenDuration", &EnemyCoin::moveTweenDuration)
      .Edit("moveTweenEase", &EnemyCoin::moveTweenEase)
      .Edit("betweenCoinsInterval", &EnemyCoin::betweenCoinsInterval);
}

void EnemyCoin::OnCreate() {
  // Without a template no copies are made, and Claim then has nothing to launch.
  if (!coinIcon) return;
  engine::Transform* parent = coinIcon->GetTransform().Parent();
  for (int32_t i = 0; i < coinsCount; ++i) {
    engine::SceneObject& copy = engine::Instantiate(coinIcon->Owner(), parent, false);
    if (auto* rect = engine::RectTransform::Of(copy)) rect->Sync();
    copy.SetActive(false);
    _coins.push_back(copy.GetComponent<engine::Image>());
  }
  // The template is hidden only after the loop; it is not in _coins, so no burst flies it.
  coinIcon->Owner().SetActive(false);
}

void EnemyCoin::Init(engine::Transform& target, std::function<void()> callback, int spawnCoinsCount) {
  // With coinsCount 20, a request for 5 gives 5, while 0 or 30 gives 20.
  _coinsCount = spawnCoinsCount != 0 && spawnCoinsCount <= coinsCount ? spawnCoinsCount : coinsCount;
  _coinTarget = engine::Ref<engine::Transform>(&target);
  _coinTargetReached = std::move(callback);
}

engine::Vector2 EnemyCoin::RandomPointOnCircleEdge(float radius) {
  engine::Vector2 p = engine::Engine::Current().GetRandom().InsideUnitCircle();
  float length = glm::length(p);
  // A draw this close to the centre has no usable direction, and dividing by its length could give
  // NaN. Otherwise (0.3, 0.4) has length 0.5, and radius 80 turns it into (48, 64).
  if (length <= 1e-5f) return {0, 0};
  return p / length * radius;
}

void EnemyCoin::Claim(float startDelay, bool needShake) {
  _coinsCollected = 0;
  int n = std::min<int>(_coinsCount, static_cast<int>(_coins.size()));
  for (int k = 0; k < n; ++k) {
    engine::Ref<engine::Image> coin = _coins[static_cast<size_t>(k)];
    if (!coin) continue;
    // The stagger applies to the flight, not to the scatter: all coins burst out together after
    // startDelay. At 0.06 seconds apart, coin 0 adds no wait and coin 10 adds 0.6.
    float delay = static_cast<float>(k) * betweenCoinsInterval;
    coin->Owner().SetActive(true);
    engine::Vector2 point = RandomPointOnCircleEdge(explodeRadius);
    engine::RectTransform* rect = engine::RectTransform::Of(coin->Owner());
    engine::Transform& t = coin->GetTransform();
    engine::Tweens::Scale(t, coinsScaleStart, explodeTweenDuration).SetEase(explodeTweenEase).SetDelay(startDelay);
    // The completion runs later, when the burst or the coin may be gone, so it holds Refs and
    // checks both instead of keeping bare pointers.
    engine::Ref<EnemyCoin> self(this);
    auto scattered = [self, coin, delay, needShake] {
      if (self && coin) self->Fly(*coin, delay, needShake);
    };
    if (rect) {
      engine::UiTweens::AnchorMove(*rect, point, explodeTweenDuration)
          .SetEase(explodeTweenEase)
          .SetDelay(startDelay)
          .OnComplete(scattered);
    } else {
      engine::Tweens::LocalMove(t, {point.x, point.y, 0}, explodeTweenDuration)
          .SetEase(explodeTweenEase)
          .SetDelay(startDelay)
          .OnComplete(scattered);
    }
  }
}

void EnemyCoin::Fly(engine::Image& coin, float delay, bool needShake) {
  engine::Transform& t = coin.GetTransform();
  // Without the shake the coins leave at once; the tuning itself stays as it is for the next burst.
  float wait = needShake ? moveTweenDelay : 0.0f;
  // The shake lasts exactly as long as the wait before the flight, so it ends as the move begins.
  // Coin 3 with the default tuning shakes for 0.5 + 0.18 = 0.68 seconds.
  if (needShake) engine::Tweens::ShakePosition(t, wait + delay, kShakeStrength, kShakeVibrato, kShakeRandomness);
  // The target is read here, when the coin's scatter ends, so movement between Init and this
  // moment is followed but later movement is not. If the target is gone the coin moves to its own
  // place, which still completes and counts as an arrival.
  engine::Vector3 to = _coinTarget ? _coinTarget->Position() : t.Position();
  engine::Tweens::Scale(t, coinsScaleEnd, moveTweenDuration).SetEase(moveTweenEase).SetDelay(wait + delay);
  engine::Ref<EnemyCoin> self(this);
  engine::Ref<engine::Image> image(&coin);
  engine::Tweens::Move(t, to, moveTweenDuration)
      .SetEase(moveTweenEase)
      .SetDelay(wait + delay)
      .OnComplete([self, image] {
        if (self && image) self->Arrived(*image);
      });
}

void EnemyCoin::Arrived(engine::Image& coin) {
  coin.Owner().SetActive(false);
  // Claim sets neither a starting scale nor a starting position, so the coin must be put back at
  // full size in the centre here, or its next burst would start from the target.
  coin.GetTransform().SetLocalScale(engine::Vector3(1));
  coin.GetTransform().SetLocalPosition(engine::Vector3(0));
  // The callback runs before the count goes up: during the third arrival CoinsCollected() still
  // returns 2.
  if (_coinTargetReached) _coinTargetReached();
  ++_coinsCollected;
  // The burst is over when every coin of it has arrived, however many it had.
  if (_coinsCollected >= _coinsCount && poolObject) poolObject->OnObjectReset();
}

}  // namespace Vantor
