#pragma once
// A bonus pickup that a killed enemy dropped in the air: the player collects it by shooting it down
// (it takes hits like a target). It arrives untouchable for a second, then floats for its life
// time and shrinks away unless it is shot first. Shot down, it hands its bonus to the player's
// aircraft, floats a hint up from where it was, and goes a second later. Each pickup counts once.

#include <cstdint>
#include <memory>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "gameplay/aircraft/i_can_damage.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace Korvane {
class FlyingLabelsController;
}

namespace Vantor {

class BattleMaster;
class BonusData;
class FeedbackController;

class Bonus : public engine::Component, public ICanDamage {
 public:
  static void Describe(engine::Fields<Bonus>& f);

  /// Seconds from Init until it can be shot.
  static constexpr float kArriveSeconds = 1;
  /// Seconds from collection until the pickup goes.
  static constexpr float kCollectedSeconds = 1;
  static constexpr float kShrinkSeconds = 0.3f;
  static constexpr const char* kHintKind = "Hint";

  enum class State { Arriving, Live, Collected, Vanishing };

  /// The visible pickup.
  engine::Ref<engine::SceneObject> model;

  void Init(engine::Ref<BonusData> bonusData);
  /// Counts only while the pickup is live.
  void Damage(int32_t value, engine::Vector3 position) override;
  void CollectBonus();
  void DestroyBonus();
  /// The life time of a live pickup; it ends early once the pickup is no longer live.
  engine::Task<> DestroyAfterDelay();
  engine::Ref<engine::Transform> transform() const override;
  bool isDestroyed() const override { return false; }

  State GetState() const { return _state; }
  int32_t Health() const { return _health; }

 protected:
  void OnCreate() override;

 private:
  engine::Task<> InitAsync();

  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<BonusData> _bonusData;
  engine::Ref<engine::BoxCollider> _boxCollider;
  std::weak_ptr<Korvane::FlyingLabelsController> _flyingLabelController;
  int32_t _health = 0;
  State _state = State::Arriving;
};

}  // namespace Vantor
