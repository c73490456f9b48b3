#pragma once
// The chain explosion of a ground target that blows up its neighbours: when the target is destroyed,
// every other ground target within `explodeRadius` goes up a moment later (0.2 to 0.5 s of game
// time each), unless something destroyed it first. Chains run on from target to target; each
// target is destroyed once and pays once.

#include "engine/async/task.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Vantor {

class GroundTargetMaster;

class GroundTargetExplode : public engine::Component {
 public:
  static void Describe(engine::Fields<GroundTargetExplode>& f);
  /// The physics layer mask of the targets that a blast reaches (Enemy).
  static constexpr int32_t kTargetLayerMask = 512;

  float explodeRadius = 0;

  void Explode(engine::Vector3 explosionPoint, float radius);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Owned by the target it destroys, so that it ends with that target.
  static engine::Task<> DestroyAfterDelay(engine::Ref<GroundTargetMaster> target, float delay,
                                          engine::Vector3 explosionPoint, float radius);

  engine::Ref<GroundTargetMaster> _master;
};

}  // namespace Vantor
