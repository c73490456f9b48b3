// The widgets drawn over the frame, read back from an offscreen target: flat and pictured sprites
// in their colours, a bar cut by its fill, a label's letters, alpha fading what is below, depth
// ordering, the widgets over the canvas, all in few draw calls. Set VANTOR_UI_PICTURES to a folder
// to keep the picture.

#include "engine/widgets/widget_drawer.h"

#include <cstdlib>
#include <filesystem>

#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "engine/ui/font_library.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "widget_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vector2;

struct SpriteContent {
  SpriteContent() {
    fs::path ui = fs::path(VANTOR_CONTENT_DIR) / "sprites" / "ui";
    fs::create_directories(dir.Path() / "sprites" / "ui");
    for (const char* name : {"panel", "bar", "bar_back", "coin"})
      fs::copy_file(ui / (std::string(name) + ".svg"), dir.Path() / "sprites" / "ui" / (std::string(name) + ".svg"));
    dir.Write("widgets/atlas.yaml", "assets:\n  - {type: engine::WidgetAtlas, name: Look, sprites: [ui/panel, ui/bar, ui/bar_back, ui/coin]}\n");
  }
  vantor::test::TempDir dir;
};

struct Pixel {
  int r, g, b;
};

class WidgetDrawerTest : public SpriteContent, public vantor::test::WidgetTest {
 protected:
  WidgetDrawerTest() : WidgetTest(dir.Path()) {}

  void SetUp() override {
    WidgetTest::SetUp();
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

  engine::SpriteWidget& Sprite(const std::string& name, Vector2 centre, Vector2 size, Color c, int depth,
                               const std::string& sprite = "", engine::SceneObject* parent = nullptr) {
    auto& s = Make<engine::SpriteWidget>(name, size, centre, parent);
    s.color = c;
    s.depth = depth;
    s.SetSpriteName(sprite);
    return s;
  }
  /// The pixel at a point of the root's space.
  Pixel At(Vector2 ui) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    Vector2 p = Px(ui);
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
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

TEST_F(WidgetDrawerTest, SpritesLabelsFillsAndAlphaDrawOverTheCanvas) {
  // A red canvas image over the whole screen, under everything of the widgets.
  CanvasImage({1, 0, 0, 1});

  // Drawn first in the hierarchy but deepest: on top of the sky.
  engine::SpriteWidget& top = Sprite("Top", {0, 600}, {300, 200}, {0, 1, 0, 1}, 5);
  Sprite("Sky", {0, 0}, {828, 1500}, Color(0.49f, 0.77f, 0.96f, 1), 0);
  engine::SpriteWidget& panel = Sprite("Panel", {0, 0}, {640, 700}, Color::White(), 1, "panel");
  panel.type = engine::ImageType::Sliced;
  engine::SpriteWidget& back = Sprite("BarBack", {0, -500}, {600, 80}, Color::White(), 2, "bar_back");
  back.type = engine::ImageType::Sliced;
  engine::SpriteWidget& bar = Sprite("Bar", {0, -500}, {560, 44}, Color(0.27f, 0.78f, 0.39f, 1), 3, "bar");
  bar.type = engine::ImageType::Filled;
  bar.SetFillAmount(0.5f);
  Sprite("Coin", {-200, 200}, {120, 120}, Color::White(), 3, "coin");
  // A faded group: its child is drawn at the parent's alpha.
  engine::Widget& group = Make("Faded", {10, 10}, {-250, 450});
  group.SetAlpha(0.5f);
  Sprite("Child", {0, 0}, {100, 100}, Color::White(), 4, "", &group.Owner());
  auto& label = Make<engine::LabelWidget>("Title", {640, 160}, {0, 780});
  label.text = "WIDGETS";
  label.fontSize = 110;
  label.fontWeight = engine::FontWeight::Black;
  label.outlineWidth = 8;
  label.depth = 6;
  world.Step();
  Keep("widgets_look.png");

  Pixel outside = At({0, -820});
  EXPECT_GT(outside.r, 245);  // the canvas shows where no widget is
  EXPECT_LT(outside.b, 10);
  Pixel sky = At({-380, 300});
  EXPECT_LT(sky.r, 140);
  EXPECT_GT(sky.b, 230);
  Pixel panelMiddle = At({-100, -200});
  EXPECT_GT(panelMiddle.r, 230);
  EXPECT_GT(panelMiddle.g, 230);
  EXPECT_GT(At({0, 600}).g, 245);  // the deeper sprite draws over the sky
  EXPECT_LT(At({0, 600}).r, 10);
  Pixel filled = At({-140, -500}), cut = At({140, -500});
  EXPECT_GT(filled.g, 150);
  EXPECT_LT(filled.r, 110);
  EXPECT_LT(cut.g, 110);  // the bar's back shows where the fill is cut
  Pixel half = At({-250, 450});  // white at half alpha over the sky
  EXPECT_NEAR(half.r, (255 + 125) / 2, 12);
  EXPECT_GT(half.b, 230);
  EXPECT_LE(render->LastFrame().drawCalls, 4);
  if (engine::FontLibrary::Current().Has(engine::FontWeight::Black)) {
    int white = 0;
    for (float x = -300; x < 300; x += 4) {
      Pixel p = At({x, 780});
      if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
    }
    EXPECT_GT(white, 10);
  }
  // Switching the top sprite's object off leaves the sky.
  top.Owner().SetActive(false);
  world.Step();
  EXPECT_GT(At({0, 600}).b, 230);
}

}  // namespace
