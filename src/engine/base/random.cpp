/*
 * Runs a PCG32 generator and derives floats, ints, points and rotations from NextUInt, so an added
 * or dropped draw shifts the results that follow.
 */
#include "engine/base/random.h"

#include <cmath>

namespace engine {

void Random::Seed(uint64_t seed) {
  _state = 0;
  // The increment must be odd for the state to run through its full period.
  _inc = (seed << 1u) | 1u;
  NextUInt();
  _state += 0x853c49e6748fea9bULL ^ seed;
  NextUInt();
}

uint32_t Random::NextUInt() {
  uint64_t old = _state;
  _state = old * 6364136223846793005ULL + _inc;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float Random::Value() {
  // 24 bits mapped onto [0, 1] with both ends reachable.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  // Returns without drawing, so the sequence does not advance.
  if (max <= min) return min;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Draws at or above a multiple of span are rejected, so the modulo stays unbiased: span 10 gives
  // limit 4294967290.
  uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t r;
  do {
    r = NextUInt();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 v(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (SqrMagnitude(v) <= 1.0f) return v;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (v.x * v.x + v.y * v.y <= 1.0f) return v;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    Vector3 v = InsideUnitSphere();
    float m = Magnitude(v);
    // Very short vectors are redrawn, since dividing by a length near zero would lose the
    // direction.
    if (m > 1e-3f) return v / m;
  }
}

Quaternion Random::RotationUniform() {
  return Euler(Range(0.f, 360.f), Range(0.f, 360.f), Range(0.f, 360.f));
}

}  // namespace engine
