#pragma once
// What happens when a ground target is destroyed: it counts towards medals when its data says so,
// stops catching bullets, bursts into its explosions and smokes (some of them by chance), hides its
// attack mark, pays its reward and plays its feedback, then breaks up in one of three ways: the
// model gives way to loose pieces that the blast throws (Shatters), the model keels over and sinks
// and the target goes with it (HideInWater), or the model's own parts are blown apart (SimpleExplode).

#include <cstdint>
#include <vector>

#include "common/util/tween_settings.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Korvane {
class Game;
}

namespace Lumo::Audio {
class SoundManager;
}

namespace engine {
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Vantor {

class BattleMaster;
class FeedbackController;
class GameManager;
class GroundTargetMaster;

enum class DestroyTypeEnum : int32_t { Shatters = 0, HideInWater = 1, SimpleExplode = 2 };

class GroundTargetDestroy : public engine::Component {
 public:
  static void Describe(engine::Fields<GroundTargetDestroy>& f);

  DestroyTypeEnum destroyType = DestroyTypeEnum::Shatters;
  engine::Ref<engine::Transform> model;
  /// Holds the broken pieces, each with its rigid body (Shatters).
  engine::Ref<engine::Transform> shatters;
  /// HideInWater: the model's local height at the end (floatValue), duration and ease.
  TweenSettings hideTween;
  engine::Vector2 hideRotationRangeX{0, 0};  ///< degrees
  engine::Vector2 hideRotationRangeZ{0, 0};  ///< degrees
  engine::Ref<engine::ParticleSystem> mainExplosion;
  std::vector<engine::Ref<engine::ParticleSystem>> explosions;
  std::vector<engine::Ref<engine::ParticleSystem>> smokes;
  /// Percent: each explosion shows when a draw from 0 to 100 (both included) is below it.
  int32_t explosionChance = 50;
  int32_t smokeChance = 60;

  void Destroy(engine::Vector3 explosionPoint, float radius);

  /// The bodies that the style throws (the pieces', or the model's parts').
  const std::vector<engine::Ref<engine::Rigidbody>>& Bodies() const { return _bodies; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Shatter(engine::Vector3 explosionPoint, float radius, float force);
  void HideInWater();
  void SimpleExplode(engine::Vector3 explosionPoint, float radius, float force);

  engine::Ref<FeedbackController> _feedbackController;
  engine::Ref<Lumo::Audio::SoundManager> _soundManager;
  engine::Ref<GameManager> _gameManager;
  engine::Ref<BattleMaster> _battleMaster;
  engine::Ref<Korvane::Game> _game;
  engine::Ref<GroundTargetMaster> _master;
  std::vector<engine::Ref<engine::Rigidbody>> _bodies;
};

}  // namespace Vantor
