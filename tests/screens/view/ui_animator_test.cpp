// The view animator: where each channel starts and ends, the edges of the root canvas that moves
// come from, instant and timed channels on unscaled time, loops that settle and swing, stopping by
// id with completion, and the record queries.

#include "screens/view/ui_animator.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace {

using engine::Vector3;
using Korvane::UI::AnimationAction;
using Korvane::UI::AnimationType;
using Korvane::UI::Direction;
using Korvane::UI::UIAnimation;
using Korvane::UI::UIAnimator;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 0.01f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

/// A root canvas of 1080 x 2340 units (one unit a pixel) with one 600 x 400 element in its middle.
class UIAnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Host().SetScreenSize({1080, 2340});
    engine::SceneObject& c = world.Make("Canvas");
    c.SetActive(false);
    c.AddComponent<engine::RectTransform>();
    auto scaler = c.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    c.AddComponent<engine::Canvas>();
    c.SetActive(true);
    engine::SceneObject& o = world.Make("Element", &c.GetTransform());
    rect = o.AddComponent<engine::RectTransform>().Get();
    rect->SetSizeDelta({600, 400});
    world.Step();
  }

  vantor::test::TestWorld world;
  engine::RectTransform* rect = nullptr;
};

TEST_F(UIAnimatorTest, AMoveFromTheLeftStartsJustOutsideTheRootCanvas) {
  UIAnimation show(AnimationType::Show);
  show.Move.Enabled = true;
  show.Move.Direction = Direction::Left;
  show.Move.Duration = 0.5f;
  // X = 1080 / 2 + 600 * 0.5.
  ExpectNear(UIAnimator::GetAnimationMoveFrom(*rect, show, {0, 0, 0}), {-840, 0, 0});
  ExpectNear(UIAnimator::GetAnimationMoveTo(*rect, show, {0, 0, 0}), {0, 0, 0});
  UIAnimation hide(AnimationType::Hide);
  hide.Move = show.Move;
  ExpectNear(UIAnimator::GetAnimationMoveTo(*rect, hide, {0, 0, 0}), {-840, 0, 0});

  UIAnimator::Move(*rect, show, {-840, 0, 0}, {0, 0, 0}, false);
  ExpectNear(rect->AnchoredPosition3D(), {-840, 0, 0});
  world.StepSeconds(0.25);
  EXPECT_GT(rect->AnchoredPosition().x, -840);
  EXPECT_LT(rect->AnchoredPosition().x, 0);
  world.StepSeconds(0.3);
  ExpectNear(rect->AnchoredPosition3D(), {0, 0, 0});
}

TEST_F(UIAnimatorTest, EachDirectionNamesItsPointOutsideTheCanvas) {
  rect->SetPivot({0, 1});  // X = 540 + 600 * 0 = 540, Y = 1170 + 400 * 1 = 1570
  struct Case {
    Direction direction;
    Vector3 expected;
  };
  const Vector3 rest{10, 20, 5};
  const Case cases[] = {
      {Direction::Left, {-540, 20, 5}},      {Direction::Right, {540, 20, 5}},
      {Direction::Top, {10, 1570, 5}},       {Direction::Bottom, {10, -1570, 5}},
      {Direction::TopLeft, {-540, 1570, 5}}, {Direction::TopCenter, {0, 1570, 5}},
      {Direction::TopRight, {540, 1570, 5}}, {Direction::MiddleLeft, {-540, 0, 5}},
      {Direction::MiddleCenter, {0, 0, 5}},  {Direction::MiddleRight, {540, 0, 5}},
      {Direction::BottomLeft, {-540, -1570, 5}}, {Direction::BottomCenter, {0, -1570, 5}},
      {Direction::BottomRight, {540, -1570, 5}}, {Direction::CustomPosition, {7, 8, 9}},
  };
  for (const Case& c : cases) {
    UIAnimation a(AnimationType::Show);
    a.Move.Direction = c.direction;
    a.Move.CustomPosition = {7, 8, 9};
    SCOPED_TRACE(static_cast<int>(c.direction));
    ExpectNear(UIAnimator::GetToPositionByDirection(*rect, a, rest), c.expected);
  }
  const std::pair<Direction, Direction> reversed[] = {
      {Direction::Left, Direction::Right},           {Direction::Top, Direction::Bottom},
      {Direction::TopLeft, Direction::BottomRight},  {Direction::TopCenter, Direction::BottomCenter},
      {Direction::TopRight, Direction::BottomLeft},  {Direction::MiddleLeft, Direction::MiddleRight},
      {Direction::MiddleCenter, Direction::MiddleCenter}, {Direction::CustomPosition, Direction::CustomPosition},
  };
  for (auto [a, b] : reversed) {
    EXPECT_EQ(UIAnimator::ReverseDirection(a), b);
    EXPECT_EQ(UIAnimator::ReverseDirection(b), a);
  }
  EXPECT_EQ(UIAnimator::ReverseDirection(static_cast<Direction>(99)), Direction::Left);
}

