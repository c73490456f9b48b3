// One whole air-battle level flown by the ace on the headless host, from the boot to its result,
// as fast as the machine runs it: the figure is virtual seconds of play per wall-clock second.

#include "ace_level_run.h"

namespace {

void BM_AirBattleLevelWithTheAce(benchmark::State& state) {
  // Level 1 on a fresh save is an air battle.
  vantor::bench::RunLevelWithTheAce(state, 1, "boot, menu and level 1 to its result");
}
BENCHMARK(BM_AirBattleLevelWithTheAce)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
