// What a saved change and a read cost: a change is one SetString of a 64-bit number's text and a
// Flush (one SQLite transaction in WAL mode); a read is answered from memory.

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

}  // namespace
