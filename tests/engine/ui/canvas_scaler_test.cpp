// The scaler keeps layouts made for 828 x 1792 on the screens a phone may have: matching the width,
// the height or a blend, on 9:16, 9:19.5, 9:21 and 3:4, the root canvas becomes the screen over the
// scale factor. The safe area is the whole screen unless a run sets one, and it stays on the screen.

#include "engine/ui/canvas_scaler.h"

#include "engine/ui/screen.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;

class CanvasScalerTest : public vantor::test::UiTest {};

TEST_F(CanvasScalerTest, MatchKeepsTheChosenSideOfTheReferenceOnEveryShape) {
  struct Case {
    const char* shape;
    engine::Vector2Int screen;
    float match;
    Vector2 canvasSize;
  };
  const Case cases[] = {
      {"9:19.5 width", {414, 896}, 0, {828, 1792}},
      {"9:16 width", {1080, 1920}, 0, {828, 1472}},
      {"9:16 height", {1080, 1920}, 1, {1008, 1792}},
      {"9:21 width", {1080, 2520}, 0, {828, 1932}},
      {"9:21 height", {1080, 2520}, 1, {768, 1792}},
      {"3:4 width", {1536, 2048}, 0, {828, 1104}},
      {"3:4 height", {1536, 2048}, 1, {1344, 1792}},
      // A blend in log space, between the two.
      {"3:4 half", {1536, 2048}, 0.5f, {1054.9f, 1406.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    scaler->matchWidthOrHeight = c.match;
    world.Host().SetScreenSize(c.screen);
    world.Step();
    Vector2 size = canvasRect->Size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.5f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.5f);
    EXPECT_NEAR(canvas->ScaleFactor() * size.x, static_cast<float>(c.screen.x), 1e-2f);
  }
}

TEST_F(CanvasScalerTest, ConstantPixelSizeAndEmptyScreensAreSafe) {
  scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
  scaler->scaleFactor = 2;
  world.Step();
  EXPECT_EQ(canvasRect->Size(), Vector2(207, 448));
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  world.Host().SetScreenSize({0, 0});  // minimised
  world.Step();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
  EXPECT_EQ(canvasRect->Size(), Vector2(0, 0));
}

TEST_F(CanvasScalerTest, TheSafeAreaIsTheScreenUnlessARunSetsOne) {
  engine::UiRect full = engine::Screen::SafeArea();
  EXPECT_EQ(full, (engine::UiRect{0, 0, 414, 896}));
  engine::Screen::SetSafeArea({0, 34, 414, 828});
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::UiRect{0, 34, 414, 828}));
  engine::Screen::SetSafeArea({-20, 800, 500, 300});  // reaches off the screen: clipped
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::UiRect{0, 800, 414, 96}));
  engine::Screen::ResetSafeArea();
  EXPECT_EQ(engine::Screen::SafeArea(), full);
}

}  // namespace
