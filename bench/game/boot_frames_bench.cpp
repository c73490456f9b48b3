// Frames of the real boot scene on the headless host, and one money change of the saved money.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "common/persistence/int_variable.h"
#include "core/app/boot.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/storage/prefs.h"
#include "game_types.h"
#include "temp_save.h"

namespace {

using vantor::bench::TempSave;

// The engine is built on a reference to the host, so the host is declared first: members are
// destroyed in reverse order, and the engine is gone before the host it runs on.
struct Game {
  explicit Game(const std::filesystem::path& save) {
    RegisterGameTypes();
    engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Error);
    engine::EngineOptions o;
    o.contentDir = VANTOR_CONTENT_DIR;
    o.saveDir = save;
    engine = std::make_unique<engine::Engine>(host, o);
    Korvane::BootGame(*engine);
  }
  engine::HeadlessHost host;
  std::unique_ptr<engine::Engine> engine;
};

void BM_BootSceneFrames(benchmark::State& state) {
  auto save = TempSave();
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration boots anew on the same save folder, so a later boot finds whatever an earlier
    // one left there. Only the 600 steps are timed.
    Game game(save);
    state.ResumeTiming();
    for (int i = 0; i < 600; ++i) game.engine->Step();
    state.PauseTiming();
    // The engine is torn down here, while timing is paused; left to the end of the loop body, its
    // destruction would count as frame time.
    game.engine.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(save);
  state.SetLabel("600 frames");
}
BENCHMARK(BM_BootSceneFrames)->Unit(benchmark::kMillisecond);

void BM_MoneyChange(benchmark::State& state) {
  auto save = TempSave();
  {
    // The inner scope closes the engine before its save folder is deleted.
    Game game(save);
    auto money = game.engine->GetContent().Asset<IntVariable>("Money");
    for (auto _ : state) money->SetValue(money->Value() + 1);  // raises the event, writes and flushes
  }
  std::filesystem::remove_all(save);
}
BENCHMARK(BM_MoneyChange)->Unit(benchmark::kMicrosecond);

void BM_MoneyCachedRead(benchmark::State& state) {
  auto save = TempSave();
  {
    Game game(save);
    auto money = game.engine->GetContent().Asset<IntVariable>("Money");
    money->SetValue(42);
    // This reads the stored text by its key, past the IntVariable; the SetValue before the loop
    // gives the key a value.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetString("Money_value"));
  }
  std::filesystem::remove_all(save);
}
BENCHMARK(BM_MoneyCachedRead)->Unit(benchmark::kNanosecond);

}  // namespace
