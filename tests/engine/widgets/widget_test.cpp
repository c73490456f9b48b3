// Widgets under a UI root: the root's units and its place over the screen, rectangles around their
// pivots, alpha that fades what is below, and edges anchored to another object that follow it.

#include "engine/widgets/widget.h"

#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "widget_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using vantor::test::WidgetTest;

TEST_F(WidgetTest, TheRootMapsTheScreenToItsActiveHeight) {
  EXPECT_FLOAT_EQ(root->PixelsPerUnit(), 0.5f);
  EXPECT_EQ(root->Size(), Vector2(828, 1792));
  // A widget's world position is where it is drawn on the screen.
  engine::Widget& w = Make("W", {100, 50}, {-414 + 50, 896 - 25});
  world.Step();
  Vector3 corners[4];
  w.GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 0, 1e-3);
  EXPECT_NEAR(corners[1].y, 896, 1e-3);
  EXPECT_NEAR(corners[2].x, 50, 1e-3);
  EXPECT_TRUE(w.ContainsScreenPoint({25, 884}));
  EXPECT_FALSE(w.ContainsScreenPoint({60, 884}));

  // A wider screen keeps the height and widens the root.
  world.Host().SetScreenSize({1080, 1080});
  world.Step();
  EXPECT_FLOAT_EQ(root->PixelsPerUnit(), 1080.0f / 1792);
  EXPECT_NEAR(root->Size().x, 1792, 1e-3);
  EXPECT_NEAR(root->GetTransform().Position().x, 540, 1e-3);
}

TEST_F(WidgetTest, RectanglesLieAroundTheirPivotAndSizesAreWholeUnits) {
  engine::Widget& w = Make("W", {100, 40});
  EXPECT_EQ(w.LocalRect(), (engine::UiRect{-50, -20, 100, 40}));
  w.pivot = {0, 0.5f};
  EXPECT_EQ(w.LocalRect(), (engine::UiRect{0, -20, 100, 40}));
  w.SetWidth(-5);
  EXPECT_EQ(w.Width(), 0);
}

TEST_F(WidgetTest, AlphaIsClampedAndFadesEverythingBelow) {
  engine::Widget& panel = Make("Panel", {400, 400});
  engine::Widget& inner = Make("Inner", {200, 200}, {0, 0}, &panel.Owner());
  engine::Widget& label = Make<engine::LabelWidget>("Label", {100, 50}, {0, 0}, &inner.Owner());
  panel.SetAlpha(0.5f);
  inner.SetAlpha(1.7f);
  EXPECT_FLOAT_EQ(inner.Alpha(), 1);
  label.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(label.FinalAlpha(), 0.25f);
  panel.SetAlpha(-1);
  EXPECT_FLOAT_EQ(label.FinalAlpha(), 0);
}

TEST_F(WidgetTest, AnEdgeAnchoredViewCoversTheRootAndFollowsTheScreen) {
  engine::Widget& view = Make("View", {10, 10}, {123, 45});
  // Left and bottom at 0 of the root, right and top at 1, each pushed 10 units outwards.
  view.SetAnchor(&root->Owner(), 0, -10, 0, -10, 1, 10, 1, 10);
  EXPECT_EQ(view.Width(), 848);
  EXPECT_EQ(view.Height(), 1812);
  EXPECT_NEAR(view.GetTransform().LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(view.GetTransform().LocalPosition().y, 0, 1e-3);

  // The edges follow the root when the screen changes: 3:4 is 1344 units wide.
  world.Host().SetScreenSize({672, 896});
  world.Step();
  EXPECT_EQ(view.Width(), 1364);
  EXPECT_EQ(view.Height(), 1812);
}

TEST_F(WidgetTest, AnchorsHoldToAnotherWidgetAndOneEdgeKeepsTheSize) {
  engine::Widget& bar = Make("Bar", {400, 100}, {0, -300});
  engine::Widget& badge = Make("Badge", {60, 60}, {0, 0});
  // Only the left edge, at the bar's middle plus 20: the badge keeps its width.
  badge.leftAnchor = {engine::Ref<engine::SceneObject>(&bar.Owner()), 0.5f, 20};
  badge.UpdateAnchors();
  EXPECT_EQ(badge.Width(), 60);
  EXPECT_NEAR(badge.GetTransform().LocalPosition().x, 20 + 30, 1e-3);
  EXPECT_NEAR(badge.GetTransform().LocalPosition().y, 0, 1e-3);
  // Top and bottom to the bar's own edges: the badge takes the bar's height and place.
  badge.bottomAnchor = {engine::Ref<engine::SceneObject>(&bar.Owner()), 0, 0};
  badge.topAnchor = {engine::Ref<engine::SceneObject>(&bar.Owner()), 1, 0};
  badge.UpdateAnchors();
  EXPECT_EQ(badge.Height(), 100);
  EXPECT_NEAR(badge.GetTransform().LocalPosition().y, -300, 1e-3);
  // Moving the bar moves the badge on the next frame.
  bar.GetTransform().SetLocalPosition({100, 200, 0});
  world.Step();
  EXPECT_NEAR(badge.GetTransform().LocalPosition().x, 100 + 20 + 30, 1e-3);
  EXPECT_NEAR(badge.GetTransform().LocalPosition().y, 200, 1e-3);
  // Anchored to an object that is not a widget: a point.
  engine::SceneObject& marker = world.Make("Marker", &root->Owner().GetTransform());
  marker.GetTransform().SetLocalPosition({-50, 0, 0});
  badge.SetAnchor(&marker, 0, -10, 0, -10, 0, 10, 0, 10);
  EXPECT_EQ(badge.Width(), 20);
  EXPECT_NEAR(badge.GetTransform().LocalPosition().x, -50, 1e-3);
  badge.SetAnchor(nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(badge.IsAnchored());
}

}  // namespace
