// The overlays drawn from their shipped templates, read back from an offscreen target: the
// transition covers the screen with its sky, the dialog's window and buttons stand over its shade,
// the tutorial's top text and hand sit clear of the screen's edges, and the advert screen darkens
// everything. Set VANTOR_UI_PICTURES to a folder to keep the pictures; each screen is taken at
// 9:16, 9:19.5 and 3:4.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/dialog/dialog_controller.h"
#include "screens/dialog/dialog_view.h"
#include "screens/dialog/lock_screen_controller.h"
#include "screens/screens_world.h"
#include "screens/transition/preloader_view.h"
#include "screens/transition/transition_controller.h"
#include "screens/transition/transition_view.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/tutorial_view.h"
#include "services/publisher/ad_screen.h"
#include "services/publisher/publisher_sdk.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
namespace {
// As in the render tests: Mesa's driver keeps a few allocations for the life of the process.
const bool kPinnedGlDriver = [] {
  // RTLD_NODELETE keeps each library mapped after the driver closes it, so its globals still point
  // at those allocations when leaks are counted at exit. The returned handles are ignored, so a
  // library that isn't installed changes nothing.
  for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "libGLX_mesa.so.0",
                          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
  // The value itself is unused; it gives the namespace-scope constant an initializer, which runs
  // the loop before main and so before a test opens a GL context.
  return true;
}();
}  // namespace
#endif
#endif

namespace {

namespace fs = std::filesystem;

// Channels run 0 to 255, widened to int so they compare directly with the limits in the tests.
struct Pixel {
  int r, g, b;
};

// The name ends up both in the picture's file name, as is, and in the test's name, where dots are
// replaced.
struct Shape {
  const char* name;
  engine::Vector2Int size;
};
const Shape kShapes[] = {{"9x16", {414, 736}}, {"9x19.5", {414, 896}}, {"3x4", {600, 800}}};

class ScreensLookTest : public ::testing::TestWithParam<Shape> {
 protected:
  // The host's screen and the offscreen target get the same size, so layout positions and read
  // pixels agree. A skip here also skips the test body, but TearDown still runs, with render null
  // if the skip came before it was set.
  void SetUp() override {
    world.world.Host().SetScreenSize(GetParam().size);
    std::string error;
    graphics = engine::OffscreenGraphics::Create(GetParam().size, error, 1);
    if (!graphics) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
    if (!engine::FontLibrary::Current().Has(engine::FontWeight::Black)) GTEST_SKIP() << "League Spartan is not installed";
    render = &engine::RenderModule::Of(world.world.Engine());
    ASSERT_TRUE(render->AttachGraphics(graphics.get()));
    graphics->SetDrawEveryFrame(true);
    // The game's canvas keeps the reference width, as the boot scene's does.
    world.canvas->Owner().GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0;
    // A stand-in for the game beneath: a mid grey screen.
    engine::SceneObject& back = world.world.Make("Game", &world.canvas->GetTransform());
    // The backdrop is switched off while its components are added and set up, so it first becomes
    // active with its final anchors and colour.
    back.SetActive(false);
    auto r = back.AddComponent<engine::RectTransform>();
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    // With the anchors at opposite corners, a zero size delta makes the rect exactly as large as
    // the canvas in every shape.
    r->SetSizeDelta({0, 0});
    back.AddComponent<engine::Image>()->color = {0.5f, 0.5f, 0.5f, 1};
    back.SetActive(true);
    // The first sibling is drawn beneath the later ones, so the screens under test cover the grey.
    back.GetTransform().SetAsFirstSibling();
  }
  // Graphics is declared after world and therefore destroyed before it; detaching first keeps the
  // render module from holding a pointer to a destroyed target.
  void TearDown() override {
    if (render) render->AttachGraphics(nullptr);
    for (const auto& m : log.Messages())
      if (m.level != engine::LogLevel::Info) ADD_FAILURE() << m.text;
  }
  /// The pixel at a fraction of the screen (0..1 from the bottom left).
  Pixel At(float fx, float fy) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    // The min keeps a fraction of 1 on the last column, where the product would be one past the
    // end.
    int x = std::min(size.x - 1, static_cast<int>(fx * static_cast<float>(size.x)));
    int y = std::min(size.y - 1, static_cast<int>(fy * static_cast<float>(size.y)));
    // The buffer starts with the top row while y counts from the bottom, so the row is flipped. At
    // 414 x 736, At(0.05, 0.95) gives x 20 and y 699, hence row 36 and byte (36 * 414 + 20) * 4 =
    // 59696.
    size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  // Does nothing when the variable is unset or empty. The dialog at 9:16 is saved as
  // dialog_9x16.png.
  void Keep(const std::string& name) {
    const char* folder = std::getenv("VANTOR_UI_PICTURES");
    if (!folder || !*folder) return;
    std::string error;
    fs::create_directories(folder);
    EXPECT_TRUE(graphics->SavePng((fs::path(folder) / (name + "_" + GetParam().name + ".png")).string(), error))
        << error;
  }
  /// The element lies inside the screen (edges included).
  void ExpectOnScreen(const engine::RectTransform& rect) {
    // Corner 0 is the bottom left and corner 2 the top right, which is enough for an upright rect.
    // Half a pixel of slack absorbs rounding in the layout.
    engine::Vector3 c[4];
    rect.GetWorldCorners(c);
    engine::Vector2 s{static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)};
    EXPECT_GE(c[0].x, -0.5f) << rect.Owner().Path();
    EXPECT_GE(c[0].y, -0.5f) << rect.Owner().Path();
    EXPECT_LE(c[2].x, s.x + 0.5f) << rect.Owner().Path();
    EXPECT_LE(c[2].y, s.y + 0.5f) << rect.Owner().Path();
  }

