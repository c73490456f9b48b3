/*
 * Gathers the particle systems once at creation, then lets the first accepted collision start a
 * single delayed stop.
 */
#include "gameplay/effects/stop_particle_on_collision.h"

#include "common/util/common_extensions.h"
#include "engine/async/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"

namespace Vantor {

void StopParticleOnCollision::OnCreate() { _particles = GetComponentsInChildren<engine::ParticleSystem>(true); }

void StopParticleOnCollision::OnCollisionEnter(const engine::Collision& collision) {
  if (_isActivated || !ObjectLayerExtensions::IsInLayerMask(collision.GameObject(), collisionMask)) return;
  // Set before the routine starts, so contacts during the delay cannot start another one.
  _isActivated = true;
  StartRoutine(StopAfterDelay());
}

engine::Task<> StopParticleOnCollision::StopAfterDelay() {
  co_await engine::Seconds(stopDelay);
  // A system may have been destroyed during the wait, so each reference is tested.
  for (const auto& particle : _particles)
    if (particle) particle->Stop(false);
}

}  // namespace Vantor
