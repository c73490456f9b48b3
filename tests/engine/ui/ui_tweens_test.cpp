// Tweens of canvas elements: an anchored move and a size change that die with the transform's
// tweens, fades of a group and of a graphic, a fill and a slider's value, on unscaled time while the
// game is paused.

#include "engine/ui/ui_tweens.h"

#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;

class UiTweensTest : public vantor::test::UiTest {};

TEST_F(UiTweensTest, ElementsMoveFadeAndFillAndStopWithTheirTargets) {
  engine::RectTransform& panel = Box("Panel", {414, 896}, {200, 100});
  auto img = panel.Owner().AddComponent<engine::Image>();
  auto group = panel.Owner().AddComponent<engine::CanvasGroup>();
  auto slider = panel.Owner().AddComponent<engine::Slider>();
  img->type = engine::ImageType::Filled;
  img->SetFillAmount(1);
  engine::UiTweens::AnchorMove(panel, {414, 1200}, 1).SetEase(engine::Ease::Linear);
  engine::UiTweens::SizeDelta(panel, {400, 100}, 1).SetEase(engine::Ease::Linear);
  engine::UiTweens::Fade(*group, 0, 1).SetEase(engine::Ease::Linear);
  engine::UiTweens::Fade(*img, 0.5f, 1).SetEase(engine::Ease::Linear);
  engine::UiTweens::FillAmount(*img, -2, 1).SetEase(engine::Ease::Linear);  // clamped to 0
  engine::UiTweens::Value(*slider, 1, 1).SetEase(engine::Ease::Linear);
  world.StepSeconds(0.5);
  EXPECT_NEAR(panel.AnchoredPosition().y, 1048, 8);
  EXPECT_NEAR(panel.Size().x, 300, 8);
  EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
  EXPECT_NEAR(img->color.a, 0.75f, 0.02f);
  EXPECT_NEAR(img->FillAmount(), 0.5f, 0.03f);
  EXPECT_NEAR(slider->Value(), 0.5f, 0.03f);
  // Killing the transform's tweens stops the move and the size; the rest go on.
  engine::Tweens::KillTarget(&panel.GetTransform());
  Vector2 stopped = panel.AnchoredPosition();
  world.StepSeconds(0.6);
  EXPECT_EQ(panel.AnchoredPosition(), stopped);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(img->FillAmount(), 0);
}

TEST_F(UiTweensTest, UnscaledUiTweensRunWhileThePauseHoldsTime) {
  engine::RectTransform& bar = Box("Bar", {414, 896}, {200, 100});
  auto img = bar.Owner().AddComponent<engine::Image>();
  engine::Time::SetPauseHold(true);
  engine::UiTweens::FillAmount(*img, 0, 0.5f).SetUnscaled();
  engine::UiTweens::AnchorMoveX(bar, 0, 0.5f);  // game time: stands still
  world.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(img->FillAmount(), 0);
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().x, 414);
  engine::Time::SetPauseHold(false);
}

}  // namespace
