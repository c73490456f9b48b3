// vantor-playtest: the real game on the headless host, run as fast as it can, for tests and
// measurements. The log goes to stderr; stdout carries one JSON object a line and ends with a
// summary. Exit codes: 0 fine, 1 the run went wrong (an error was logged), 2 bad options or content.

#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/app/boot.h"
#include "game_types.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/content_locator.h"
#include "engine/debug/debug_console.h"
#include "engine/host/screen_output.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/storage/prefs.h"
#include "report.h"
#include "services/publisher/publisher_sdk.h"
#include "state_hash.h"

namespace {

struct Options {
  int frames = 600;
  uint64_t seed = 1;
  int fps = 60;
  std::string save;
  std::string content;
  std::string shots;
  std::string size = "414x896";
  bool window = false;
  std::string ads = "reward";
  std::vector<std::string> console;
};

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

std::filesystem::path MakeTempSave() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto p = base / ("vantor-playtest-" + std::to_string(rd()));
    if (std::filesystem::create_directory(p)) return p;
  }
}

double Round(double v, double step) { return std::round(v / step) / (1.0 / step); }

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

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"vantor-playtest: boots the real game headless and plays it as fast as it can.\n"
               "Prints one JSON object a line on stdout, the log on stderr."};
  app.add_option("--frames", o.frames, "stop after N frames")->check(CLI::PositiveNumber)->capture_default_str();
  app.add_option("--seed", o.seed, "seed of the run's random source")->capture_default_str();
  app.add_option("--fps", o.fps, "frames per virtual second")->check(CLI::Range(1, 1000))->capture_default_str();
  app.add_option("--save", o.save, "save folder (default: a fresh temporary one, removed afterwards)");
  app.add_option("--content", o.content, "content folder (default: the shipped one)");
  app.add_option("--shots", o.shots, "folder for a PNG of each screen as it settles and of every 2 s of play");
  app.add_option("--size", o.size, "screen size WxH in pixels")->capture_default_str();
  app.add_flag("--window", o.window, "draw every frame in a real window, unthrottled");
  app.add_option("--ads", o.ads, "rewarded videos are watched to the end, closed early, or never load")
      ->check(CLI::IsMember({"reward", "skip", "none"}))
      ->capture_default_str();
  app.add_option("--console", o.console,
                 "run a debug console command line once the game has booted, such as \"LevelCheat level=3\" "
                 "(repeatable; `help` lists the commands)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }

  std::filesystem::path content = o.content.empty() ? engine::FindContentFolder() : std::filesystem::path(o.content);
  if (content.empty() || !std::filesystem::is_directory(content)) {
    std::fprintf(stderr, "vantor-playtest: no content folder found%s%s\n", o.content.empty() ? "" : " at ",
                 o.content.c_str());
    return 2;
  }
  engine::Vector2Int screen;
  char by = 0, rest = 0;
  if (std::sscanf(o.size.c_str(), "%d%c%d%c", &screen.x, &by, &screen.y, &rest) != 3 || (by != 'x' && by != 'X') ||
      screen.x < 64 || screen.y < 64 || screen.x > 8192 || screen.y > 8192) {
    std::fprintf(stderr, "vantor-playtest: --size takes WIDTHxHEIGHT from 64 to 8192, such as 414x896; got `%s`\n",
                 o.size.c_str());
    return 2;
  }
  bool tempSave = o.save.empty();
  std::filesystem::path save = tempSave ? MakeTempSave() : std::filesystem::path(o.save);
  std::error_code ec;
  std::filesystem::create_directories(save, ec);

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

    if (exitCode != 0) {
    } else if (!Korvane::BootGame(engine)) {
      exitCode = 2;
    } else if (!RunConsole(o.console)) {
      exitCode = 2;
    } else {
      vantor::playtest::StateHash hash;
      std::vector<double> frameMs;
      frameMs.reserve(static_cast<size_t>(o.frames));
      for (int i = 0; i < o.frames && !engine.QuitRequested(); ++i) {
        // The whole frame: in a window, the swap is where a software GL finishes drawing it.
        auto t0 = std::chrono::steady_clock::now();
        engine.Step();
        bool go = !output || (output->AfterStep() && !output->CloseRequested());
        auto t1 = std::chrono::steady_clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        hash.Fold(engine);
        if (!go) break;
      }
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
      } else if (counts.errors > 0) {
        exitCode = 1;
      }
    }
  }
  if (tempSave) std::filesystem::remove_all(save, ec);
  return exitCode;
}
