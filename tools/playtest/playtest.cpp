// vantor-playtest: the real game on the headless host with a pilot at the controls, run as fast
// as it can, for tests and measurements. The log goes to stderr; stdout carries one JSON object a
// line and ends with a summary. Exit codes: 0 fine, 1 the run went wrong (an error was logged, or
// the pilot went 300 s without a result), 2 bad options or content.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "ace_pilot.h"
#include "common/persistence/save_box.h"
#include "core/app/boot.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/content_locator.h"
#include "engine/debug/debug_console.h"
#include "engine/host/screen_output.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/storage/prefs.h"
#include "gallery.h"
#include "game_types.h"
#include "idle_pilot.h"
#include "level_watch.h"
#include "options.h"
#include "report.h"
#include "services/publisher/publisher_sdk.h"
#include "state_hash.h"

namespace {

using vantor::playtest::Options;
using vantor::playtest::PeakMb;
using vantor::playtest::Round;

/// Real seconds of play without a result after which the pilot is taken to be stuck.
constexpr double kStuckSeconds = 300;

std::filesystem::path MakeTempSave() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto p = base / ("vantor-playtest-" + std::to_string(rd()));
    if (std::filesystem::create_directory(p)) return p;
  }
}

/// The --console lines, in order, on the booted game; false at the first that fails.
bool RunConsole(const std::vector<std::string>& lines) {
  if (lines.empty()) return true;
  engine::DebugConsole::SetEnabled(true);
  for (const std::string& line : lines) {
    if (!engine::DebugConsole::Run(line)) {
      std::fprintf(stderr, "vantor-playtest: the console command `%s` failed (see the log above)\n", line.c_str());
      return false;
    }
  }
  return true;
}

std::unique_ptr<vantor::playtest::Pilot> MakePilot(const Options& o, engine::Engine& engine) {
  if (o.pilot == vantor::playtest::PilotKind::Idle) return std::make_unique<vantor::playtest::IdlePilot>(engine);
  return std::make_unique<vantor::playtest::AcePilot>(engine, !o.noShop);
}

}  // namespace

int main(int argc, char** argv) {
  vantor::playtest::ParsedOptions parsed = vantor::playtest::ParseOptions(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  const Options& o = parsed.options;

  std::filesystem::path content = o.content.empty() ? engine::FindContentFolder() : std::filesystem::path(o.content);
  if (content.empty() || !std::filesystem::is_directory(content)) {
    std::fprintf(stderr, "vantor-playtest: no content folder found%s%s\n", o.content.empty() ? "" : " at ",
                 o.content.c_str());
    return 2;
  }
  engine::Vector2Int screen{o.width, o.height};
  bool tempSave = o.save.empty();
  std::filesystem::path save = tempSave ? MakeTempSave() : std::filesystem::path(o.save);
  std::error_code ec;
  if (!o.gallery.empty()) {
    std::filesystem::create_directories(save, ec);
    RegisterGameTypes();
    int code = vantor::playtest::RunGallery({o.gallery, content, save, o.seed, o.fps});
    if (tempSave) std::filesystem::remove_all(save, ec);
    return code;
  }

  RegisterGameTypes();  // before the engine reads content, which names these types
  int exitCode = 0;
  {
    engine::HeadlessHost host(o.fps, screen);
    engine::EngineOptions eo;
    eo.contentDir = content;
    eo.saveDir = save;
    eo.seed = o.seed;
    engine::Engine engine(host, eo);
    std::unique_ptr<engine::ScreenOutput> output;
    if (o.window || !o.shots.empty()) {
      std::string error;
      output = engine::ScreenOutput::Open(engine, {screen, o.shots, o.window}, error);
      if (!output) {
        std::fprintf(stderr, "vantor-playtest: %s\n", error.c_str());
        exitCode = 1;
      }
    }

    PublisherSdk::EventCall().Add([](const PublisherSdkCall& call) {
      nlohmann::ordered_json line{{"event", "sdk"}, {"call", call.call}};
      for (auto& [k, v] : call.args) line[k] = v;
      vantor::playtest::Emit(line);
    });

    PublisherSdk::SetRewardedOutcome(o.ads == "skip"   ? RewardedOutcome::ClosedEarly
                                      : o.ads == "none" ? RewardedOutcome::NotLoaded
                                                        : RewardedOutcome::Earned);
    if (o.level) {
      Korvane::SaveBox record = Korvane::SaveBoxLoader::Load();
      record.displayLevelIndex = *o.level;
      Korvane::SaveBoxLoader::Write(record);
    }

    if (exitCode != 0) {
    } else if (!Korvane::BootGame(engine)) {
      exitCode = 2;
    } else if (!RunConsole(o.console)) {
      exitCode = 2;
    } else {
      vantor::playtest::StateHash hash(o.seed);
      vantor::playtest::LevelWatch watch(engine);
      if (output) watch.SetShooter([&output](const std::string& name) { output->Shot(name); });
      std::unique_ptr<vantor::playtest::Pilot> pilot = MakePilot(o, engine);
      std::vector<double> frameMs;
      bool stuck = false;
      for (int64_t i = 0; !engine.QuitRequested(); ++i) {
        if (o.frames ? i >= *o.frames : watch.Results() >= o.levels && watch.MenuSinceResult()) break;
        if (!o.frames && watch.SecondsWithoutResult() > kStuckSeconds) {
          stuck = true;
          break;
        }
        pilot->Act();
        // The whole frame: in a window, the swap is where a software GL finishes drawing it.
        auto t0 = std::chrono::steady_clock::now();
        engine.Step();
        bool go = !output || (output->AfterStep() && !output->CloseRequested());
        auto t1 = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        watch.AfterStep();
        hash.Fold(engine);
        if (!go) break;
      }
      if (stuck)
        std::fprintf(stderr, "vantor-playtest: the pilot went %.0f s without a level result after %d results\n",
                     kStuckSeconds, watch.Results());
      std::vector<double> sorted = frameMs;
      std::sort(sorted.begin(), sorted.end());
      double mean = sorted.empty() ? 0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
      double p99 = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
      double max = sorted.empty() ? 0 : sorted.back();
      // The run's last save comes before the summary, which counts a failed one among the errors.
      engine::Prefs::FlushIfOpen();
      engine::Log::Counts counts = engine::Log::GetCounts();
      nlohmann::ordered_json summary{
          {"event", "summary"},
          {"frames", frameMs.size()},
          {"gameSeconds", Round(engine.GetTime().gameTime, 0.01)},
          {"errors", counts.errors},
          {"warnings", counts.warnings},
          {"stateHash", hash.Hex()},
          {"frameMs", {{"mean", Round(mean, 0.001)}, {"p99", Round(p99, 0.001)}, {"max", Round(max, 0.001)}}},
          {"peakMb", Round(PeakMb(), 0.1)},
          {"maxDrawCalls", engine.Module<engine::RenderModule>() ? engine.Module<engine::RenderModule>()->MaxDrawCalls() : 0}};
      vantor::playtest::Emit(summary);
      // Content read late (model recipes, resources looked up by path) is still bad content.
      if (!engine.GetContent().Ok()) {
        engine::Log::Error(engine.GetContent().ErrorSummary());
        exitCode = 2;
      } else if (counts.errors > 0 || stuck) {
        exitCode = 1;
      }
    }
  }
  if (tempSave) std::filesystem::remove_all(save, ec);
  return exitCode;
}
