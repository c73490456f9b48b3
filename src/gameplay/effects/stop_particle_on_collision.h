#pragma once
// Stops the particle systems of its object (a falling part's smoke, a shell's trail) a moment
// after the object first hits something on the masked layers, so the smoke thins out where it
// landed. Later collisions do nothing.

#include <cstdint>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Vantor {

class StopParticleOnCollision : public engine::Component {
 public:
  static void Describe(engine::Fields<StopParticleOnCollision>& f) {
    f.Edit("collisionMask", &StopParticleOnCollision::collisionMask)
        .Edit("stopDelay", &StopParticleOnCollision::stopDelay);
  }

  int32_t collisionMask = 0;
  /// Seconds of game time from the first collision to the stop.
  float stopDelay = 0.4f;

  bool IsActivated() const { return _isActivated; }

 protected:
  void OnCreate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Task<> StopAfterDelay();

  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  bool _isActivated = false;
};

}  // namespace Vantor
