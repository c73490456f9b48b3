// Rectangles laid out in their parents: point and stretched anchors, pivots, offsets, nesting, the
// corners in the world (the screen's pixels on an overlay canvas), and screen points turned into
// local points and back. A move of the Transform itself reads back as a new anchored position, and a
// parent that changes size keeps its children's anchored positions.

#include "engine/ui/rect_transform.h"

#include "engine/scene/transform.h"
#include "ui_fixture.h"

namespace {

using engine::UiRect;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public vantor::test::UiTest {};

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Vector2 size;           // expected rectangle size
  Vector2 lowerLeft;      // expected lower-left corner in canvas units from the canvas's lower left
};

TEST_F(RectTransformTest, AnchorsPivotsAndSizeDeltaPlaceTheRectangle) {
  // The canvas is 828 x 1792 units.
  const LayoutCase cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {200, 100}, {314, 846}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {100, 50}, {20, 1712}},
      {"bottom-right, pivot right", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {100, 50}, {718, 10}},
      {"full stretch with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {788, 1752}, {20, 20}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {828, 200}, {0, 1592}},
      {"stretch with moved pivot", {0, 0}, {1, 0}, {0, 0}, {5, 5}, {-10, 120}, {818, 120}, {5, 5}},
      {"half", {0.5f, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {414, 896}, {414, 0}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RectTransform& r = Rect(c.name, c.anchorMin, c.anchorMax, c.anchored, c.sizeDelta, nullptr, c.pivot);
    EXPECT_FLOAT_EQ(r.Size().x, c.size.x);
    EXPECT_FLOAT_EQ(r.Size().y, c.size.y);
    Vector3 corners[4];
    r.GetWorldCorners(corners);
    // World units on the overlay are screen pixels: half a canvas unit each here.
    EXPECT_NEAR(corners[0].x, c.lowerLeft.x * 0.5f, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.lowerLeft.y * 0.5f, 1e-3f);
    EXPECT_NEAR(corners[2].x, (c.lowerLeft.x + c.size.x) * 0.5f, 1e-3f);
    EXPECT_NEAR(corners[2].y, (c.lowerLeft.y + c.size.y) * 0.5f, 1e-3f);
  }
}

TEST_F(RectTransformTest, NestedRectanglesMeasureAgainstTheirParent) {
  engine::RectTransform& panel = Rect("Panel", {0, 0}, {1, 1}, {0, 0}, {-100, -200});  // 728 x 1592
  engine::RectTransform& header = Rect("Header", {0, 1}, {1, 1}, {0, -10}, {-20, 120}, &panel, {0.5f, 1});
  engine::RectTransform& icon = Rect("Icon", {0, 0.5f}, {0, 0.5f}, {30, 0}, {40, 40}, &header, {0, 0.5f});
  EXPECT_EQ(header.Size(), Vector2(708, 120));
  Vector3 c[4];
  icon.GetWorldCorners(c);
  // Panel from (50, 100); header's top 10 below the panel's top (1692), 120 tall; icon 30 + 10 from the left.
  EXPECT_NEAR(c[0].x * 2, 50 + 10 + 30, 1e-3f);
  EXPECT_NEAR(c[0].y * 2, 1692 - 10 - 60 - 20, 1e-3f);
  // The parent grows: children keep their anchored positions and follow.
  panel.SetSizeDelta({0, 0});
  EXPECT_EQ(header.Size(), Vector2(808, 120));
  icon.GetWorldCorners(c);
  EXPECT_NEAR(c[0].x * 2, 10 + 30, 1e-3f);
  EXPECT_NEAR(c[0].y * 2, 1792 - 10 - 60 - 20, 1e-3f);
  EXPECT_EQ(icon.AnchoredPosition(), Vector2(30, 0));
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheirAnchors) {
  engine::RectTransform& r = Rect("Bar", {0, 0}, {1, 0}, {0, 40}, {-20, 80}, nullptr, {0.5f, 0.5f});
  EXPECT_EQ(r.OffsetMin(), Vector2(10, 0));
  EXPECT_EQ(r.OffsetMax(), Vector2(-10, 80));
  r.SetOffsetMax({-30, 100});
  EXPECT_EQ(r.OffsetMin(), Vector2(10, 0));
  EXPECT_EQ(r.OffsetMax(), Vector2(-30, 100));
  EXPECT_EQ(r.Size(), Vector2(788, 100));
  r.SetOffsetMin({0, 20});
  EXPECT_EQ(r.Size(), Vector2(798, 80));
  EXPECT_EQ(r.OffsetMax(), Vector2(-30, 100));
  r.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 300);
  EXPECT_FLOAT_EQ(r.Size().x, 300);
}

