// The HUD drawn from its shipped template over a stand-in for the gunner's view (sky above, the
// gun's dark mass in the lower quarter), read back from an offscreen target at 9:16, 9:19.5, 9:21
// and 3:4: the aim circle sits at the centre of the screen, the top bar's buttons and counters and
// the health bar stay on screen and clear of each other, the missile button and the medals keep
// away from the aim, buttons are a finger wide, and the damage flash reddens the screen's edge.
// Set VANTOR_UI_PICTURES to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/offscreen_graphics.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_module.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "common/persistence/save_box.h"
#include "screens/hud/hud_fixture.h"
#include "screens/hud/in_game_controller.h"
#include "screens/hud/in_game_view.h"
#include "screens/hud/progress_bar.h"
#include "screens/medals/medal_animator.h"
#include "screens/medals/medals_controller.h"
#include "screens/widgets/stage_progress.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
namespace {
// As in the render tests: Mesa's driver keeps a few allocations for the life of the process.
const bool kPinnedGlDriver = [] {
  // A library that dlopen cannot find is passed over, since its result is not looked at.
  // RTLD_NODELETE keeps a found one mapped to the end of the process, so memory that its globals
  // point to can still be reached when the leak check runs at exit.
  for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "libGLX_mesa.so.0",
                          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
  // The value means nothing; it gives the lambda a constant to initialise, which runs it before a
  // test makes a GL context.
  return true;
}();
}  // namespace
#endif
#endif

namespace {

namespace fs = std::filesystem;

struct Pixel {
  int r, g, b;
};

// One screen to test. The name goes into the picture's file name as it stands and into the test's
// name with its dot replaced.
struct Shape {
  const char* name;
  engine::Vector2Int size;
};
// The canvas scales by width alone, so the three 414 wide screens draw a canvas unit at half a
// pixel and differ in height: 1472, 1792 and 1932 units. The 600x800 one is the shortest, at 1104
// units, and so the tightest for what is stacked from top to bottom.
const Shape kShapes[] = {{"9x16", {414, 736}}, {"9x19.5", {414, 896}}, {"9x21", {414, 966}}, {"3x4", {600, 800}}};

/// Screen pixels: x, y of the lower left corner, then the upper right.
struct Box {
  engine::Vector2 lo, hi;
  // The comparisons are strict, so boxes that share an edge do not overlap: spans 0 to 10 and 10
  // to 20 are clear of each other.
  bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  engine::Vector2 Center() const { return (lo + hi) * 0.5f; }
};

class HudLookTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    // The screen and the offscreen target get the same size, so a layout position is also a pixel
    // position in the frame read back.
    world.world.Host().SetScreenSize(GetParam().size);
    std::string error;
    graphics = engine::OffscreenGraphics::Create(GetParam().size, error, 1);
    // A skip here or below leaves render null. The test body is then not run, but TearDown still
    // is, which is why it checks the pointer.
    if (!graphics) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
    if (!engine::FontLibrary::Current().Has(engine::FontWeight::Black)) GTEST_SKIP() << "League Spartan is not installed";
    render = &engine::RenderModule::Of(world.world.Engine());
    ASSERT_TRUE(render->AttachGraphics(graphics.get()));
    // The tests read the target straight after stepping, so a frame left undrawn would hand them
    // an older picture.
    graphics->SetDrawEveryFrame(true);
    // The game's canvas keeps the reference width, as the boot scene's does.
    world.canvas->Owner().GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0;
    Backdrop("Sky", {0, 0}, {1, 1}, "ui/sky_gradient", {1, 1, 1, 1});
    Backdrop("Gun", {0.3f, 0}, {0.7f, 0.25f}, "", {0.2f, 0.22f, 0.26f, 1});

