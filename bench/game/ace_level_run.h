#pragma once
// One whole level flown by the ace on the headless host, from the boot to its result, as fast as
// the machine runs it; the benchmarks of the level kinds report virtual seconds of play per
// wall-clock second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "ace_pilot.h"
#include "common/persistence/save_box.h"
#include "core/app/boot.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game_types.h"
#include "gameplay/flow/game_manager.h"
#include "temp_save.h"

namespace vantor::bench {

/// Boots a fresh game with the displayed level `displayLevel` and lets the ace play it to its
/// result in every iteration; 10 virtual minutes bound a stuck run.
inline void RunLevelWithTheAce(benchmark::State& state, int displayLevel, const std::string& label) {
  RegisterGameTypes();
  engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Error);
  double virtualSeconds = 0, wallSeconds = 0;
  int results = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto save = TempSave();
    {
      engine::HeadlessHost host;
      engine::EngineOptions o;
      o.contentDir = VANTOR_CONTENT_DIR;
      o.saveDir = save;
      engine::Engine engine(host, o);
      if (displayLevel > 1) {
        Korvane::SaveBox record = Korvane::SaveBoxLoader::Load();
        record.displayLevelIndex = displayLevel;
        Korvane::SaveBoxLoader::Write(record);
      }
      Korvane::BootGame(engine);
      vantor::playtest::AcePilot ace(engine, true);
      bool done = false;
      engine::Ref<Vantor::GameManager> hub = Vantor::GameManager::Instance();
      hub->EventLevelComplete.Add([&](bool) { done = true; });
      state.ResumeTiming();
      auto t0 = std::chrono::steady_clock::now();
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
  state.SetLabel(label);
}

}  // namespace vantor::bench