TEST_F(RectTransformTest, MovingTheTransformIsANewAnchoredPosition) {
  engine::RectTransform& r = Box("Marker", {100, 100}, {50, 50});
  // Placed in the world, in pixels, as markers over targets are.
  r.GetTransform().SetPosition({200, 300, 0});
  EXPECT_NEAR(r.AnchoredPosition().x, 400, 1e-3f);
  EXPECT_NEAR(r.AnchoredPosition().y, 600, 1e-3f);
  r.GetTransform().SetLocalPosition({-10, 20, 5});  // local: from the canvas's pivot, its middle
  EXPECT_NEAR(r.AnchoredPosition().x, 404, 1e-3f);
  EXPECT_NEAR(r.AnchoredPosition().y, 916, 1e-3f);
  EXPECT_FLOAT_EQ(r.AnchoredPosition3D().z, 5);
  r.SetAnchoredPosition3D({1, 2, 3});
  EXPECT_EQ(r.GetTransform().LocalPosition(), Vector3(1 - 414, 2 - 896, 3));
}

TEST_F(RectTransformTest, NewAnchorsOrAPivotMoveARectangleAlreadyLaidOut) {
  // Made under the canvas and laid out at its middle before code sets its anchors (a backdrop built
  // at run time): the anchors must place it, not only size it.
  engine::SceneObject& o = world.Make("Lower", &canvasRect->GetTransform());
  auto r = o.AddComponent<engine::RectTransform>();
  r->Sync();
  r->SetSizeDelta({0, 0});
  r->SetAnchorMin({0.3f, 0});
  r->SetAnchorMax({0.7f, 0.25f});
  Vector3 c[4];
  r->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x * 2, 828 * 0.3f, 1e-2f);
  EXPECT_NEAR(c[0].y * 2, 0, 1e-2f);
  EXPECT_NEAR(c[2].x * 2, 828 * 0.7f, 1e-2f);
  EXPECT_NEAR(c[2].y * 2, 1792 * 0.25f, 1e-2f);

  // A point anchor in the upper right corner with the pivot moved there: the corner sits on it.
  engine::SceneObject& p = world.Make("Corner", &canvasRect->GetTransform());
  auto corner = p.AddComponent<engine::RectTransform>();
  corner->Sync();
  corner->SetSizeDelta({100, 50});
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetPivot({1, 1});
  corner->GetWorldCorners(c);
  EXPECT_NEAR(c[2].x * 2, 828, 1e-2f);
  EXPECT_NEAR(c[2].y * 2, 1792, 1e-2f);
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(RectTransformTest, ScreenPointsTurnIntoLocalPointsAndBack) {
  engine::RectTransform& r = Box("Dial", {400, 800}, {200, 100});
  r.GetTransform().SetLocalEulerAngles({0, 0, 90});
  r.GetTransform().SetLocalScale({2, 2, 1});
  Vector2 local;
  // The dial's pivot is at pixel (200, 400); turned a quarter and doubled on a half-scale canvas, a
  // local unit is one pixel.
  ASSERT_TRUE(r.ScreenPointToLocalPoint({200, 420}, nullptr, local));
  EXPECT_NEAR(local.x, 20, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  Vector2 back = r.LocalPointToScreenPoint({-50, 25});
  EXPECT_NEAR(back.x, 200 - 25, 1e-3f);
  EXPECT_NEAR(back.y, 400 - 50, 1e-3f);
  // Turned, the 200 x 100 dial covers 100 pixels across and 200 up.
  EXPECT_TRUE(r.ContainsScreenPoint({200 + 49, 400 + 99}));
  EXPECT_FALSE(r.ContainsScreenPoint({200 + 51, 400}));
  EXPECT_FALSE(r.ContainsScreenPoint({200, 400 + 101}));
}

TEST_F(RectTransformTest, TheRootCanvasIsTheScreenAndFollowsItsSize) {
  EXPECT_EQ(canvasRect->Size(), Vector2(828, 1792));
  EXPECT_EQ(canvasRect->GetTransform().Position(), Vector3(207, 448, 0));
  engine::RectTransform& top = Rect("Top", {0, 1}, {1, 1}, {0, 0}, {0, 100}, nullptr, {0.5f, 1});
  world.Host().SetScreenSize({828, 1472});  // 9:16 at twice the pixels
  world.Step();
  EXPECT_EQ(canvasRect->Size(), Vector2(828, 1472));
  Vector3 c[4];
  top.GetWorldCorners(c);
  EXPECT_NEAR(c[1].y, 1472, 1e-3f);  // still on the screen's top edge, now in 1:1 pixels
  EXPECT_NEAR(c[2].x, 828, 1e-3f);
}

TEST_F(RectTransformTest, ACanvasAndItsRectangleCanEachGoAlone) {
  engine::RectTransform& child = Box("Child", {100, 100}, {10, 10});
  // The screen's rectangle goes first: the canvas stops sizing it, and its children keep working.
  engine::Destroy(canvasRect);
  world.Step();
  EXPECT_EQ(child.Size(), Vector2(10, 10));
  world.Host().SetScreenSize({300, 600});
  world.Step(2);
  // A second canvas loses its Canvas and keeps its rectangle as content gave it.
  engine::SceneObject& o = world.Make("Other");
  o.SetActive(false);
  auto rect = o.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({50, 40});
  auto other = o.AddComponent<engine::Canvas>();
  o.SetActive(true);
  EXPECT_EQ(rect->Size(), Vector2(300, 600));  // without a scaler, the screen in pixels
  engine::Destroy(other.Get());
  world.Step();
  EXPECT_EQ(rect->Size(), Vector2(50, 40));
}

}  // namespace
