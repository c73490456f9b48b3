/*
 * Sums trains of sine waves over the x, z plane into the height, slope and normal of moving water.
 * The static functions take the waves as an argument and work relative to the mean level; the
 * member functions pass in the component's own list, and HeightAt adds the object's height. Height
 * and slope both go through Shape, so a wave skipped in one is skipped in the other and the two
 * stay consistent.
 */
#include "engine/water/water_surface.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

namespace {

/// The unit direction and wave number of a wave, or false for one that cannot move water.
bool Shape(const WaterWave& w, Vector2& direction, float& k) {
  float length = std::sqrt(w.direction.x * w.direction.x + w.direction.y * w.direction.y);
  // Written as negated comparisons so that NaN, which fails every comparison, is turned away as
  // well.
  if (!(w.wavelength > 0) || !(length > 1e-6f)) return false;
  direction = w.direction / length;
  // Radians per metre: a wavelength of 20 gives about 0.314, so the sine repeats after 20 metres.
  k = 2 * kPi / w.wavelength;
  return true;
}

}  // namespace

void WaterWave::Describe(Fields<WaterWave>& f) {
  f.Edit("amplitude", &WaterWave::amplitude)
      .Edit("wavelength", &WaterWave::wavelength)
      .Edit("speed", &WaterWave::speed)
      .Edit("direction", &WaterWave::direction);
}

std::string WaterWave::ContentProblem() const {
  if (!(wavelength > 0))
    return fmt::format("`wavelength` is the metres from crest to crest, above 0; got {}", wavelength);
  // Tests the squared length, so 1e-12 here matches the 1e-6 limit on the length in Shape.
  if (!(direction.x * direction.x + direction.y * direction.y > 1e-12f))
    return "`direction` is where the crests run, as [x, z]; [0, 0] points nowhere";
  return {};
}

void WaterSurface::Describe(Fields<WaterSurface>& f) { f.Edit("waves", &WaterSurface::waves); }

float WaterSurface::WaveHeight(std::span<const WaterWave> waves, float x, float z, float time) {
  float h = 0;
  for (const WaterWave& w : waves) {
    Vector2 d;
    float k;
    if (!Shape(w, d, k)) continue;
    // Subtracting speed * time moves the crests towards +d. At speed 2 and wavelength 20 the same
    // phase returns to a fixed point every 10 seconds.
    h += w.amplitude * std::sin(k * (d.x * x + d.y * z - w.speed * time));
  }
  return h;
}

Vector2 WaterSurface::WaveSlope(std::span<const WaterWave> waves, float x, float z, float time) {
  Vector2 slope{0, 0};
  for (const WaterWave& w : waves) {
    Vector2 d;
    float k;
    if (!Shape(w, d, k)) continue;
    // The derivative of the WaveHeight term: the chain rule brings out k, and d splits it over x
    // and z. A change to the phase there has to be made here too.
    float c = w.amplitude * k * std::cos(k * (d.x * x + d.y * z - w.speed * time));
    slope += d * c;
  }
  return slope;
}

float WaterSurface::Level() const { return GetTransform().Position().y; }

float WaterSurface::HeightAt(float x, float z, float time) const { return Level() + WaveHeight(waves, x, z, time); }

Vector2 WaterSurface::SlopeAt(float x, float z, float time) const { return WaveSlope(waves, x, z, time); }

Vector3 WaterSurface::NormalAt(float x, float z, float time) const {
  Vector2 s = SlopeAt(x, z, time);
  // The upward part of 1 keeps the vector from ever having zero length, so flat water gives (0, 1,
  // 0).
  return glm::normalize(Vector3(-s.x, 1, -s.y));
}

}  // namespace engine
