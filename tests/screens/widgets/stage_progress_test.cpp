// The stage bar with the shipped room marker: the markers spread evenly between the bar's ends, a
// stage room fills the bar up to it and then makes its marker the current one, and opening a room
// works once and ignores rooms the bar does not have.

#include "screens/widgets/stage_progress.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "screens/hud/hud_fixture.h"
#include "screens/widgets/stage_room_point.h"

namespace {

using Korvane::UI::StageProgress;
using Vantor::StageRoomPoint;

// Builds a bar 200 wide with a fill image, a marker container and the marker template from the
// content, then drives it through its public calls and steps time to see fills and marker changes
// finish. The bar stays inactive until its fields are set. Each test calls Init first, since that
// creates the markers which the later calls address by position.
class StageProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& bar = world.world.Make("Stage", &world.canvas->GetTransform());
    bar.SetActive(false);
    bar.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    engine::SceneObject& fill = world.world.Make("Fill", &bar.GetTransform());
    fill.AddComponent<engine::RectTransform>();
    auto image = fill.AddComponent<engine::Image>();
    image->type = engine::ImageType::Filled;
    image->SetFillAmount(0);
    engine::SceneObject& rooms = world.world.Make("Rooms", &bar.GetTransform());
    auto r = rooms.AddComponent<engine::RectTransform>();
    // Anchors at both corners with no extra size stretch the container over the whole 200 by 40
    // bar, so marker positions can be read as bar positions.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    stage = bar.AddComponent<StageProgress>().Get();
    stage->fillImage = image;
    stage->roomsContainer = engine::Ref<engine::Transform>(&rooms.GetTransform());
    stage->stageRoomPointTemplate =
        engine::Ref<engine::SceneObject>(world.world.Engine().GetContent().FindTemplate("resources/UI/InGameView/StageRoomPoint"));
    bar.SetActive(true);
  }
  // Runs after every test, so a logged problem fails even the calls that have no expectation of
  // their own.
  void TearDown() override { vantor::test::ExpectCleanLog(log); }
  static float X(const StageRoomPoint& p) { return engine::RectTransform::Of(p.Owner())->AnchoredPosition().x; }

  vantor::test::HudContent content;
  engine::LogCapture log;
  vantor::test::ScreensWorld world{content.Path()};
  StageProgress* stage = nullptr;
};

TEST_F(StageProgressTest, RoomsSpreadEvenlyBetweenTheEnds) {
  // One marker per list entry. The second argument is the sprite of an opened room, the third that
  // of the current one.
  stage->Init({"ui/coin", "ui/coin", "ui/coin"}, "ui/medal_double", "ui/play_icon");
  ASSERT_EQ(stage->Points().size(), 3u);
  // The centres are 45 apart: four equal gaps between 10 and 190. A single room lands in the
  // middle, at 100.
  EXPECT_FLOAT_EQ(X(*stage->Points()[0]), 55);
  EXPECT_FLOAT_EQ(X(*stage->Points()[1]), 100);
  EXPECT_FLOAT_EQ(X(*stage->Points()[2]), 145);
  EXPECT_EQ(stage->Points()[0]->roomIcon->sprite, "ui/coin");

  // A new stage replaces the old markers.
  stage->Init({"ui/coin"}, "ui/medal_double", "ui/play_icon");
  world.Step();
  EXPECT_EQ(stage->Points().size(), 1u);
  // Counting children shows that the three old markers have left the container too, not just the
  // list of points.
  EXPECT_EQ(stage->roomsContainer->ChildCount(), 1);
  EXPECT_FLOAT_EQ(X(*stage->Points()[0]), 100);
}

TEST_F(StageProgressTest, AStageRoomFillsUpToItThenMakesItCurrent) {
  stage->Init({"ui/coin", "ui/coin", "ui/coin"}, "ui/medal_double", "ui/play_icon");
  // Taken after Init and good only until the next one, which replaces the markers.
  StageRoomPoint& second = *stage->Points()[1];
  // Stage rooms count from 1 and ActiveRoom from 0, so room 2 is index 1. With three rooms its
  // marker sits at half the bar.
  stage->SetStageRoom(2, 0.5f);
  EXPECT_EQ(stage->ActiveRoom(), 1);
  world.StepSeconds(0.25);
  // Half of the 0.5 s has passed, so the fill is half-way to 0.5; the tolerance allows for whole
  // frames.
  EXPECT_NEAR(stage->fillImage->FillAmount(), 0.25f, 0.03f);
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(stage->fillImage->FillAmount(), 0.5f);
  // Extra time after the fill is full, for the marker to change its sprite and colours and come to
  // rest.
  world.StepSeconds(0.5);
  EXPECT_EQ(second.roomIcon->sprite, "ui/play_icon");
  EXPECT_EQ(second.roomIcon->color, second.activeIconColor);
  EXPECT_EQ(second.circleImage->color, second.activeColor);
  EXPECT_FLOAT_EQ(second.roomIcon->GetTransform().LocalScale().x, 1);
  EXPECT_NEAR(second.roomIcon->GetTransform().LocalEulerAngles().z, 0, 0.5f);

  // Stage room 0 lies before the first marker, so the bar runs back to empty.
  stage->SetStageRoom(0, 0.1f);
  world.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(stage->fillImage->FillAmount(), 0);
  // Sets the fill at once: it is read without a step in between.
  stage->UpdateProgress(0.8f);
  EXPECT_FLOAT_EQ(stage->fillImage->FillAmount(), 0.8f);
}

TEST_F(StageProgressTest, ARoomOpensOnceAndUnknownRoomsAreIgnored) {
  stage->Init({"ui/coin", "ui/coin"}, "ui/medal_double", "ui/play_icon");
  StageRoomPoint& first = *stage->Points()[0];
  stage->OpenRoom(0);
  world.StepSeconds(0.5);
  EXPECT_TRUE(first.opened());
  EXPECT_EQ(first.roomIcon->sprite, "ui/medal_double");
  // The sprite is changed by hand so that a second opening would show by putting the medal back.
  first.roomIcon->sprite = "ui/coin";
  stage->OpenRoom(0);
  world.StepSeconds(0.5);
  EXPECT_EQ(first.roomIcon->sprite, "ui/coin");
  // With two rooms only 0 and 1 exist; 2 is just past the end and -1 just before the start.
  stage->OpenRoom(2);
  stage->OpenRoom(-1);
  stage->ActivateRoom(0);
  stage->ActivateRoom(5);
}

}  // namespace
