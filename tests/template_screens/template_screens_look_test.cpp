// The template screens of the shipped content drawn over a frame, read back from an offscreen
// target: the touch stick shown, a burst of reward coins on its way, a hint rising, and health
// bars of each kind with flags and names. Set VANTOR_UI_PICTURES to a folder to keep the pictures.

#include <cstdlib>
#include <filesystem>

#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "engine/widgets/sprite_widget.h"
#include "template_screens/flying/flying_coins_controller.h"
#include "template_screens/flying/flying_labels_controller.h"
#include "template_screens/hud/health_bar_controller.h"
#include "template_screens/template_screens_fixture.h"
#include "template_screens/touch_stick/touch_stick_controller.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using Korvane::Flags;
using Korvane::HealthBarKind;

struct Pixel {
  int r, g, b;
};

class TemplateScreensLookTest : public vantor::test::TemplateScreensTest {
 protected:
  void SetUp() override {
    TemplateScreensTest::SetUp();
    std::string error;
    graphics = engine::OffscreenGraphics::Create({414, 896}, error, 1);
    if (!graphics) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
    render = &engine::RenderModule::Of(world.Engine());
    ASSERT_TRUE(render->AttachGraphics(graphics.get()));
    graphics->SetDrawEveryFrame(true);
  }
  void TearDown() override {
    if (render) render->AttachGraphics(nullptr);
  }
  Pixel At(Vector2 ui) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    Vector2 p = Px(ui);
    size_t i = (static_cast<size_t>(size.y - 1 - static_cast<int>(p.y)) * static_cast<size_t>(size.x) +
                static_cast<size_t>(p.x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  void Keep(const std::string& name) {
    const char* folder = std::getenv("VANTOR_UI_PICTURES");
    if (!folder || !*folder) return;
    std::string error;
    fs::create_directories(folder);
    EXPECT_TRUE(graphics->SavePng((fs::path(folder) / name).string(), error)) << error;
  }

  std::unique_ptr<engine::OffscreenGraphics> graphics;
  engine::RenderModule* render = nullptr;
};

TEST_F(TemplateScreensLookTest, TheShippedWidgetScreensDrawWhatTheyShould) {
  engine::LogCapture log;
  auto stick = menu->Create<Korvane::TouchStickController>();
  auto coins = menu->Create<Korvane::FlyingCoinsController>();
  auto labels = menu->Create<Korvane::FlyingLabelsController>();
  auto bars = menu->Create<Korvane::HealthBarController>();
  world.Step(2);
  stick->SetEnable(true).SetVisible(true);
  stick->Show();
  bars->Show();
  struct Bar {
    HealthBarKind kind;
    float value;
    Flags flag;
    const char* name;
  };
  const Bar shown[] = {{HealthBarKind::Player, 0.15f, Flags::Eng, "YOU"},
                       {HealthBarKind::Enemy, 0.6f, Flags::Deu, "Hans"},
                       {HealthBarKind::MissionTarget, 0.35f, Flags::None, ""},
                       {HealthBarKind::Enemy, 0.9f, Flags::Jpn, "Aiko"}};
  for (int i = 0; i < 4; ++i) {
    int bar = bars->RequestBar(shown[i].kind);
    bars->SetFlag(bar, shown[i].flag).SetPlayerName(bar, shown[i].name);
    bars->UpdateBar(bar, shown[i].value, {-200 + (i % 2) * 400.0f, 700 - (i / 2) * 140.0f, 0});
  }
  coins->SpawnCoins(12, {0, 0, 0}, {300, 780, 0});
  labels->SpawnLabel("+ Shield", {0, -1, 10}, "Hint");
  world.StepSeconds(0.5);
  // A finger on the stick: the base under it, the knob pulled right.
  Press(0, {-150, -450});
  MoveTo(0, {-50, -450});
  world.StepSeconds(0.3);
  Keep("template_screens.png");
  for (const auto& m : log.Messages())
    if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;

  // The stick's knob is pale over the dark ground; the coins are gold.
  Pixel knob = At({-150 + stick->View()->radius * 0.9f, -450});
  EXPECT_GT(knob.r, 60);
  int gold = 0;
  for (auto& c : coins->Pool()) {
    if (c->IsFree) continue;
    engine::Vector3 p = c->GetTransform().LocalPosition();
    Pixel px = At({p.x - 22 * c->GetTransform().LocalScale().x, p.y});  // the gold beside the star
    if (px.r > 180 && px.g > 100 && px.b < 120) ++gold;
  }
  EXPECT_GT(gold, 6);
  // The player's bar is green at its left end.
  Pixel fill = At({-200 - 80, 700});
  EXPECT_GT(fill.g, 150);
  EXPECT_LT(fill.b, 150);
  Release(0, {-50, -450});
}

}  // namespace
