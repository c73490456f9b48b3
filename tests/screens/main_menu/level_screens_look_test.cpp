// The screens around a level drawn from their shipped templates and read back from an offscreen
// target at 9:16, 9:19.5, 9:21 and 3:4: every control lies on the screen, is at least a finger (88
// canvas units) tall and wide, and overlaps none of its neighbours; the main menu leaves the upper
// part of the screen open for the aircraft behind it. Set VANTOR_UI_PICTURES to a folder to keep
// the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/offscreen_graphics.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/ui/text.h"
#include "screens/fail/fail_controller.h"
#include "screens/fail/fail_view.h"
#include "screens/main_menu/level_screens_world.h"
#include "screens/main_menu/main_menu_controller.h"
#include "screens/main_menu/main_menu_view.h"
#include "screens/main_menu/upgrade_button.h"
#include "screens/pause/pause_controller.h"
#include "screens/pause/pause_view.h"
#include "screens/win/roller_enlarger_canvas.h"
#include "screens/win/win_controller.h"
#include "screens/win/win_view.h"
#include "template_screens/flying/flying_coins_controller.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
namespace {
// As in the render tests: Mesa's driver keeps a few allocations for the life of the process.
const bool kPinnedGlDriver = [] {
  // RTLD_NODELETE keeps each library mapped until the process ends, even if the driver loader
  // closes it earlier. A name that cannot be opened here gives a null handle, which is ignored, so
  // the list may name libraries a machine lacks.
  for (const char* lib : {"libEGL_mesa.so.0", "libglapi.so.0", "libGLX_mesa.so.0",
                          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
  return true;
}();
}  // namespace
#endif
#endif

namespace {

namespace fs = std::filesystem;

struct Shape {
  const char* name;
  engine::Vector2Int size;
};
// The name ends up in both the test's name and the picture's file name. The three phone shapes
// share a width of 414 and differ in height; 3x4 is the wide case, where the least height is left
// per unit of width.
const Shape kShapes[] = {{"9x16", {414, 736}}, {"9x19.5", {414, 896}}, {"9x21", {414, 966}}, {"3x4", {600, 800}}};

struct Pixel {
  int r, g, b;
};

/// A rectangle on the screen, in pixels.
struct Box {
  std::string name;
  engine::Vector2 min, max;
};

// Each test runs once per shape. It creates its controllers in the world, shows one screen, steps
// frames until it has opened, then measures the controls with BoxOf. Boxes are in pixels with y
// growing upwards, so they can be compared with the screen size directly.
class LevelScreensLookTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    world = std::make_unique<vantor::test::LevelScreensWorld>();
    // The layout and the offscreen target must have the same size, or the boxes would not match
    // the pixels that At reads.
    world->screens.world.Host().SetScreenSize(GetParam().size);
    std::string error;
    graphics = engine::OffscreenGraphics::Create(GetParam().size, error, 1);
    // A skip leaves SetUp at once, before render is set, yet TearDown still runs; that is why
    // TearDown tests render for null.
    if (!graphics) GTEST_SKIP() << "no offscreen OpenGL ES here: " << error;
    if (!engine::FontLibrary::Current().Has(engine::FontWeight::Black)) GTEST_SKIP() << "League Spartan is not installed";
    render = &engine::RenderModule::Of(world->screens.world.Engine());
    ASSERT_TRUE(render->AttachGraphics(graphics.get()));
    graphics->SetDrawEveryFrame(true);
    // A stand-in for the game beneath: a mid grey screen.
    engine::SceneObject& back = world->screens.world.Make("Game", &world->screens.canvas->GetTransform());
    // Inactive while it is assembled, so that it becomes active with its anchors and colour
    // already set.
    back.SetActive(false);
    auto r = back.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a size delta of zero stretch the grey over the whole canvas
    // in every shape.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    back.AddComponent<engine::Image>()->color = {0.5f, 0.5f, 0.5f, 1};
    back.SetActive(true);
    // It has to lie beneath the screens, so it goes ahead of its siblings.
    back.GetTransform().SetAsFirstSibling();
    world->Step();
  }
  void TearDown() override {
    // The render module holds a plain pointer to the target, so it is detached before the world
    // goes.
    if (render) render->AttachGraphics(nullptr);
    world.reset();
  }

  // Takes fractions of the screen measured from the left and the bottom, both at least zero. The
  // picture is stored top row first, hence the flip: at 414 by 736, (0.5, 0.5) gives x 207 and y
  // 368, which is stored row 367.
  Pixel At(float fx, float fy) {
    std::vector<uint8_t> rgba;
    engine::Vector2Int size;
    EXPECT_TRUE(graphics->ReadPixels(rgba, size));
    // A fraction of 1 would give 414, one past the last column, so it is held to 413.
    int x = std::min(size.x - 1, static_cast<int>(fx * static_cast<float>(size.x)));
    int y = std::min(size.y - 1, static_cast<int>(fy * static_cast<float>(size.y)));
    size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  void Keep(const std::string& name) {
    const char* folder = std::getenv("VANTOR_UI_PICTURES");
    // Unset and empty both mean that no pictures are wanted.
    if (!folder || !*folder) return;
    std::string error;
    fs::create_directories(folder);
    EXPECT_TRUE(graphics->SavePng((fs::path(folder) / (name + "_" + GetParam().name + ".png")).string(), error))
        << error;
  }
  template <class T>
  Box BoxOf(const engine::Ref<T>& element) {
    EXPECT_TRUE(element);
    const engine::RectTransform& rect = *engine::RectTransform::Of(element->Owner());
    rect.Sync();
    engine::Vector3 c[4];
    rect.GetWorldCorners(c);
    // Corners 0 and 2 are diagonal opposites, which is enough for an upright rectangle.
    return {element->Owner().Path(), {c[0].x, c[0].y}, {c[2].x, c[2].y}};
  }
  /// Pixels per canvas unit of the game's canvas.
  float Scale() { return world->screens.canvas->ScaleFactor(); }
  void ExpectOnScreen(const Box& b) {
    engine::Vector2 s{static_cast<float>(GetParam().size.x), static_cast<float>(GetParam().size.y)};
    // Half a pixel of slack on each side lets a control that sits flush with the edge pass despite
    // rounding.
    EXPECT_GE(b.min.x, -0.5f) << b.name;
    EXPECT_GE(b.min.y, -0.5f) << b.name;
    EXPECT_LE(b.max.x, s.x + 0.5f) << b.name;
    EXPECT_LE(b.max.y, s.y + 0.5f) << b.name;
  }
  void ExpectFingerSized(const Box& b) {
    // Dividing by the scale turns pixels back into canvas units: at a scale of 0.5, a button 44
    // pixels wide just passes.
    EXPECT_GE((b.max.x - b.min.x) / Scale(), 88) << b.name;
    EXPECT_GE((b.max.y - b.min.y) / Scale(), 88) << b.name;
  }
  void ExpectControls(const std::vector<Box>& controls) {
    for (const Box& b : controls) {
      ExpectOnScreen(b);
      ExpectFingerSized(b);
    }
  }
  /// No two of the boxes share any area.
  void ExpectApart(const std::vector<Box>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box &a = boxes[i], &b = boxes[j];
        // Boxes overlap only if their spans cross on both axes. Half a pixel is forgiven: a box
        // ending at x 100 and one starting at 99.6 count as apart, since 99.6 is not below 99.5.
        bool overlap = a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f &&
                       b.min.y < a.max.y - 0.5f;
        EXPECT_FALSE(overlap) << a.name << " overlaps " << b.name;
      }
  }

  // Declared before world so that it is destroyed after it, also when TearDown has not reset the
  // world.
  std::unique_ptr<engine::OffscreenGraphics> graphics;
  std::unique_ptr<vantor::test::LevelScreensWorld> world;
  engine::RenderModule* render = nullptr;
};

TEST_P(LevelScreensLookTest, TheWinScreen) {
  auto coins = world->screens.menu->Create<Korvane::FlyingCoinsController>();
  auto win = world->screens.menu->Create<Korvane::UI::WinController>();
  auto library = Settings::GetReference<Vantor::AchievementLibrary>();
  auto& content = world->screens.world.Engine().GetContent();
  // Set before Show, so that the medals block has four kinds to lay out when its box is compared
  // with its neighbours.
  library->_levelAchievements = {{content.Asset<Vantor::AchievementData>("DoubleKill").Get(), 3},
                                 {content.Asset<Vantor::AchievementData>("TripleKill").Get(), 2},
                                 {content.Asset<Vantor::AchievementData>("QuadKill").Get(), 1},
                                 {content.Asset<Vantor::AchievementData>("Rampage").Get(), 1}};
  win->SetLevelMoney(285).Show();
  win->View()->ShowMoney(true);
  world->StepSeconds(1.7);
  Keep("win");
  Korvane::UI::WinView& v = *win->View();
  ExpectControls({BoxOf(v.claimButton), BoxOf(v.noThanksButton)});
  ExpectApart({BoxOf(v.moneyPanel), BoxOf(engine::Ref<engine::Text>(v.levelMoneyText)),
               BoxOf(engine::Ref<Korvane::UI::RollerEnlargerCanvas>(v.roller)), BoxOf(v.medalsContainer),
               BoxOf(v.claimButton), BoxOf(v.noThanksButton)});
  // The title is looked up by name beside the roller; if the template renames it, the reference is
  // empty and BoxOf reports it.
  engine::Ref<engine::Transform> title(v.roller->Owner().Parent()->GetTransform().Find("Title"));
  ExpectApart({BoxOf(title), BoxOf(v.moneyPanel)});
  for (const Box& b : {BoxOf(title), BoxOf(v.moneyPanel), BoxOf(v.levelMoneyText), BoxOf(v.medalsCountText)})
    ExpectOnScreen(b);
}

TEST_P(LevelScreensLookTest, TheFailScreen) {
  auto fail = world->screens.menu->Create<Korvane::UI::FailController>();
  fail->Show();
  world->StepSeconds(1.2);
  Keep("fail");
  Korvane::UI::FailView& v = *fail->View();
  ExpectControls({BoxOf(v.reviveButton), BoxOf(v.menuButton)});
  ExpectApart({BoxOf(v.reviveButton), BoxOf(v.menuButton)});
  // The window is the revive button's parent, so this also requires the menu button to lie outside
  // the whole window.
  engine::Ref<engine::Transform> window(v.reviveButton->Owner().Parent()->GetTransform());
  ExpectOnScreen(BoxOf(window));
  ExpectApart({BoxOf(window), BoxOf(v.menuButton)});
}

TEST_P(LevelScreensLookTest, ThePauseScreen) {
  auto pause = world->screens.menu->Create<Korvane::UI::PauseController>();
  pause->ShowMenuButton(true).Show();
  world->StepSeconds(0.6);
  Keep("pause");
  Korvane::UI::PauseView& v = *pause->View();
  std::vector<Box> controls{BoxOf(v.audioButton), BoxOf(v.vibrateButton), BoxOf(v.resumeButton), BoxOf(v.menuButton),
                            BoxOf(v.privacyPolicyButton)};
  ExpectControls(controls);
  ExpectApart(controls);
}

TEST_P(LevelScreensLookTest, TheMainMenuLeavesTheSkyOpenAboveTheShop) {
  auto pause = world->screens.menu->Create<Korvane::UI::PauseController>();
  auto menu = world->screens.menu->Create<Vantor::MainMenuController>();
  // The video must be ready before the menu opens, or the gun's offer would be held with a spinner
  // instead of being drawn as an offer.
  world->WaitForVideo();
  world->SetDisplayLevel(5);
  world->SetMoney(70);  // the gun's next level (100) is a video offer, the aircraft's (50) is bought
  Settings::GetReference<Vantor::CharacterData>()->upgrades->Upgrade(0);
  menu->Show();
  world->StepSeconds(0.6);
  Keep("main_menu");
  Korvane::MainMenuView& v = *menu->View();
  std::vector<Box> controls{BoxOf(v.playButton), BoxOf(v.settingsButton)};
  // Finger size is asked of the button inside a card, while the overlap check below takes the
  // whole card.
  for (auto& entry : v.upgradeButtons) controls.push_back(BoxOf(entry->button));
  ExpectControls(controls);
  engine::Ref<engine::Transform> money(v.Owner().GetTransform().Find("SafeArea/MoneyPanel"));
  ExpectOnScreen(BoxOf(money));
  std::vector<Box> blocks{BoxOf(v.playButton), BoxOf(v.settingsButton), BoxOf(v.levelText), BoxOf(money)};
  for (auto& entry : v.upgradeButtons) blocks.push_back(BoxOf(entry));
  ExpectApart(blocks);
  // Between the level banner and the play button the game shows through.
  float open = (BoxOf(v.levelText).min.y - BoxOf(v.playButton).max.y) / static_cast<float>(GetParam().size.y);
  // At a height of 736 the gap must be more than about 147 pixels.
  EXPECT_GT(open, 0.2f);
  // Samples the middle of the gap. The grey of 0.5 reads back as about 128, so a panel or tint
  // drawn there shows up as a different value.
  Pixel sky = At(0.5f, (BoxOf(v.playButton).max.y / static_cast<float>(GetParam().size.y)) + open * 0.5f);
  EXPECT_NEAR(sky.r, 128, 3);
  EXPECT_NEAR(sky.b, 128, 3);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shapes, LevelScreensLookTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           // Test names may hold only letters, digits and underscores, so "9x19.5"
                           // becomes "9x19_5".
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '.') c = '_';
                           return n;
                         });
