/*
 * Times a particle effect and returns it to the pool. OnCreate derives the duration and whether
 * the effect ends by itself, each enable starts the wait, and the reset deactivates the object
 * before queueing it.
 */
#include "common/pool/effect_pool_object.h"

#include <algorithm>

#include "common/pool/async_pooler.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

void EffectPoolObject::Describe(engine::Fields<EffectPoolObject>& f) { f.Inject(&EffectPoolObject::_asyncPooler); }

void EffectPoolObject::OnCreate() {
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _particles = GetComponentsInChildren<engine::ParticleSystem>();
  _duration = 0;
  // The longest system decides: durations of 0.5, 2 and 1.2 give 2 seconds.
  for (const auto& p : _particles) _duration = std::max(_duration, p->duration);
  if (_particles.empty()) {
    // Nothing would ever end it: it stays out until its user resets it.
    engine::Log::Warning("EffectPoolObject on `" + Owner().Path() +
                         "` has no active particle system: it does not return to the pool by itself");
    _autoDestroy = false;
    return;
  }
  // Only the first system found is asked; looping in a later one does not stop the automatic
  // return.
  _autoDestroy = !_particles.front()->looping;
}

void EffectPoolObject::OnEnable() {
  if (_autoDestroy) StartRoutine(ReturnAfterDuration());
}

engine::Task<> EffectPoolObject::ReturnAfterDuration() {
  co_await engine::Seconds(_duration);
  OnObjectReset();
}

void EffectPoolObject::OnPrewarmAndReset() {
  // False leaves child systems alone, as they are in this list themselves.
  for (const auto& particle : _particles)
    if (particle) particle->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
  BasePoolObject::OnPrewarmAndReset();
}

void EffectPoolObject::OnObjectReset() {
  BasePoolObject::OnObjectReset();
  if (_asyncPooler) _asyncPooler->ReturnToThePool(*this);
}
