#pragma once
// A particle system: sparks, muzzle flashes, smoke and fire. It emits particles over its duration
// (at a rate and in bursts) from a shape around its object, moves them under gravity, drag and a
// constant wind, and fades and grows them over their lifetime; the drawing shows them as soft
// round sprites facing the camera, blended or glowing. Play, Stop and Clear reach the systems of
// the children too unless told otherwise. A system that does not loop stops emitting after its
// duration and stops playing once its last particle has died.

#include <cstdint>
#include <vector>

#include "engine/base/gradient.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

class ParticleModule;
class Material;

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// A burst: `count` particles at `time` seconds into each cycle of the duration.
struct ParticleBurst {
  static void Describe(Fields<ParticleBurst>& f);
  float time = 0;
  int32_t count = 10;
};

class ParticleSystem : public Component {
 public:
  static void Describe(Fields<ParticleSystem>& f);
  ~ParticleSystem() override;

  // Main.
  float duration = 5;  ///< seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0;
  Vector2 startLifetime{2, 2};  ///< seconds, drawn between the two
  Vector2 startSpeed{5, 5};
  Vector2 startSize{1, 1};
  Vector2 startRotation{0, 0};  ///< degrees
  Vector2 rotationSpeed{0, 0};  ///< degrees per second
  Color startColor = Color::White();
  float gravityModifier = 0;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int32_t maxParticles = 1000;
  // Emission.
  bool emissionEnabled = true;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1;
  float angle = 25;  ///< of the cone, degrees
  Vector3 boxSize{1, 1, 1};
  // Over the lifetime.
  float drag = 0;           ///< share of the speed lost per second
  Vector3 wind{0, 0, 0};    ///< world metres per second added to every particle (smoke rising)
  float sizeStart = 1;      ///< size multiplier at birth
  float sizeEnd = 1;        ///< and at death
  Gradient colorOverLifetime;  ///< over the share of the lifetime lived; none: white
  float fadeIn = 0.1f;      ///< share of the lifetime over which a particle appears
  // Drawing.
  bool additive = false;    ///< glows (fire, sparks) instead of covering (smoke)
  float softness = 0.6f;    ///< 0: hard discs, 1: soft puffs
  float stretch = 0;        ///< streaks along the velocity (sparks): length per metre per second
  Ref<Material> material;   ///< optional tint (its colour)

  struct Particle {
    Vector3 position;  ///< in the system's space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color = Color::White();
  };

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once, playing or not.
  void Emit(int count);
  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _playing && _emitting; }
  bool IsStopped() const { return !_playing && _particles.empty(); }
  /// Playing, or particles still alive, here or (with children) below.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  /// Seconds into the current cycle.
  float Time() const { return _time; }
  const std::vector<Particle>& Particles() const { return _particles; }

  /// Moves the system on by `dt` seconds (the particle module calls it each frame).
  void Simulate(float dt);
  /// The colour and size multiplier of a particle at `t` (0 birth, 1 death).
  Color ColorAt(float t) const;
  float SizeAt(float t) const { return Lerp(sizeStart, sizeEnd, Clamp01(t)); }
  /// Where a particle of the system's space is in the world.
  Vector3 ToWorld(const Vector3& p) const;

  /// True while a canvas element draws this system (a system on a canvas): the cameras leave it out.
  bool DrawnOnCanvas() const { return _drawnOnCanvas; }
  void SetDrawnOnCanvas(bool value) { _drawnOnCanvas = value; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ParticleModule;
  void EmitOne();
  std::vector<ParticleSystem*> WithChildren(bool withChildren);

  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  float _time = 0;
  float _delayLeft = 0;
  float _emitCarry = 0;
  int _cycle = 0;
  size_t _nextBurst = 0;
  ParticleModule* _module = nullptr;
  bool _drawnOnCanvas = false;
};

}  // namespace engine
