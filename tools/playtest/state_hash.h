#pragma once
// Folds the placement of every active object, frame after frame, into one 64-bit value: two runs
// with the same seed and touches must end with the same hash.

#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace vantor::playtest {

class StateHash {
 public:
  /// Starts from the run's seed, so that two seeds never share a hash by accident.
  explicit StateHash(uint64_t seed) { Mix(&seed, sizeof seed); }

  /// Folds in this frame's world positions and rotations of all active objects, in scene order.
  void Fold(engine::Engine& engine);
  uint64_t Value() const { return _hash; }
  /// Sixteen lower-case hexadecimal digits.
  std::string Hex() const;

 private:
  void Mix(const void* data, size_t size);
  uint64_t _hash = 14695981039346656037ULL;
};

}  // namespace vantor::playtest