TEST_F(UIAnimatorTest, FromAndToFollowTheTableForEveryChannel) {
  // Shows start at From for rotate, scale and fade even without custom values; hides end at To.
  struct Case {
    AnimationType type;
    bool custom;
    Vector3 rotateFrom, rotateTo, scaleFrom, scaleTo;
    float fadeFrom, fadeTo;
  };
  const Vector3 rest{1, 2, 3}, from{10, 20, 30}, to{40, 50, 60};
  const Case cases[] = {
      {AnimationType::Show, false, from, rest, {10, 20, 1}, {1, 2, 1}, 0.2f, 0.7f},
      {AnimationType::Show, true, from, to, {10, 20, 1}, {40, 50, 1}, 0.2f, 0.9f},
      {AnimationType::Hide, false, rest, to, {1, 2, 1}, {40, 50, 1}, 0.7f, 0.9f},
      {AnimationType::Hide, true, from, to, {10, 20, 1}, {40, 50, 1}, 0.2f, 0.9f},
      {AnimationType::Loop, true, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.custom);
    UIAnimation a(c.type);
    a.Rotate.From = a.Scale.From = from;
    a.Rotate.To = a.Scale.To = to;
    a.Fade.From = 0.2f;
    a.Fade.To = 0.9f;
    a.Rotate.UseCustomFromAndTo = a.Scale.UseCustomFromAndTo = a.Fade.UseCustomFromAndTo = c.custom;
    ExpectNear(UIAnimator::GetAnimationRotateFrom(a, rest), c.rotateFrom);
    ExpectNear(UIAnimator::GetAnimationRotateTo(a, rest), c.rotateTo);
    ExpectNear(UIAnimator::GetAnimationScaleFrom(a, rest), c.scaleFrom);
    ExpectNear(UIAnimator::GetAnimationScaleTo(a, rest), c.scaleTo);
    EXPECT_FLOAT_EQ(UIAnimator::GetAnimationFadeFrom(a, 0.7f), c.fadeFrom);
    EXPECT_FLOAT_EQ(UIAnimator::GetAnimationFadeTo(a, 0.7f), c.fadeTo);
  }
  // A custom move runs from From to To whatever the direction says.
  UIAnimation show(AnimationType::Show);
  show.Move.UseCustomFromAndTo = true;
  show.Move.From = from;
  show.Move.To = to;
  ExpectNear(UIAnimator::GetAnimationMoveFrom(*rect, show, rest), from);
  ExpectNear(UIAnimator::GetAnimationMoveTo(*rect, show, rest), to);
}

TEST_F(UIAnimatorTest, TimedChannelsRunOnUnscaledTimeWhileThePauseHoldsTheGame) {
  UIAnimation show(AnimationType::Show);
  show.Scale.Enabled = true;
  show.Scale.Duration = 0.5f;
  engine::Time::SetTimeScale(0);
  UIAnimator::Scale(*rect, show, {0, 0, 0}, {2, 2, 7}, false);
  world.StepSeconds(0.6);
  ExpectNear(rect->GetTransform().LocalScale(), {2, 2, 1});
  engine::Time::SetTimeScale(1);
}

TEST_F(UIAnimatorTest, InstantChannelsSetTheEndAndRunBothCallbacks) {
  UIAnimation show(AnimationType::Show);
  show.Rotate.Enabled = show.Fade.Enabled = true;
  std::vector<std::string> calls;
  UIAnimator::Rotate(*rect, show, {0, 0, 0}, {0, 0, 90}, true, [&] { calls.push_back("start"); },
                     [&] { calls.push_back("complete"); });
  EXPECT_NEAR(rect->GetTransform().LocalEulerAngles().z, 90, 0.01f);
  // The element had no canvas group: fading adds one. Alpha outside 0..1 is kept inside it.
  ASSERT_FALSE(rect->Owner().GetComponent<engine::CanvasGroup>());
  UIAnimator::Fade(*rect, show, 0, 1.5f, true);
  auto group = rect->Owner().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
  // A disabled channel does nothing at all, callbacks included.
  UIAnimator::Move(*rect, show, {5, 5, 0}, {9, 9, 0}, true, [&] { calls.push_back("move"); });
  EXPECT_EQ(calls.size(), 2u);
  ExpectNear(rect->AnchoredPosition3D(), {0, 0, 0});
}

