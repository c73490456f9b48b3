/*
 * Holds the running state of a particle emitter and steps it. Play resets the clock, burst cursor
 * and fractional emission count; Simulate then spends the start delay, emits by rate and bursts
 * through EmitOne, and moves, ages and removes particles. Stopping leaves living particles to
 * finish under later Simulate calls unless they are cleared. Positions stay in the space chosen by
 * simulationSpace, which ToWorld resolves for callers.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/particles/particle_module.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ParticleBurst::Describe(Fields<ParticleBurst>& f) { f.Edit("time", &ParticleBurst::time).Edit("count", &ParticleBurst::count); }

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
  f.Edit("duration", &ParticleSystem::duration)
      .Edit("looping", &ParticleSystem::looping)
      .Edit("playOnAwake", &ParticleSystem::playOnAwake)
      .Edit("startDelay", &ParticleSystem::startDelay)
      .Edit("startLifetime", &ParticleSystem::startLifetime)
      .Edit("startSpeed", &ParticleSystem::startSpeed)
      .Edit("startSize", &ParticleSystem::startSize)
      .Edit("startRotation", &ParticleSystem::startRotation)
      .Edit("rotationSpeed", &ParticleSystem::rotationSpeed)
      .Edit("startColor", &ParticleSystem::startColor)
      .Edit("gravityModifier", &ParticleSystem::gravityModifier)
      .Edit("simulationSpace", &ParticleSystem::simulationSpace)
      .Edit("maxParticles", &ParticleSystem::maxParticles)
      .Edit("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Edit("rateOverTime", &ParticleSystem::rateOverTime)
      .Edit("bursts", &ParticleSystem::bursts)
      .Edit("shape", &ParticleSystem::shape)
      .Edit("radius", &ParticleSystem::radius)
      .Edit("angle", &ParticleSystem::angle)
      .Edit("boxSize", &ParticleSystem::boxSize)
      .Edit("drag", &ParticleSystem::drag)
      .Edit("wind", &ParticleSystem::wind)
      .Edit("sizeStart", &ParticleSystem::sizeStart)
      .Edit("sizeEnd", &ParticleSystem::sizeEnd)
      .Edit("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Edit("fadeIn", &ParticleSystem::fadeIn)
      .Edit("additive", &ParticleSystem::additive)
      .Edit("softness", &ParticleSystem::softness)
      .Edit("stretch", &ParticleSystem::stretch)
      .Edit("material", &ParticleSystem::material);
}

// The module's list holds raw pointers, so a system still registered must leave it before its
// memory goes.
ParticleSystem::~ParticleSystem() {
  if (_module) _module->Remove(this);
}

void ParticleSystem::OnEnable() {
  ParticleModule::Of(Engine::Current()).Add(this);
  // Starts this system alone; a child with playOnAwake starts from its own OnEnable.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // Switched off, its particles vanish with it; switched on again it starts afresh.
  _particles.clear();
  // Play skips a system that is already playing, so without this reset the next OnEnable could not
  // restart it.
  _playing = false;
  _emitting = false;
  if (_module) _module->Remove(this);
}

// This system comes first, then its descendants; the child search can return the system itself,
// which is skipped so that no call acts on it twice.
std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren) {
  std::vector<ParticleSystem*> out{this};
  if (!withChildren) return out;
  for (auto& r : GetComponentsInChildren<ParticleSystem>(true))
    if (r.Get() != this) out.push_back(r.Get());
  return out;
}

// Has no effect on a system already playing. After Stop it restarts the clock from zero but keeps
// the particles still alive.
void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : WithChildren(withChildren)) {
    if (s->_playing) continue;
    s->_playing = true;
    s->_emitting = true;
    s->_time = 0;
    s->_cycle = 0;
    s->_nextBurst = 0;
    s->_emitCarry = 0;
    s->_delayLeft = std::max(0.0f, s->startDelay);
    // Simulate walks the bursts with a single forward cursor, so they must be in ascending time.
    // The sort reorders the public list itself, and bursts edited during play are not sorted again
    // until the next start.
    std::sort(s->bursts.begin(), s->bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* s : WithChildren(withChildren)) {
    s->_playing = false;
    s->_emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->_particles.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : WithChildren(withChildren)) s->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  auto* self = const_cast<ParticleSystem*>(this);
  for (ParticleSystem* s : self->WithChildren(withChildren))
    if (s->_playing || !s->_particles.empty()) return true;
  return false;
}

// Stops adding once maxParticles is reached: with 995 of 1000 alive, Emit(10) adds five and the
// rest are dropped, not queued.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(_particles.size()) >= std::max(0, maxParticles)) return;
  Random& rnd = ParticleModule::Of(Engine::Current()).GetRandom();
  // Local +z is the default direction, which Box keeps; the other shapes replace it.
  Vector3 pos(0), dir(0, 0, 1);
  switch (shape) {
    case ParticleShape::Point:
      dir = rnd.OnUnitSphere();
      break;
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere: {
      dir = rnd.OnUnitSphere();
      // Mirrors the lower half upwards instead of drawing again.
      if (shape == ParticleShape::Hemisphere && dir.z < 0) dir.z = -dir.z;
      pos = dir * (radius * rnd.Value());
      break;
    }
    case ParticleShape::Cone: {
      Vector2 u = rnd.InsideUnitCircle();
      // The same disc point sets both offset and tilt, so particles at the rim lean furthest. At
      // 45 degrees spread is 1, and a rim point (1, 0) gives direction (1, 0, 1) normalised,
      // exactly 45 degrees. The clamp at 89 keeps the tangent finite.
      float spread = std::tan(Clamp(angle, 0.0f, 89.0f) * kDeg2Rad);
      dir = Normalized(Vector3(u.x * spread, u.y * spread, 1));
      pos = Vector3(u.x * radius, u.y * radius, 0);
      break;
    }
    case ParticleShape::Box:
      pos = Vector3(rnd.Range(-0.5f, 0.5f) * boxSize.x, rnd.Range(-0.5f, 0.5f) * boxSize.y,
                    rnd.Range(-0.5f, 0.5f) * boxSize.z);
      break;
  }
  Particle p;
  float speed = rnd.Range(startSpeed.x, startSpeed.y);
  p.position = pos;
  p.velocity = dir * speed;
  if (simulationSpace == ParticleSpace::World) {
    const Matrix4& m = GetTransform().LocalToWorldMatrix();
    p.position = Vector3(m * Vector4(pos, 1.0f));
    // w = 0 leaves out the translation, and normalising removes the object's scale, so the speed
    // stays as drawn.
    p.velocity = Normalized(Vector3(m * Vector4(dir, 0.0f))) * speed;
  }
  p.lifetime = std::max(0.01f, rnd.Range(startLifetime.x, startLifetime.y));
  p.size = rnd.Range(startSize.x, startSize.y);
  p.rotation = rnd.Range(startRotation.x, startRotation.y);
  p.spin = rnd.Range(rotationSpeed.x, rotationSpeed.y);
  p.color = startColor;
  // The tint is fixed at birth; a later change of the material's colour does not reach living
  // particles.
  if (material) p.color = p.color * material->color;
  _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  // A stopped system with living particles goes on, so they can age out.
  if (!_playing && _particles.empty()) return;
  if (_playing && dt > 0) {
    float run = dt;
    if (_delayLeft > 0) {
      float used = std::min(_delayLeft, run);
      _delayLeft -= used;
      // A frame that outlasts the delay spends its remainder on emission: 0.01 s of delay in a
      // 0.016 s frame leaves 0.006 s.
      run -= used;
    }
    if (run > 0 && _emitting) {
      float cycleLength = std::max(duration, 0.01f);
      float before = _time;
      _time += run;
      if (emissionEnabled) {
        // Carries the fraction between frames, so low rates still emit: 10 per second at 0.016 s
        // adds 0.16 a frame, giving one particle on the seventh (1.12) and carrying 0.12.
        _emitCarry += std::max(0.0f, rateOverTime) * run;
        int n = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(n);
        Emit(n);
      }
      // One pass per cycle touched, so a long frame misses no burst. With a 1 s cycle, going from
      // 0.9 by 0.3 first fires bursts up to 1.0, then wraps to 0.2 and fires those up to 0.2.
      for (;;) {
        while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= std::min(_time, cycleLength)) {
          if (emissionEnabled && bursts[_nextBurst].time >= before - 1e-6f) Emit(bursts[_nextBurst].count);
          // Advances even with emission disabled, so bursts passed meanwhile do not fire late when
          // it is enabled again.
          ++_nextBurst;
        }
        if (_time < cycleLength) break;
        if (!looping) {
          _time = cycleLength;
          _emitting = false;
          break;
        }
        _time -= cycleLength;
        before = 0;
        _nextBurst = 0;
        ++_cycle;
      }
    }
  }
  if (dt > 0) {
    Vector3 gravity(0, -9.81f * gravityModifier, 0);
    Vector3 windHere = wind;
    if (simulationSpace == ParticleSpace::Local) {
      // Gravity and wind are world directions: bring them into the system's space.
      Matrix4 inv = GetTransform().WorldToLocalMatrix();
      gravity = Vector3(inv * Vector4(gravity, 0.0f));
      windHere = Vector3(inv * Vector4(wind, 0.0f));
    }
    // Floored at zero because a large drag * dt would otherwise reverse the velocity: drag 10 over
    // 0.2 s gives -1.
    float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : _particles) {
      p.age += dt;
      p.velocity = (p.velocity + gravity * dt) * keep;
      // Wind is added to the movement, not stored in the velocity, so drag does not slow it and it
      // does not build up.
      p.position += (p.velocity + windHere) * dt;
      p.rotation += p.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  }
  // A pending start delay keeps _emitting true, so an empty system that is still waiting does not
  // end here.
  if (_playing && !_emitting && !looping && _particles.empty()) _playing = false;
}

Color ParticleSystem::ColorAt(float t) const {
  t = Clamp01(t);
  Color c = colorOverLifetime.Evaluate(t);
  // Scales the gradient's own alpha: with fadeIn 0.1, t = 0.05 gives half of it, and a newborn
  // particle is fully transparent.
  if (fadeIn > 0 && t < fadeIn) c.a *= t / fadeIn;
  return c;
}

Vector3 ParticleSystem::ToWorld(const Vector3& p) const {
  if (simulationSpace == ParticleSpace::World) return p;
  // Uses the object's current matrix, so living Local particles move along with their object.
  return Vector3(GetTransform().LocalToWorldMatrix() * Vector4(p, 1.0f));
}

}  // namespace engine
