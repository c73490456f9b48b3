// The canvas drawn over the frame, read back from an offscreen target: an image's colour, a bar cut
// by its fill, a text's letters, the groups' alpha, all in few draw calls; a screen with one of
// each element built from content, pictured before and while its button is pressed; an opaque
// full-screen picture that hides the 3D and what lies under it, and its edges that stay whole.
// Set VANTOR_UI_PICTURES to a folder to keep those pictures.

#include "engine/ui/canvas_drawer.h"

#include <cstdlib>
#include <functional>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/host/offscreen_graphics.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particles.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vector2;

struct LookContent {
  LookContent() {
    fs::path sprites = fs::path(VANTOR_CONTENT_DIR) / "sprites" / "ui";
    fs::create_directories(dir.Path() / "sprites" / "ui");
    for (const auto& e : fs::directory_iterator(sprites)) fs::copy_file(e.path(), dir.Path() / "sprites" / "ui" / e.path().filename());
    fs::create_directories(dir.Path() / "templates");
    fs::copy_file(fs::path(__FILE__).parent_path() / "look" / "ui_look.yaml", dir.Path() / "templates" / "ui_look.yaml");
  }
  vantor::test::TempDir dir;
};

struct Pixel {
  int r, g, b;
};

class CanvasDrawerTest : public LookContent, public vantor::test::UiTest {
 protected:
  CanvasDrawerTest() : UiTest(dir.Path()) {}

