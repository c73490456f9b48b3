// One whole bombing run flown by the ace on the headless host, from the boot to its result, as
// fast as the machine runs it: the figure is virtual seconds of play per wall-clock second.

#include "ace_level_run.h"

namespace {

void BM_BombingRunWithTheAce(benchmark::State& state) {
  // Level 3 is the first bombing run.
  vantor::bench::RunLevelWithTheAce(state, 3, "boot, menu and level 3 to its result");
}
BENCHMARK(BM_BombingRunWithTheAce)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
