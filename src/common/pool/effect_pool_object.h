#pragma once
// A pooled particle effect (hit sparks, explosions, splashes) that ends by itself: each time it is
// enabled, it resets and goes back to the pool once the longest of its particle systems' durations
// has passed in game time, unless its first particle system loops. Make each system's duration
// cover its particles' lifetime: the reset clears what is still flying.

#include <vector>

#include "common/pool/base_pool_object.h"
#include "engine/base/ref.h"

class AsyncPooler;

namespace engine {
class ParticleSystem;
}

class EffectPoolObject : public BasePoolObject {
 public:
  static void Describe(engine::Fields<EffectPoolObject>& f);

  /// The active particle systems of the object and its children, found at creation.
  const std::vector<engine::Ref<engine::ParticleSystem>>& Particles() const { return _particles; }
  /// Seconds of game time from an enable to the reset.
  float Duration() const { return _duration; }
  bool AutoDestroy() const { return _autoDestroy; }

  void OnObjectReset() override;
  /// Also keeps the particle systems from emitting during the hidden frame: particles do not
  /// shrink with their object and would flash in front of the camera.
  void OnPrewarmAndReset() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  engine::Task<> ReturnAfterDuration();

  engine::Ref<AsyncPooler> _asyncPooler;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  float _duration = 0;
  bool _autoDestroy = false;
};
