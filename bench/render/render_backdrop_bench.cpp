// The frame cost of the boot scene's air-battle backdrop: the whole engine step on the headless
// host, without a graphics context (nothing is drawn) and drawing every frame offscreen at
// 414 x 896 through Mesa's software OpenGL ES, with the draw calls and triangles of a frame and
// the peak memory of the process as counters. tools/render_bench.sh adds the window under Xvfb.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <random>

#include "core/app/boot.h"
#include "engine/base/log.h"
#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "game_types.h"

namespace {

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_BackdropFrame(benchmark::State& state) {
  bool draw = state.range(0) != 0;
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
    if (draw) {
      std::string error;
      graphics = engine::OffscreenGraphics::Create({414, 896}, error);
      if (!graphics) {
        state.SkipWithError(("no offscreen OpenGL ES: " + error).c_str());
        return;
      }
      engine::RenderModule::Of(engine).AttachGraphics(graphics.get());
      graphics->SetDrawEveryFrame(true);
    }
    if (!Korvane::BootGame(engine)) {
      state.SkipWithError("the game does not boot");
      return;
    }
    for (int i = 0; i < 60; ++i) engine.Step();  // past the first frames' shader and buffer uploads
    for (auto _ : state) engine.Step();
    engine::RenderModule& render = engine::RenderModule::Of(engine);
    state.counters["drawCalls"] = render.LastFrame().drawCalls;
    state.counters["maxDrawCalls"] = render.MaxDrawCalls();
    state.counters["triangles"] = render.LastFrame().triangles;
    state.counters["peakMb"] = PeakMb();
    render.AttachGraphics(nullptr);
  }
  std::filesystem::remove_all(save);
}
BENCHMARK(BM_BackdropFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
