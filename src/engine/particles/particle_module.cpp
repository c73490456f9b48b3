/*
 * Runs the registered particle systems after the late updates, with the frame's delta time. The
 * list and a system's _module pointer change together, and that pointer is how a system is known
 * to belong here; the module does not own the systems.
 */
#include "engine/particles/particle_module.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"

namespace engine {

ParticleModule& ParticleModule::Of(Engine& engine) {
  if (auto* m = engine.Module<ParticleModule>()) return *m;
  auto& m = engine.AddModule<ParticleModule>();
  // Seeded once, when the module is made: an engine seed of 1 gives 7936.
  m._random.Seed(engine.Options().seed * 7919u + 17u);
  return m;
}

ParticleModule::ParticleModule() = default;

ParticleModule::~ParticleModule() {
  // Systems may outlive the module, so their pointers back to it are cleared.
  for (ParticleSystem* s : _systems) s->_module = nullptr;
}

void ParticleModule::Add(ParticleSystem* s) {
  if (s->_module == this) return;
  s->_module = this;
  _systems.push_back(s);
}

void ParticleModule::Remove(ParticleSystem* s) {
  if (s->_module != this) return;
  s->_module = nullptr;
  auto it = std::find(_systems.begin(), _systems.end(), s);
  if (it != _systems.end()) _systems.erase(it);
}

void ParticleModule::AfterLateUpdate() {
  float dt = Time::DeltaTime();
  // A system may stop or clear its children while it runs: walk a copy.
  std::vector<ParticleSystem*> now = _systems;
  // The check skips a system removed earlier in this walk; one added during it is not in the copy
  // and waits for the next call.
  for (ParticleSystem* s : now)
    if (s->_module == this) s->Simulate(dt);
}

}  // namespace engine
