/*
 * Turns the live particles of the system beside it into one quad each. OnCreate finds that system
 * and claims its drawing for the canvas, OnDestroy gives it back, and Populate reads the particles
 * without changing them, bringing world-space ones into the element's local space first.
 */
#include "engine/ui/ui_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/sprite_library.h"

namespace engine {

void UiParticles::Describe(Fields<UiParticles>& f) { f.Edit("sprite", &UiParticles::sprite); }

UiParticles::UiParticles() { raycastTarget = false; }

void UiParticles::OnCreate() {
  _system = GetComponent<ParticleSystem>();
  if (!_system) {
    Log::Error("UiParticles `" + Owner().Path() + "` has no ParticleSystem on its object to draw; add one beside it",
               this);
    // Without a system the component stays harmlessly idle, since Populate and OnDestroy both test
    // for it.
    return;
  }
  _system->SetDrawnOnCanvas(true);
}

void UiParticles::OnDestroy() {
  if (_system) _system->SetDrawnOnCanvas(false);
}

void UiParticles::Populate(UiMesh& mesh, const UiDrawContext& context) const {
  if (!_system || _system->ParticleCount() == 0) return;
  const ParticleSystem& ps = *_system;
  const bool world = ps.simulationSpace == ParticleSpace::World;
  // Particles of a world-space system are where they were emitted on the screen; bring them here.
  const Matrix4 toLocal = world ? GetTransform().WorldToLocalMatrix() : Matrix4(1.0f);

  // One picture for the whole system, sharp at its largest particle, so that particles of many
  // sizes share one rasterisation.
  float largest = std::max(ps.startSize.x, ps.startSize.y) * std::max({ps.sizeStart, ps.sizeEnd, 0.0f});
  // World sizes become local units through the length of the transformed x axis; the floor keeps
  // the size above zero under extreme scales.
  if (world) largest *= std::max(Magnitude(Vector3(toLocal * Vector4(1, 0, 0, 0))), 1e-4f);
  UiSource source;
  source.kind = UiSource::Kind::Sprite;
  source.sprite = sprite;
  // The cap of 128 pixels bounds the raster however large the particles grow.
  source.pixels = std::min(SpriteLibrary::RasterHeight(largest * context.pixelsPerUnit), 128);
  // With no sprite path the quads fall back to a flat colour.
  if (sprite.empty()) source = UiSource{};

  for (const ParticleSystem::Particle& p : ps.Particles()) {
    // A particle without a lifetime counts as at its end, which also avoids dividing by zero.
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    Color c = p.color * ps.ColorAt(t) * color;
    float half = 0.5f * p.size * ps.SizeAt(t);
    Vector3 centre3 = p.position;
    Vector3 velocity3 = p.velocity;
    if (world) {
      centre3 = Vector3(toLocal * Vector4(p.position, 1.0f));
      // The zero w leaves the translation out, as a velocity is a direction and not a point.
      velocity3 = Vector3(toLocal * Vector4(p.velocity, 0.0f));
      half *= Magnitude(Vector3(toLocal * Vector4(1, 0, 0, 0)));
    }
    if (c.a <= 0.002f || half <= 0) continue;
    Vector2 centre(centre3.x, centre3.y), velocity(velocity3.x, velocity3.y);
    Vector2 a, b;  // half extents: a along the streak or the turn, b across it
    float speed = glm::length(velocity);
    if (ps.stretch > 0 && speed > 1e-4f) {
      Vector2 dir = velocity / speed;
      // Speed lengthens the streak at both ends: half 5, stretch 0.1 and speed 200 give 5 + 10 =
      // 15 along the flight, while the width stays at 5 each side. The speed test above keeps the
      // division sound.
      a = dir * (half + 0.5f * ps.stretch * speed);
      b = Vector2(-dir.y, dir.x) * half;
    } else {
      float cr = std::cos(p.rotation * kDeg2Rad), sr = std::sin(p.rotation * kDeg2Rad);
      a = Vector2(cr, sr) * half;
      b = Vector2(-sr, cr) * half;
    }
    UiQuad q;
    q.v[0] = {centre - a - b, {0, 0}, c};
    q.v[1] = {centre + a - b, {1, 0}, c};
    q.v[2] = {centre + a + b, {1, 1}, c};
    q.v[3] = {centre - a + b, {0, 1}, c};
    q.source = source;
    q.additive = ps.additive;
    mesh.quads.push_back(std::move(q));
  }
}

}  // namespace engine