    hud = world.menu->Create<Vantor::InGameController>();
    ASSERT_TRUE(hud->View());
    // The box is loaded, changed in one field and written back, which keeps the rest of the save.
    // This has to come before Show, which takes the level number from it.
    Korvane::SaveBox box = Korvane::SaveBoxLoader::Load();
    box.displayLevelIndex = 12;
    Korvane::SaveBoxLoader::Write(box);
    hud->Show();
    hud->ShowAim(true);
    hud->ShowHealthBar(true);
    // Set at once, so no trailing layer is still moving when the frame is read.
    hud->GetPlayerHealthBar()->SetValue(64, 100, true);
    hud->ShowWavesCount(true);
    hud->SetWavesCount("Waves:", 2, 3);
    hud->ShowWeaponButton(true);
    hud->GetAimProgress()->SetFillAmount(0.35f);
    // Lets the show animation finish, so that positions and colours are measured at rest.
    world.StepSeconds(0.5);
  }
  void TearDown() override {
    // The module was given a bare pointer, and graphics is destroyed before world because it is
    // declared after it. Without this the engine would outlive the target it still points to.
    if (render) render->AttachGraphics(nullptr);
    vantor::test::ExpectCleanLog(log);
  }

  // Fills the given part of the canvas: with a size delta of zero the anchors alone set the
  // rectangle. The object stays inactive until its fields are set, and it takes no touches.
  void Backdrop(const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax, const char* sprite,
                engine::Color color) {
    engine::SceneObject& o = world.world.Make(name, &world.canvas->GetTransform());
    o.SetActive(false);
    auto r = o.AddComponent<engine::RectTransform>();
    r->SetAnchorMin(anchorMin);
    r->SetAnchorMax(anchorMax);
    r->SetSizeDelta({0, 0});
    auto image = o.AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = false;
    o.SetActive(true);
  }
  // Takes fractions of the screen from its lower left corner. It reads back the whole target for
  // one pixel, so loops use the overload below on a frame read once.
  Pixel At(float fx, float fy) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    return At(rgba, size, fx, fy);
  }
  /// A pixel of a frame already read back.
  static Pixel At(const std::vector<uint8_t>& rgba, engine::Vector2Int size, float fx, float fy) {
    // A fraction of 1 would land one past the last column, so it is held to size.x - 1.
    int x = std::min(size.x - 1, static_cast<int>(fx * static_cast<float>(size.x)));
    int y = std::min(size.y - 1, static_cast<int>(fy * static_cast<float>(size.y)));
    // Rows are stored from the top while y counts from the bottom, hence the flip. At 414x736, the
    // point (0.02, 0.5) is x 8, y 368, which is row 367 and byte 607784.
    size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  void Keep(const std::string& name) {
    const char* folder = std::getenv("VANTOR_UI_PICTURES");
    if (!folder || !*folder) return;
    std::string error;
    fs::create_directories(folder);
    EXPECT_TRUE(graphics->SavePng((fs::path(folder) / (name + "_" + GetParam().name + ".png")).string(), error))
        << error;
  }
  // Syncs the layout first, so a change made since the last step is measured too. Corners 0 and 2
  // are the lower left and upper right, which describe the whole box as long as it is not rotated.
  static Box BoxOf(const engine::Component& c) {
    const engine::RectTransform& r = *engine::RectTransform::Of(c.Owner());
    r.Sync();
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
  }
  void ExpectOnScreen(const engine::Component& c) {
    Box b = BoxOf(c);
    engine::Vector2 s{static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)};
    // Half a pixel of slack on each side absorbs rounding in the layout.
    EXPECT_GE(b.lo.x, -0.5f) << c.Owner().Path();
    EXPECT_GE(b.lo.y, -0.5f) << c.Owner().Path();
    EXPECT_LE(b.hi.x, s.x + 0.5f) << c.Owner().Path();
    EXPECT_LE(b.hi.y, s.y + 0.5f) << c.Owner().Path();
  }
  /// Canvas units of a box's smaller side.
  static float Units(const Box& b, float pixelsPerUnit) {
    return std::min(b.hi.x - b.lo.x, b.hi.y - b.lo.y) / pixelsPerUnit;
  }

  // The order matters: the world is built from the content's path, and the log is already
  // listening while it is built.
  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::unique_ptr<engine::OffscreenGraphics> graphics;
  engine::RenderModule* render = nullptr;
  std::shared_ptr<Vantor::InGameController> hud;
};

