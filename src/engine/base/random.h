#pragma once
// The run's one random source (PCG32), seeded from the command line or the test, so that the same
// seed and touches give the same run on any machine.

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  uint32_t NextUInt();
  /// Uniform in [0, 1], both ends included.
  float Value();
  /// Uniform in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform in [min, max): the upper end is excluded; returns min when max <= min.
  int Range(int min, int max);
  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();
  Vector3 OnUnitSphere();
  Quaternion RotationUniform();

 private:
  uint64_t _state = 0;
  uint64_t _inc = 0;
};

}  // namespace engine