  void SetUp() override {
    UiTest::SetUp();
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

  engine::Image& Fill(const std::string& name, Vector2 centre, Vector2 size, Color c) {
    engine::RectTransform& r = Box(name, centre, size);
    auto img = r.Owner().AddComponent<engine::Image>();
    img->color = c;
    return *img;
  }
  /// The pixel at canvas point `p` (pixels from the bottom left are half of it).
  Pixel At(Vector2 p) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    int x = static_cast<int>(p.x * 0.5f), y = static_cast<int>(p.y * 0.5f);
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

TEST_F(CanvasDrawerTest, ImagesFillsAndGroupsDrawInTheirColours) {
  Fill("Back", {414, 896}, {828, 1792}, {0, 0, 1, 1});
  engine::Image& bar = Fill("Bar", {414, 400}, {600, 100}, {0, 1, 0, 1});
  bar.type = engine::ImageType::Filled;
  bar.SetFillAmount(0.5f);
  engine::Image& faded = Fill("Faded", {414, 1400}, {200, 200}, {1, 1, 1, 1});
  faded.Owner().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  world.Step();
  Pixel back = At({50, 50});
  EXPECT_LT(back.r, 10);
  EXPECT_GT(back.b, 245);
  Pixel filled = At({414 - 150, 400}), cut = At({414 + 150, 400});
  EXPECT_GT(filled.g, 245);
  EXPECT_LT(filled.b, 10);
  EXPECT_GT(cut.b, 245);  // the cut half shows what is behind
  EXPECT_LT(cut.g, 10);
  Pixel half = At({414, 1400});
  EXPECT_NEAR(half.r, 128, 6);
  EXPECT_GT(half.b, 245);
  // One page of the atlas: one draw call for the opaque background, which hides the screen and
  // draws without blending, and one for the rest.
  EXPECT_EQ(render->LastFrame().drawCalls, 2);
  // A disabled canvas draws nothing of its own.
  canvas->SetEnabled(false);
  world.Step();
  EXPECT_LT(At({50, 50}).b, 10);
}

TEST_F(CanvasDrawerTest, APictureDrawnLargerThanAPageIsStillDrawn) {
  // A strip twice as wide as it is tall, stretched over the whole height of the screen: at the
  // strip's drawn height its picture would be wider than a page of the atlas.
  Fill("Back", {414, 896}, {828, 1792}, {0, 0, 0, 1});
  engine::Image& strip = Fill("Strip", {130, 896}, {260, 1792}, {1, 0, 0, 1});
  strip.sprite = "ui/edge_fade";
  engine::LogCapture log;
  for (int frame = 0; frame < 2; ++frame) {  // and it stays, frame after frame
    world.Step();
    EXPECT_GT(At({8, 896}).r, 200);
    EXPECT_LT(At({8, 896}).b, 30);
    EXPECT_LT(At({250, 896}).r, 60);  // faded out across its width
    EXPECT_LT(At({600, 896}).r, 10);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CanvasDrawerTest, AParticleSystemOnTheCanvasDrawsItsParticlesInItsPlace) {
  Fill("Back", {414, 896}, {828, 1792}, {0, 0, 0, 1});
  engine::RectTransform& r = Box("Sparks", {414, 896}, {10, 10});
  r.Owner().SetActive(false);
  auto sparks = r.Owner().AddComponent<engine::ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->rateOverTime = 0;
  sparks->shape = engine::ParticleShape::Point;
  sparks->startSpeed = {0, 0};
  sparks->startSize = {300, 300};  // canvas units
  sparks->startLifetime = {5, 5};
  sparks->startColor = {1, 1, 0, 1};
  sparks->fadeIn = 0;
  sparks->additive = true;
  auto drawn = r.Owner().AddComponent<engine::UiParticles>();
  r.Owner().SetActive(true);
  EXPECT_TRUE(sparks->DrawnOnCanvas());  // the cameras leave it to the canvas
  world.Step();
  EXPECT_LT(At({414, 896}).r, 10);  // nothing yet
  sparks->Emit(1);
  world.Step();
  Pixel glow = At({414, 896});
  EXPECT_GT(glow.r, 200);
  EXPECT_GT(glow.g, 200);
  EXPECT_LT(glow.b, 40);
  EXPECT_LT(At({414 + 200, 896}).r, 10);  // a particle 300 units wide, soft at its rim
  // A later sibling draws over it.
  Fill("Cover", {414, 896}, {100, 100}, {0, 0, 1, 1});
  world.Step();
  EXPECT_LT(At({414, 896}).r, 10);
  EXPECT_GT(At({414 - 70, 896}).r, 100);
  // Switched off, the system takes its particles with it.
  r.Owner().SetActive(false);
  world.Step();
  EXPECT_LT(At({414 - 70, 896}).r, 10);
}

TEST_F(CanvasDrawerTest, TextDrawsItsLettersWithAnOutline) {
  if (!engine::FontLibrary::Current().Has(engine::FontWeight::Black)) GTEST_SKIP() << "League Spartan is not installed";
  Fill("Back", {414, 896}, {828, 1792}, {0, 0, 0, 1});
  engine::RectTransform& r = Box("Label", {414, 896}, {800, 400});
  auto text = r.Owner().AddComponent<engine::Text>();
  text->text = "III";
  text->fontSize = 300;
  text->fontWeight = engine::FontWeight::Black;
  text->color = {1, 1, 0, 1};
  text->outlineWidth = 12;
  text->outlineColor = {1, 0, 0, 1};
  world.Step();
  // Walk across the middle of the line: yellow strokes with red edges, black between the letters.
  int yellow = 0, red = 0, black = 0;
  for (float x = 100; x < 728; x += 2) {
    Pixel p = At({x, 896});
    if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
    else if (p.r > 200 && p.g < 60) ++red;
    else if (p.r < 30 && p.g < 30) ++black;
  }
  EXPECT_GT(yellow, 20);
  EXPECT_GT(red, 6);
  EXPECT_GT(black, 20);
  text->text = "";
  world.Step();
  EXPECT_LT(At({414, 896}).r, 30);
}

TEST_F(CanvasDrawerTest, AScreenFromContentShowsEveryKindOfElement) {
  auto& content = world.Engine().GetContent();
  for (auto& e : content.Errors()) ADD_FAILURE() << e.Text();
  engine::SceneObject* look = content.FindTemplate("templates/ui_look");
  ASSERT_NE(look, nullptr);
  canvas->Owner().SetActive(false);
  engine::LogCapture log;
  engine::SceneObject& screen = world.Engine().Instantiate(*look);
  world.Step(2);
  for (const auto& m : log.Messages())
    if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
  Keep("ui_look.png");
  // The sky fills the screen; the panel's white shows in its middle; the play button is green.
  Pixel sky = At({20, 1000});
  EXPECT_GT(sky.b, 200);
  EXPECT_LT(sky.r, 160);
  Pixel panel = At({414, 896 + 80 - 300});
  EXPECT_GT(panel.r, 230);
  EXPECT_GT(panel.g, 230);
  Pixel play = At({414 - 150, 260 + 40});
  EXPECT_GT(play.g, 150);
  EXPECT_LT(play.r, 120);
  EXPECT_LE(render->LastFrame().drawCalls, 2);
  // Pressing the button swaps in its pressed look; tapping the toggle shows the other icon.
  auto button = screen.GetTransform().Find("Play")->Owner().GetComponent<engine::Button>();
  ASSERT_TRUE(button);
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Press(0, Px({414, 260}));
  EXPECT_TRUE(button->IsPressed());
  Keep("ui_look_pressed.png");
  Release(0, Px({414, 260}));
  EXPECT_EQ(clicks, 1);
  auto toggle = screen.GetTransform().Find("Panel/Sound")->Owner().GetComponent<engine::Toggle>();
  ASSERT_TRUE(toggle);
  EXPECT_FALSE(toggle->IsOn());
  Tap(0, Px({414 - 350 + 150, 896 + 80 - 410 + 130}));
  EXPECT_TRUE(toggle->IsOn());
  Keep("ui_look_toggled.png");
}

TEST_F(CanvasDrawerTest, AnOpaqueFullScreenPictureHidesTheWorldAndWhatLiesUnderIt) {
  engine::SceneObject& cam = world.Make("Camera");
  auto camera = cam.AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = {1, 0, 0, 1};
  engine::Image& under = Fill("Under", {414, 896}, {300, 300}, {0, 1, 0, 1});
  engine::Image& cover = Fill("Cover", {414, 896}, {828, 1792}, {0, 0, 1, 1});
  engine::CanvasGroup& group = *cover.Owner().AddComponent<engine::CanvasGroup>();
  struct Case {
    const char* what;
    std::function<void()> set;
    bool hides;
  };
  const Case cases[] = {
      {"a flat opaque colour", [] {}, true},
      {"the sky picture (an opaque SVG)", [&] { cover.sprite = "ui/sky_gradient"; }, true},
      {"a picture with see-through parts", [&] { cover.sprite = "ui/cloud"; }, false},
      {"a picture fitted to keep its shape", [&] { cover.sprite = "ui/sky_gradient", cover.preserveAspect = true; }, false},
      {"an almost opaque colour", [&] { cover.color.a = 0.99f; }, false},
      {"under a fading group", [&] { group.alpha = 0.5f; }, false},
      {"a bar filled in part", [&] { cover.type = engine::ImageType::Filled, cover.SetFillAmount(0.9f); }, false},
      {"short of the screen's edge", [&] { cover.Rect()->SetSizeDelta({826, 1792}); }, false},
  };
  for (const Case& c : cases) {
    cover.sprite.clear();
    cover.preserveAspect = false;
    cover.color = {0, 0, 1, 1};
    cover.type = engine::ImageType::Simple;
    cover.SetFillAmount(1);
    cover.Rect()->SetSizeDelta({828, 1792});
    group.alpha = 1;
    c.set();
    world.Step();
    EXPECT_EQ(render->LastFrame().cameras, c.hides ? 0 : 1) << c.what;
    // One batch for the cover (drawn without blending), one for the rest; what it hides is not drawn.
    if (c.hides) EXPECT_EQ(render->LastFrame().drawCalls, 1) << c.what;
    if (c.hides) EXPECT_GT(At({4, 4}).b, 245) << c.what;
  }
  // The cover gone, the world and the element under it show again.
  cover.Owner().SetActive(false);
  world.Step();
  EXPECT_EQ(render->LastFrame().cameras, 1);
  EXPECT_GT(At({4, 4}).r, 245);
  EXPECT_GT(At({414, 896}).g, 245);
  (void)under;
}

TEST_F(CanvasDrawerTest, AFullScreenPictureDrawnLargerThanItWasRasterisedKeepsItsEdges) {
  // The sky picture is rasterised narrower than the screen and stretched: its outermost columns must
  // not blend with the clear border around it in the atlas (a dark seam down both sides).
  engine::Image& sky = Fill("Sky", {414, 896}, {828, 1792}, {1, 1, 1, 1});
  sky.sprite = "ui/sky_gradient";
  world.Step();
  for (float y : {100.0f, 900.0f, 1700.0f}) {
    Pixel edgeL = At({0, y}), innerL = At({12, y}), edgeR = At({827, y}), innerR = At({815, y});
    for (auto [edge, inner] : {std::pair{edgeL, innerL}, std::pair{edgeR, innerR}}) {
      EXPECT_NEAR(edge.r, inner.r, 3) << y;
      EXPECT_NEAR(edge.g, inner.g, 3) << y;
      EXPECT_NEAR(edge.b, inner.b, 3) << y;
    }
  }
}

/// Moves its element by an awkward step each frame, as a tween or a pointer does.
class Drifter : public engine::Component {
 public:
  engine::Vector3 step{0, 0, 0};
  void Update() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + step); }
};

/// Where each of a few drifting elements is after every frame of a run that draws every frame, or none.
std::vector<engine::Vector3> DriftPath(bool drawn) {
  vantor::test::TestWorld world;
  std::unique_ptr<engine::OffscreenGraphics> graphics;
  engine::RenderModule& render = engine::RenderModule::Of(world.Engine());
  if (drawn) {
    std::string error;
    graphics = engine::OffscreenGraphics::Create({414, 896}, error, 1);
    if (!graphics || !render.AttachGraphics(graphics.get())) return {};
    graphics->SetDrawEveryFrame(true);
  }
  engine::SceneObject& root = world.Make("Canvas");
  root.SetActive(false);
  auto rootRect = root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::Canvas>();
  root.SetActive(true);
  engine::SceneObject& panel = world.Make("Panel", &root.GetTransform());
  auto panelRect = panel.AddComponent<engine::RectTransform>();
  panelRect->SetAnchorMin({0.13f, 0.21f});
  panelRect->SetAnchorMax({0.87f, 0.79f});
  panelRect->SetSizeDelta({-17.3f, 9.1f});
  std::vector<engine::Transform*> drifting;
  for (int i = 0; i < 8; ++i) {
    engine::SceneObject& o = world.Make("Mark" + std::to_string(i), &panel.GetTransform());
    auto r = o.AddComponent<engine::RectTransform>();
    r->SetAnchorMin({0.37f + 0.05f * static_cast<float>(i), 0.61f});
    r->SetAnchorMax(r->AnchorMin());
    r->SetSizeDelta({40, 40});
    r->SetAnchoredPosition({3.3f * static_cast<float>(i), -7.7f});
    o.AddComponent<engine::Image>()->color = {1, 1, 1, 1};
    o.AddComponent<Drifter>()->step = {0.1371f + 0.013f * static_cast<float>(i), -0.0737f, 0};
    drifting.push_back(&o.GetTransform());
  }
  std::vector<engine::Vector3> path;
  for (int frame = 0; frame < 180; ++frame) {
    world.Step();
    for (engine::Transform* t : drifting) path.push_back(t->Position());
  }
  if (drawn) render.AttachGraphics(nullptr);
  (void)rootRect;
  return path;
}

TEST(CanvasLayout, ARunThatIsDrawnLeavesTheWorldAsOneThatIsNot) {
  // The last layout before drawing runs whether a frame is drawn or not, so that pictures and a
  // window never change the game: the same positions to the last bit, frame after frame.
  std::vector<engine::Vector3> drawn = DriftPath(true);
  if (drawn.empty()) GTEST_SKIP() << "no offscreen OpenGL ES here";
  std::vector<engine::Vector3> undrawn = DriftPath(false);
  ASSERT_EQ(drawn.size(), undrawn.size());
  for (size_t i = 0; i < drawn.size(); ++i)
    ASSERT_EQ(drawn[i], undrawn[i]) << "frame " << i / 8 << ", mark " << i % 8;
}

}  // namespace