TEST_P(HudLookTest, TheHudStandsClearOverTheGunnersView) {
  hud->AddMedal(2);
  hud->AddMedal(3);
  world.StepSeconds(0.5);
  Keep("hud");
  Korvane::UI::InGameView& v = *hud->View();
  engine::Vector2 screen{static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)};
  // 828 is the canvas's reference width, so a unit is 0.5 pixels on a 414 wide screen and about
  // 0.72 on a 600 wide one.
  float pixelsPerUnit = screen.x / 828;

  // The aim circle is at the centre, where the gun's ray goes.
  Box aim = BoxOf(*hud->GetAimProgress()->Owner().Parent()->GetTransform().GetComponent<engine::Image>());
  EXPECT_NEAR(aim.Center().x, screen.x / 2, 0.5f);
  EXPECT_NEAR(aim.Center().y, screen.y / 2, 0.5f);
  Pixel centre = At(0.5f, 0.5f);
  EXPECT_GT(centre.r, 200);  // the white dot
  EXPECT_GT(centre.b, 200);

  std::vector<const engine::Component*> top = {v.settingsButton.Get(), v.stagePanel.Get(), v.waveCounterText.Get(),
                                               v.money.Get(), v.healthBar.Get()};
  for (const engine::Component* c : top) ExpectOnScreen(*c);
  // Starting j after i compares each pair once and no piece with itself: ten pairs for the five
  // pieces.
  for (size_t i = 0; i < top.size(); ++i)
    for (size_t j = i + 1; j < top.size(); ++j)
      EXPECT_FALSE(BoxOf(*top[i]).Overlaps(BoxOf(*top[j])))
          << top[i]->Owner().Path() << " and " << top[j]->Owner().Path();
  for (const engine::Component* c : top) EXPECT_FALSE(BoxOf(*c).Overlaps(aim)) << c->Owner().Path();

  ExpectOnScreen(*v.weaponButton);
  EXPECT_FALSE(BoxOf(*v.weaponButton).Overlaps(aim));
  // 88 units come to 44 pixels on the 414 wide screens and about 64 on the 600 wide one.
  EXPECT_GE(Units(BoxOf(*v.weaponButton), pixelsPerUnit), 88);
  EXPECT_GE(Units(BoxOf(*v.settingsButton), pixelsPerUnit), 88);

  // Fixes the number first, since the loop below would pass without checking a thing if no medal
  // had been made.
  ASSERT_EQ(v.medalsController->Medals().size(), 2u);
  for (auto& medal : v.medalsController->Medals()) {
    ExpectOnScreen(*medal);
    EXPECT_FALSE(BoxOf(*medal).Overlaps(aim));
    for (const engine::Component* c : top) EXPECT_FALSE(BoxOf(*medal).Overlaps(BoxOf(*c))) << c->Owner().Path();
    EXPECT_FALSE(BoxOf(*medal).Overlaps(BoxOf(*v.weaponButton)));
  }
  EXPECT_EQ(v.stageText->text, "Level 12");
  EXPECT_EQ(v.healthBar->progressText->text, "64/100");
}

TEST_P(HudLookTest, AHitFromTheLeftReddensTheLeftEdge) {
  // The limits below are relative to this reading, because the flash is blended over the sky and
  // its final colour depends on what lies behind.
  Pixel before = At(0.02f, 0.5f);
  hud->ShowDamageOverlay(EnemySideEnum::Left);
  world.StepSeconds(0.12);
  Keep("hud_damage_left");
  Pixel after = At(0.02f, 0.5f);
  EXPECT_GT(after.r, before.r + 40);
  EXPECT_LT(after.b, before.b - 40);
  Pixel right = At(0.98f, 0.5f);
  // The right edge is compared with the left one's earlier colour, so this relies on the backdrop
  // having the same red at both edges at this height.
  EXPECT_NEAR(right.r, before.r, 6);
}

TEST_P(HudLookTest, TheMissileButtonShowsItsReload) {
  hud->StartWeaponButtonCooldown(2);
  world.StepSeconds(0.5);
  Keep("hud_reload");
  // Half a second into a two second reload the linear overlay stands near 0.75; the limit leaves
  // room for frame timing.
  EXPECT_GT(hud->View()->weaponButtonOverlay->FillAmount(), 0.6f);
  EXPECT_FALSE(hud->View()->weaponButton->Interactable());
}

TEST_P(HudLookTest, TheReadyMissileButtonThrowsSparksOverTheScreen) {
  Korvane::UI::InGameView& v = *hud->View();
  Box button = BoxOf(*v.weaponButton);
  engine::Vector2 screen{static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)};
  // Warm yellow pixels in the ring round the button, where only sky was.
  auto sparks = [&] {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    int n = 0;
    engine::Vector2 c = button.Center();
    float r = (button.hi.x - button.lo.x) * 0.5f;
    // 720 steps of half a degree go once round the button, on three rings outside its edge, so a
    // count is at most 2160.
    for (int i = 0; i < 720; ++i) {
      float a = static_cast<float>(i) * engine::kDeg2Rad * 0.5f;
      for (float k : {1.1f, 1.25f, 1.4f}) {
        engine::Vector2 p = c + engine::Vector2(std::cos(a), std::sin(a)) * r * k;
        // The rings can reach past the screen's edge, where there is no pixel to read.
        if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y) continue;
        Pixel px = At(rgba, size, p.x / screen.x, p.y / screen.y);
        if (px.r > 200 && px.g > 170 && px.b < 170) ++n;
      }
    }
    return n;
  };
  int before = sparks();
  hud->StartWeaponButtonCooldown(0.2f);
  // Waits out the cooldown and the whole highlight interval, then 0.3 s more for sparks to travel
  // out to the rings.
  world.StepSeconds(0.2 + v.weaponButtonHighlightInterval + 0.3);
  Keep("hud_highlight");
  EXPECT_TRUE(v.weaponButtonHighlight->IsPlaying());
  EXPECT_GT(sparks(), before + 10);
  // Pressed, the sparks are called off and die away.
  v.weaponButton->onClick.Raise();
  // Sparks already in flight live on after the press, so they get a second to die before the
  // count.
  world.StepSeconds(1);
  EXPECT_LE(sparks(), before + 2);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shapes, HudLookTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so 9x19.5 becomes 9x19_5.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });
