#pragma once
// Moves every enabled particle system on once a frame, after the late update, in scaled game time
// (so effects freeze with the game's pause), and keeps the randomness of particles apart from the
// game's own random source. The render module draws what it holds.

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace engine {

class ParticleSystem;

class ParticleModule : public EngineModule {
 public:
  static ParticleModule& Of(Engine& engine);
  ParticleModule();
  ~ParticleModule() override;

  const std::vector<ParticleSystem*>& Systems() const { return _systems; }
  Random& GetRandom() { return _random; }

  void Add(ParticleSystem* s);
  void Remove(ParticleSystem* s);
  void AfterLateUpdate() override;

 private:
  std::vector<ParticleSystem*> _systems;
  Random _random;
};

}  // namespace engine
