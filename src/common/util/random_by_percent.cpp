#include "common/util/random_by_percent.h"

#include "engine/base/random.h"
#include "engine/scene/engine.h"

namespace {

/// The generator of the weighted choices, one per run, apart from the run's own random source so
/// that a choice does not shift the draws of everything else.
struct RandomByPercentState {
  bool seeded = false;
  engine::Random rnd;
};

engine::Random& Rnd() {
  engine::Engine& e = engine::Engine::Current();
  RandomByPercentState& s = e.Slot<RandomByPercentState>();
  if (!s.seeded) {
    s.seeded = true;
    s.rnd.Seed(e.Options().seed ^ 0x52616e6442795063ULL);
  }
  return s.rnd;
}

/// Uniform in [0, bound) for a positive bound, by rejection over 64-bit draws.
int64_t Below(engine::Random& rnd, int64_t bound) {
  auto span = static_cast<uint64_t>(bound);
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = (static_cast<uint64_t>(rnd.NextUInt()) << 32) | rnd.NextUInt();
  } while (r >= limit);
  return static_cast<int64_t>(r % span);
}

}  // namespace

std::optional<size_t> RandomByPercent::IndexForRoll(std::span<const int32_t> aWeights, int64_t r) {
  int64_t running = 0;
  for (size_t i = 0; i < aWeights.size(); ++i) {
    running += aWeights[i];
    if (running > r) return i;
  }
  return std::nullopt;
}

std::optional<size_t> RandomByPercent::PickIndex(std::span<const int32_t> aWeights) {
  int64_t total = 0;
  for (int32_t w : aWeights) total += w;
  int64_t r = total > 0 ? Below(Rnd(), total) : 0;
  return IndexForRoll(aWeights, r);
}
