// The canvas UI's costs on a shop-sized screen (24 rows, each a sliced panel, an icon, a bar with a
// fill, a wrapped text and a button: about 120 graphics): a whole engine step headless (layout and
// pointer messages, nothing drawn), one hit test, a frame drawn offscreen through Mesa's software
// OpenGL ES with its draw calls and quads as counters, and laying out a wrapped rich text.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/host/offscreen_graphics.h"
#include "engine/input/input.h"
#include "engine/render/render_module.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_drawer.h"
#include "engine/ui/canvas_module.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game_types.h"

namespace {

// Builds the whole shop screen in its constructor and steps the engine once, so a benchmark starts
// from a screen that has already been through a frame. With draw set, graphics can still be null
// when no offscreen context could be made; the error text is dropped here, so the caller has to
// test the pointer before it measures drawing.
struct Screen {
  explicit Screen(bool draw) : host(60, {414, 896}) {
    engine::Log::SetMinimumPrintedLevel(engine::LogLevel::Error);
    RegisterGameTypes();  // the shipped content names the game's types too
    engine::EngineOptions o;
    o.contentDir = VANTOR_CONTENT_DIR;
    engine_ = std::make_unique<engine::Engine>(host, o);
    // The objects below need a scene to live in; an empty one is made only if starting the engine
    // left none active.
    if (!engine_->Scenes().GetActiveScene()) engine_->Scenes().CreateEmptyScene("Bench");
    if (draw) {
      std::string error;
      graphics = engine::OffscreenGraphics::Create({414, 896}, error, 1);
      if (graphics) {
        engine::RenderModule::Of(*engine_).AttachGraphics(graphics.get());
        graphics->SetDrawEveryFrame(true);
      }
    }
    engine::SceneObject& root = engine_->CreateObject("Canvas");
    // The root stays inactive until the rect, the scaler and the canvas are all on it, so that
    // they come alive together.
    root.SetActive(false);
    auto* canvasRect = root.AddComponent<engine::RectTransform>().Get();
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>();
    root.SetActive(true);
    for (int i = 0; i < 24; ++i) {
      // The row hangs from the canvas's top edge and stretches with its width, less 40. Rows are
      // 70 apart and 64 high, which leaves a gap of 6: row 0 sits at -40, row 23 at -40 - 70 * 23
      // = -1650.
      auto& row = Make("Row", canvasRect, {0, 1}, {1, 1}, {0, -40.0f - 70.0f * static_cast<float>(i)}, {-40, 64});
      auto panel = row.Owner().AddComponent<engine::Image>();
      panel->sprite = "ui/panel";
      panel->type = engine::ImageType::Sliced;
      auto& icon = Make("Icon", &row, {0, 0.5f}, {0, 0.5f}, {40, 0}, {56, 56});
      icon.Owner().AddComponent<engine::Image>()->sprite = i % 2 ? "ui/icon_gun_2" : "ui/icon_plane_1";
      auto& bar = Make("Bar", &row, {0, 0.5f}, {0, 0.5f}, {200, 0}, {200, 20});
      auto fill = bar.Owner().AddComponent<engine::Image>();
      fill->sprite = "ui/bar";
      fill->type = engine::ImageType::Filled;
      // The fill grows from 0.1 in row 0 to 0.1 + 0.035 * 23 = 0.905 in row 23, so each bar is cut
      // at a different place and none is full.
      fill->SetFillAmount(0.1f + 0.035f * static_cast<float>(i));
      auto& label = Make("Label", &row, {0, 0}, {1, 1}, {60, 0}, {-300, 0});
      auto text = label.Owner().AddComponent<engine::Text>();
      text->text = "Upgrade <color=#FFC928>" + std::to_string(100 * i) + "</color>";
      text->fontSize = 28;
      text->outlineWidth = 3;
      auto& buy = Make("Buy", &row, {1, 0.5f}, {1, 0.5f}, {-80, 0}, {120, 56});
      auto image = buy.Owner().AddComponent<engine::Image>();
      image->sprite = "ui/button";
      image->type = engine::ImageType::Sliced;
      buy.Owner().AddComponent<engine::Button>()->targetGraphic = image.Get();
    }
    engine_->Step();
  }
  ~Screen() {
    // The drawing lets go of the offscreen target before the target goes.
    if (graphics) engine::RenderModule::Of(*engine_).AttachGraphics(nullptr);
  }
  // The parent must not be null, as it is dereferenced. What size means depends on the anchors:
  // where they coincide it is the extent itself, where they lie apart it is added to the stretched
  // extent, so -40 makes a row narrower than its parent.
  engine::RectTransform& Make(const char* name, engine::RectTransform* parent, engine::Vector2 aMin, engine::Vector2 aMax,
                              engine::Vector2 pos, engine::Vector2 size) {
    engine::SceneObject& o = engine_->CreateObject(name, &parent->GetTransform());
    auto r = o.AddComponent<engine::RectTransform>();
    r->SetAnchorMin(aMin);
    r->SetAnchorMax(aMax);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return *r;
  }
  // Destruction runs upwards from graphics to engine_ to host. The graphics therefore go while the
  // engine still lives, which is why the destructor detaches them first.
  engine::HeadlessHost host;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::OffscreenGraphics> graphics;
};

void BM_UiStepHeadless(benchmark::State& state) {
  Screen s(false);
  // The drag repeats every 60 steps: a press at x = 200 on frame 0, moves from x = 201 to 258 on
  // frames 1 to 58, and a release back at 200 on frame 59.
  int frame = 0;
  for (auto _ : state) {
    // A finger drags across the screen, so that each step hit-tests and sends messages.
    if (frame % 60 == 0) s.engine_->GetInput().PressTouch(0, {200, 400});
    else if (frame % 60 == 59) s.engine_->GetInput().ReleaseTouch(0, {200, 400});
    else s.engine_->GetInput().MoveTouch(0, {200.0f + static_cast<float>(frame % 60), 400});
    s.engine_->Step();
    ++frame;
  }
}
BENCHMARK(BM_UiStepHeadless)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
  Screen s(false);
  engine::EventSystem& events = engine::EventSystem::Current();
  // No step runs inside the loop, so every iteration tests the same point against the layout left
  // by the constructor.
  for (auto _ : state) benchmark::DoNotOptimize(events.TopmostAt({380, 600}));
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiFrameDrawn(benchmark::State& state) {
  Screen s(true);
  // Without graphics the steps would draw nothing and still report a time, so the benchmark is
  // skipped before its loop.
  if (!s.graphics) {
    state.SkipWithError("no offscreen OpenGL ES");
    return;
  }
  for (auto _ : state) s.engine_->Step();
  auto& render = engine::RenderModule::Of(*s.engine_);
  // This is the count of the last frame alone, not a mean over the iterations.
  state.counters["drawCalls"] = render.LastFrame().drawCalls;
}
BENCHMARK(BM_UiFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_TextLayout(benchmark::State& state) {
  Screen s(false);
  engine::SceneObject& o = s.engine_->CreateObject("Text");
  auto r = o.AddComponent<engine::RectTransform>();
  r->SetSizeDelta({500, 400});
  auto t = o.AddComponent<engine::Text>();
  int i = 0;
  for (auto _ : state) {
    // The number runs from 2 to 6 and starts over (i = 4 gives 6, i = 5 gives 2), so the text
    // differs from the one laid out just before and an earlier layout cannot simply be reused.
    // Building the string is part of the measured time.
    t->text = "Claim <b>x" + std::to_string(i++ % 5 + 2) + "</b> of your reward<br>and fly <sprite=0> on to the next level";
    benchmark::DoNotOptimize(t->Layout().lineCount);
  }
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
