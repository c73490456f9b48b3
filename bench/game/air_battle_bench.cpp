// One whole air-battle level flown by the ace on the headless host, from the boot to its result,
// as fast as the machine runs it: the figure is virtual seconds of play per wall-clock second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "ace_pilot.h"
#include "core/app/boot.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game_types.h"
#include "gameplay/flow/game_manager.h"
#include "temp_save.h"

namespace {

void BM_AirBattleLevelWithTheAce(benchmark::State& state) {
  RegisterGameTypes();
  engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Error);
  double virtualSeconds = 0, wallSeconds = 0;
  int results = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto save = vantor::bench::TempSave();
    {
      engine::HeadlessHost host;
      engine::EngineOptions o;
      o.contentDir = VANTOR_CONTENT_DIR;
      o.saveDir = save;
      engine::Engine engine(host, o);
      Korvane::BootGame(engine);
      vantor::playtest::AcePilot ace(engine, true);
      bool done = false;
      engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
      hub->EventLevelComplete.Add([&](bool) { done = true; });
      state.ResumeTiming();
      auto t0 = std::chrono::steady_clock::now();
      // Level 1 on a fresh save is an air battle; 10 virtual minutes bound a stuck run.
      for (int frame = 0; !done && frame < 60 * 600; ++frame) {
        ace.Act();
        engine.Step();
      }
      wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      virtualSeconds += host.RealSeconds();
      results += done;
      state.PauseTiming();
    }
    std::filesystem::remove_all(save);
    state.ResumeTiming();
  }
  state.counters["virtual_s_per_wall_s"] = virtualSeconds / wallSeconds;
  state.counters["results"] = results;
  state.SetLabel("boot, menu and level 1 to its result");
}
BENCHMARK(BM_AirBattleLevelWithTheAce)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