TEST_F(UIAnimatorTest, AMoveLoopSettlesAtOneSideThenSwingsAroundItsRest) {
  UIAnimation loop(AnimationType::Loop);
  loop.Move.Enabled = true;
  loop.Move.By = {20, 0, 0};
  loop.Move.Duration = 1;
  rect->SetAnchoredPosition({0, 100});
  UIAnimator::MoveLoop(*rect, loop, {0, 100, 0});
  world.StepSeconds(0.5);
  ExpectNear(rect->AnchoredPosition3D(), {-20, 100, 0}, 1);
  float minX = 0, maxX = -20;
  for (int frame = 0; frame < 150; ++frame) {
    world.Step();
    minX = std::min(minX, rect->AnchoredPosition().x);
    maxX = std::max(maxX, rect->AnchoredPosition().x);
    EXPECT_NEAR(rect->AnchoredPosition().y, 100, 0.01f);
  }
  EXPECT_NEAR(maxX, 20, 0.5f);
  EXPECT_NEAR(minX, -20, 0.5f);
  // Stopping the loop's channel by its id ends the swinging.
  UIAnimator::StopAnimations(rect, AnimationType::Loop, false);
  float x = rect->AnchoredPosition().x;
  world.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, x);
  // Only loops loop: a show record does nothing here.
  UIAnimation show(AnimationType::Show);
  show.Move = loop.Move;
  UIAnimator::MoveLoop(*rect, show, {0, 100, 0});
  EXPECT_EQ(engine::Tweens::Count(), 0u);
}

TEST_F(UIAnimatorTest, StoppingWithCompletionJumpsEachChannelToItsEnd) {
  UIAnimation show(AnimationType::Show);
  show.Move.Enabled = show.Fade.Enabled = true;
  show.Move.Duration = show.Fade.Duration = 2;
  int completed = 0;
  UIAnimator::Move(*rect, show, {0, 0, 0}, {100, 50, 0}, false, {}, [&] { ++completed; });
  UIAnimator::Fade(*rect, show, 0, 1, false);
  world.StepSeconds(0.2);
  EXPECT_EQ(UIAnimator::GetTweenId(*rect, AnimationType::Show, AnimationAction::Move),
            std::to_string(rect->InstanceId()) + "-Show-Move");
  // A hide of the same element is not touched by stopping its show.
  UIAnimator::StopAnimations(rect, AnimationType::Hide, true);
  EXPECT_LT(rect->AnchoredPosition().x, 100);
  UIAnimator::StopAnimations(rect, AnimationType::Show, true);
  ExpectNear(rect->AnchoredPosition3D(), {100, 50, 0});
  EXPECT_FLOAT_EQ(rect->Owner().GetComponent<engine::CanvasGroup>()->alpha, 1);
  EXPECT_EQ(completed, 1);
  UIAnimator::StopAnimations(nullptr, AnimationType::Show, true);
}

TEST(UIAnimation, DelaysAndDurationsCountOnlyEnabledChannels) {
  UIAnimation a(AnimationType::Show);
  EXPECT_FALSE(a.Enabled());
  EXPECT_FLOAT_EQ(a.StartDelay(), 0);
  EXPECT_FLOAT_EQ(a.TotalDuration(), 0);
  a.Move.StartDelay = 0.1f;  // disabled: counts for nothing
  a.Scale.Enabled = true;
  a.Scale.StartDelay = 0.3f;
  a.Scale.Duration = 0.5f;
  a.Fade.Enabled = true;
  a.Fade.StartDelay = 0.6f;
  a.Fade.Duration = 0.1f;
  EXPECT_TRUE(a.Enabled());
  EXPECT_FLOAT_EQ(a.StartDelay(), 0.3f);
  EXPECT_FLOAT_EQ(a.TotalDuration(), 0.8f);
  // A punch has no fade; an undefined animation is never enabled.
  UIAnimation punch(AnimationType::Punch);
  punch.Fade.Enabled = true;
  EXPECT_FALSE(punch.Enabled());
  UIAnimation undefined(AnimationType::Undefined);
  undefined.Move.Enabled = true;
  EXPECT_FALSE(undefined.Enabled());
  // Reset gives every channel the type and the defaults back.
  a.Reset(AnimationType::Hide);
  EXPECT_EQ(a.Fade.AnimationType, AnimationType::Hide);
  EXPECT_FALSE(a.Scale.Enabled);
  EXPECT_FLOAT_EQ(a.Fade.By, 0.5f);
  EXPECT_EQ(a.Rotate.RotateMode, engine::RotateMode::Beyond360);
  EXPECT_EQ(a.Move.NumberOfLoops, -1);
  EXPECT_EQ(a.Move.Ease, engine::Ease::Linear);
}

}  // namespace
