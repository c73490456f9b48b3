// The linear routines of canvas elements (a rectangle's size towards a value or another rectangle,
// a canvas group's alpha, a text's alpha keeping its colour) run in game time, land exactly on
// their target and then call back; and the camera culling-mask helpers that the pause screen's way
// back to the menu uses to draw the player's aircraft again.

#include <gtest/gtest.h>

#include "common/util/common_extensions.h"
#include "common/util/routine_helper.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace {

struct Host : engine::Component {};

class CanvasRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& c = world.Make("Canvas");
    c.SetActive(false);
    canvasRect = c.AddComponent<engine::RectTransform>().Get();
    c.AddComponent<engine::Canvas>();
    c.SetActive(true);
    host = world.Make("Host").AddComponent<Host>();
  }
  engine::Ref<engine::RectTransform> Rect(const char* name, engine::Vector2 size) {
    engine::SceneObject& o = world.Make(name, &canvasRect->GetTransform());
    auto r = o.AddComponent<engine::RectTransform>();
    r->SetSizeDelta(size);
    return r;
  }

  vantor::test::TestWorld world;
  engine::RectTransform* canvasRect = nullptr;
  engine::Ref<Host> host;
};

TEST_F(CanvasRoutines, SizesAndAlphasRunLinearlyInGameTimeToTheirTargetThenCallBack) {
  auto box = Rect("Box", {100, 40});
  auto group = box->Owner().AddComponent<engine::CanvasGroup>();
  auto label = world.Make("Label", &canvasRect->GetTransform()).AddComponent<engine::Text>();
  label->color = {1, 0.5f, 0, 1};
  int done = 0;
  host->StartRoutine(RoutineHelper::AnimateSizeDelta(box, engine::Vector2{300, 80}, 1.0f, [&] { ++done; }));
  host->StartRoutine(RoutineHelper::AnimateCanvasGroupAlpha(group, 0, 1.0f, [&] { ++done; }));
  host->StartRoutine(RoutineHelper::AnimateTextColorAlpha(label, 0.2f, 1.0f, [&] { ++done; }));
  world.StepSeconds(0.5);
  EXPECT_NEAR(box->SizeDelta().x, 200, 4);
  EXPECT_NEAR(box->SizeDelta().y, 60, 1);
  EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
  EXPECT_NEAR(label->color.a, 0.6f, 0.02f);
  EXPECT_EQ(label->color.g, 0.5f);  // the colour stays
  // Paused, they stand still.
  engine::Time::SetTimeScale(0);
  float alpha = group->alpha;
  world.StepSeconds(1);
  EXPECT_EQ(group->alpha, alpha);
  EXPECT_EQ(done, 0);
  engine::Time::SetTimeScale(1);
  world.StepSeconds(0.6);
  EXPECT_EQ(box->SizeDelta(), engine::Vector2(300, 80));
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(label->color, engine::Color(1, 0.5f, 0, 0.2f));
  EXPECT_EQ(done, 3);
  // No duration: the target at once.
  host->StartRoutine(RoutineHelper::AnimateCanvasGroupAlpha(group, 1, 0, [&] { ++done; }));
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(done, 4);
}

TEST_F(CanvasRoutines, ASizeFollowingAnotherRectangleReadsItEachFrameAndMayJumpThereFirst) {
  auto box = Rect("Box", {100, 100});
  auto goal = Rect("Goal", {200, 100});
  goal->SetAnchoredPosition({150, -300});
  host->StartRoutine(RoutineHelper::AnimateSizeDelta(box, goal, 1.0f, true));
  EXPECT_EQ(box->GetTransform().Position(), goal->GetTransform().Position());
  world.StepSeconds(0.5);
  goal->SetSizeDelta({400, 100});  // the goal grows on the way
  world.StepSeconds(0.6);
  EXPECT_EQ(box->SizeDelta(), engine::Vector2(400, 100));
  // Without the jump the box stays where it is.
  auto other = Rect("Other", {10, 10});
  engine::Vector3 at = other->GetTransform().Position();
  host->StartRoutine(RoutineHelper::AnimateSizeDelta(other, goal, 0.2f));
  world.StepSeconds(0.3);
  EXPECT_EQ(other->GetTransform().Position(), at);
  EXPECT_EQ(other->SizeDelta(), engine::Vector2(400, 100));
}

TEST(LayerExtensions, TheCullingMaskGainsAndLosesOneLayer) {
  vantor::test::TestWorld world;
  auto camera = world.Make("Camera").AddComponent<engine::Camera>();
  camera->cullingMask = 0b1;
  LayerExtensions::AddLayerToCullingMask(*camera, 8);
  EXPECT_EQ(camera->cullingMask, 0b100000001);
  LayerExtensions::AddLayerToCullingMask(*camera, 8);  // already there
  EXPECT_EQ(camera->cullingMask, 0b100000001);
  LayerExtensions::RemoveLayerFromCullingMask(*camera, 8);
  EXPECT_EQ(camera->cullingMask, 0b1);
  LayerExtensions::AddLayerToCullingMask(*camera, 31 + 32);  // layers count modulo 32
  EXPECT_EQ(static_cast<uint32_t>(camera->cullingMask), 0x80000001u);
}

}  // namespace