  // Order matters here: world is built from content's path, and log exists before world, so it
  // also catches messages from building it.
  vantor::test::ScreensContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  std::unique_ptr<engine::OffscreenGraphics> graphics;
  engine::RenderModule* render = nullptr;
};

TEST_P(ScreensLookTest, TheTransitionCoversTheScreenWithItsSky) {
  auto transition = world.menu->Create<Korvane::TransitionController>();
  transition->Show(true);
  world.Step(3);
  Keep("transition");
  Pixel top = At(0.05f, 0.95f), bottom = At(0.05f, 0.05f);
  EXPECT_GT(top.b, 180);
  EXPECT_LT(top.r, 120);
  EXPECT_GT(bottom.g, top.g);  // the sky lightens towards the horizon
  ExpectOnScreen(*engine::RectTransform::Of(transition->View()->text->Owner()));
  ExpectOnScreen(*engine::RectTransform::Of(transition->View()->preloader->Owner()));
}

TEST_P(ScreensLookTest, TheDialogStandsOverItsShade) {
  auto dialog = world.menu->Create<Korvane::UI::DialogController>();
  dialog->Reset()
      .SetTitleText("Bonus coins")
      .SetIconWithText("ui/coin", "x500")
      .SetDialogText("Watch a short video and get 500 coins for your next upgrade?")
      .SetButton1("Watch", {}, "ui/play_icon")
      .SetButton2("No", {})
      .Show(true);
  world.Step(3);
  Keep("dialog");
  // The backdrop's 0.5 grey is about 128 per channel, so a red below 90 can't be the bare
  // backdrop.
  Pixel shade = At(0.03f, 0.5f), window = At(0.5f, 0.37f);
  EXPECT_LT(shade.r, 90);  // grey darkened by the shade
  EXPECT_GT(window.r, 200);  // the white window
  for (auto* button : {dialog->View()->button1.Get(), dialog->View()->button2.Get(), dialog->View()->closeButton.Get()}) {
    const engine::RectTransform& r = *engine::RectTransform::Of(button->Owner());
    ExpectOnScreen(r);
    EXPECT_GE(r.Size().y, 88);  // a finger's worth
  }
}

TEST_P(ScreensLookTest, TheLockScreenDimsWithItsSpinner) {
  auto lock = world.menu->Create<Korvane::UI::LockScreenController>();
  lock->Show();
  world.Step(3);
  Keep("lock_screen");
  // The upper limit shows that the 128 grey was dimmed, the lower one that it still shows through
  // instead of being covered in black.
  Pixel p = At(0.1f, 0.9f);
  EXPECT_LT(p.r, 120);
  EXPECT_GT(p.r, 60);
}

TEST_P(ScreensLookTest, TheTutorialsTopTextAndHandStayOnScreen) {
  auto tutorial = world.menu->Create<Korvane::UI::TutorialController>();
  tutorial->ShowTopText("Drag to aim. The guns fire on their own!", 5);
  tutorial->PointAndMove({200, 300, 0}, {260, 360, 0});
  tutorial->ShowTextInCenter("Tap to continue", {1, 1, 1, 1}, 44, {0, -200});
  // The hand is checked wherever its move has brought it after 0.8 seconds, not only at an end
  // point.
  world.StepSeconds(0.8);
  Keep("tutorial");
  ExpectOnScreen(*tutorial->View()->topPanel);
  ExpectOnScreen(*tutorial->View()->hand);
}

TEST_P(ScreensLookTest, TheAdvertScreenDarkensEverything) {
  // The bright sky goes beneath the advert on purpose: its blue is above 180 near the top, so a
  // corner blue below 60 must come from the advert's darkening.
  auto transition = world.menu->Create<Korvane::TransitionController>();
  transition->Show(true);
  PublisherSdk::ShowInterstitial({}, true, "inter_level_between");
  world.StepSeconds(0.5);
  Keep("advert");
  // An assert rather than an expect, because the lines below dereference Current().
  ASSERT_TRUE(AdScreen::Current() && AdScreen::Current()->IsShown());
  Pixel corner = At(0.03f, 0.97f);
  EXPECT_LT(corner.r, 40);
  EXPECT_LT(corner.b, 60);
  ExpectOnScreen(*engine::RectTransform::Of(AdScreen::Current()->countdown->Owner()));
  // Nothing is pressed in between: the advert has to close by itself within these two seconds.
  world.StepSeconds(2);
  EXPECT_FALSE(AdScreen::Current()->IsShown());
}

}  // namespace

// Runs each test once per shape, with the shape as a readable suffix instead of an index.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreensLookTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name, so 9x19.5 becomes 9x19_5. The change is made on a
                           // copy.
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });
