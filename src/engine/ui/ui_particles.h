#pragma once
// Draws the particle system on its own object as part of a canvas: sparks round a button, a glow
// over a reward. Each live particle is one soft sprite in the object's units (canvas units below a
// screen-overlay canvas), turned by its rotation or streaked along its flight, in the hierarchy's
// drawing order like any other graphic, so that it lies over what comes before it and under what
// comes after. A system drawn this way is left out of the cameras' drawing. Its particles move in
// the particle module's time, that is game time: they stand still while the game is paused. It
// catches no touches.

#include <string>

#include "engine/base/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

class ParticleSystem;

class UiParticles : public Graphic {
 public:
  static void Describe(Fields<UiParticles>& f);
  UiParticles();

  /// Path under content/sprites of every particle's picture, white so that the particles' colours show.
  std::string sprite = "ui/particle_soft";

  /// The system drawn: the one on this object.
  Ref<ParticleSystem> System() const { return _system; }

  void Populate(UiMesh& mesh, const UiDrawContext& context) const override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<ParticleSystem> _system;
};

}  // namespace engine
