// What a saved change, a read and opening the store cost: a change is one SetString of a 64-bit
// number's text and a Flush (one SQLite transaction in WAL mode); a read is answered from memory;
// an open checks the whole file and reads every value, on a store the size of a player's (about 40
// keys) and on a far larger one.

#include "engine/storage/preference_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/base/number_text.h"

namespace {

/// A fresh folder for one benchmark, removed afterwards.
struct BenchDir {
  BenchDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

void BM_PreferenceChangeAndFlush(benchmark::State& state) {
  BenchDir dir;
  engine::PreferenceStore store(dir.path);
  for (int i = 0; i < 20; ++i) store.SetInt("key" + std::to_string(i), i);
  store.Flush();
  int64_t money = 1'000'000'000'000;
  for (auto _ : state) {
    store.SetString("Money_value", engine::NumberText::Format(++money));
    benchmark::DoNotOptimize(store.Flush());
  }
}
BENCHMARK(BM_PreferenceChangeAndFlush)->Unit(benchmark::kMicrosecond);

void BM_PreferenceCachedRead(benchmark::State& state) {
  BenchDir dir;
  engine::PreferenceStore store(dir.path);
  for (int i = 0; i < 20; ++i) store.SetInt("key" + std::to_string(i), i);
  store.SetInt("displayLevelIndex", 7);
  store.Flush();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("displayLevelIndex", 1));
}
BENCHMARK(BM_PreferenceCachedRead);

void BM_PreferenceStoreOpen(benchmark::State& state) {
  BenchDir dir;
  {
    // What a player's store holds: the record's flags and counters, saved asset fields (money as
    // text, upgrade lists), the sound settings as Base64 text, the timer list and check values.
    engine::PreferenceStore store(dir.path);
    const std::string base64(112, 'A');
    for (int64_t i = 0; i < state.range(0); ++i) {
      const std::string n = std::to_string(i);
      switch (i % 4) {
        case 0: store.SetInt("flag" + n, static_cast<int32_t>(i % 2)); break;
        case 1: store.SetString("Asset" + n + "_value", engine::NumberText::Format(1'000'000 + i)); break;
        case 2: store.SetString("Upgrade" + n + "_levels", "3 1 4 1 5 9 2 6"); break;
        default: store.SetString("SoundManager.setting" + n, base64); break;
      }
    }
  }
  for (auto _ : state) {
    engine::PreferenceStore store(dir.path);
    benchmark::DoNotOptimize(store.HasKey("flag0"));
  }
}
BENCHMARK(BM_PreferenceStoreOpen)->Arg(40)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
