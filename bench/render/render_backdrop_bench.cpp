// The frame cost of the boot scene: the whole engine step on the headless host without a graphics
// context (nothing is drawn), and drawing every frame offscreen at 414 x 896 through Mesa's software
// OpenGL ES, as the game shows it (the loading screen over the first level's scene, which loads behind
// it) or with the UI taken away (the 3D alone), by each way of smoothing the 3D's edges. Counters:
// draw calls and triangles of a frame, the CPU of every thread a frame (Mesa rasterises on threads of
// its own, which the benchmark's CPU time leaves out), and the peak memory. With
// VANTOR_BENCH_PICTURES=DIR each drawn case writes its 60th frame to DIR as a PNG.
// tools/render_bench.sh adds the window under Xvfb.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "core/app/boot.h"
#include "engine/base/log.h"
#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_module.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_module.h"
#include "game_types.h"

namespace {

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

const char* AntialiasingName(engine::Antialiasing a) {
  switch (a) {
    case engine::Antialiasing::None: return "none";
    case engine::Antialiasing::Multisample: return "multisample";
    case engine::Antialiasing::EdgeBlend: return "edgeblend";
  }
  return "?";
}

/// Takes the UI away: every canvas and widget root stops drawing.
void HideUi(engine::Engine& engine) {
  for (engine::Canvas* c : engine::CanvasModule::Of(engine).Canvases()) c->SetEnabled(false);
  for (engine::UIRoot* r : engine::WidgetModule::Of(engine).Roots()) r->SetEnabled(false);
}

// Arguments: drawn (0 or 1), ui (1: as the game shows it, 0: the backdrop alone), aa (0 none,
// 1 multisample, 2 edge blend, 3 what the renderer prefers).
void BM_BackdropFrame(benchmark::State& state) {
  bool draw = state.range(0) != 0;
  bool ui = state.range(1) != 0;
  std::random_device rd;
  auto save = std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(save);
  RegisterGameTypes();
  engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Error);
  {
    engine::HeadlessHost host(60, {414, 896});
    engine::EngineOptions o;
    o.contentDir = VANTOR_CONTENT_DIR;
    o.saveDir = save;
    engine::Engine engine(host, o);
    std::unique_ptr<engine::OffscreenGraphics> graphics;
    engine::RenderModule& render = engine::RenderModule::Of(engine);
    if (draw) {
      std::string error;
      graphics = engine::OffscreenGraphics::Create({414, 896}, error);
      if (!graphics) {
        state.SkipWithError(("no offscreen OpenGL ES: " + error).c_str());
        return;
      }
      if (state.range(2) < 3) render.SetAntialiasing(static_cast<engine::Antialiasing>(state.range(2)));
      render.AttachGraphics(graphics.get());
      graphics->SetDrawEveryFrame(true);
    }
    if (!Korvane::BootGame(engine)) {
      state.SkipWithError("the game does not boot");
      return;
    }
    if (!ui) HideUi(engine);
    for (int i = 0; i < 60; ++i) engine.Step();  // past the first frames' shader and buffer uploads
    if (const char* dir = std::getenv("VANTOR_BENCH_PICTURES"); draw && dir && *dir) {
      // The same moment of the run for every case, so that the pictures compare.
      std::string error;
      std::filesystem::create_directories(dir);
      auto file = std::filesystem::path(dir) /
                  (std::string(ui ? "screen" : "backdrop") + "-" + AntialiasingName(render.CurrentAntialiasing()) + ".png");
      if (!graphics->SavePng(file.string(), error)) state.SkipWithError(("no picture: " + error).c_str());
    }
    double cpu0 = ProcessCpuMs();
    for (auto _ : state) engine.Step();
    double cpu = ProcessCpuMs() - cpu0;
    state.counters["cpuMsAllThreads"] = state.iterations() > 0 ? cpu / static_cast<double>(state.iterations()) : 0;
    state.counters["drawCalls"] = render.LastFrame().drawCalls;
    state.counters["cameras"] = render.LastFrame().cameras;
    state.counters["maxDrawCalls"] = render.MaxDrawCalls();
    state.counters["triangles"] = render.LastFrame().triangles;
    state.counters["peakMb"] = PeakMb();
    if (draw) state.SetLabel(AntialiasingName(render.CurrentAntialiasing()));
    render.AttachGraphics(nullptr);
  }
  std::filesystem::remove_all(save);
}
BENCHMARK(BM_BackdropFrame)
    ->ArgNames({"drawn", "ui", "aa"})
    ->Args({0, 1, 3})
    ->Args({1, 1, 3})
    ->Args({1, 0, 0})
    ->Args({1, 0, 1})
    ->Args({1, 0, 2})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

}  // namespace
