// Layout groups place their active children: a grid row by row from its start corner in cells of
// its size, spaced, with the block aligned in its padding, as many columns as fit or a fixed count;
// a column from the top with children at their preferred heights, stretched to its width, and
// sharing out room that is left when told to expand.

#include "engine/ui/grid_layout_group.h"

#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class LayoutGroupTest : public vantor::test::UiTest {
 protected:
  engine::RectTransform& Container(Vector2 size) { return Box("Container", {414, 896}, size); }
  /// The child's lower-left corner from the container's top-left corner (x right, y down).
  Vector2 FromTopLeft(engine::RectTransform& child, engine::RectTransform& container) {
    Vector3 c[4], p[4];
    child.GetWorldCorners(c);
    container.GetWorldCorners(p);
    return {(c[1].x - p[1].x) * 2, (p[1].y - c[1].y) * 2};  // its top-left, in canvas units
  }
};

TEST_F(LayoutGroupTest, AGridFillsRowsFromItsStartCorner) {
  engine::RectTransform& box = Container({400, 400});
  auto grid = box.Owner().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->padding = {15, 5, 25, 0};  // left, right, top, bottom
  std::vector<engine::RectTransform*> kids;
  for (int i = 0; i < 5; ++i) kids.push_back(&Box("Cell" + std::to_string(i), {0, 0}, {1, 1}, &box));
  kids[2]->Owner().SetActive(false);  // an inactive child takes no cell
  grid->SetLayout();
  // 380 units of room fit three 100-unit columns 10 apart.
  EXPECT_EQ(kids[0]->Size(), Vector2(100, 50));
  EXPECT_EQ(FromTopLeft(*kids[0], box), Vector2(15, 25));
  EXPECT_EQ(FromTopLeft(*kids[1], box), Vector2(125, 25));
  EXPECT_EQ(FromTopLeft(*kids[3], box), Vector2(235, 25));
  EXPECT_EQ(FromTopLeft(*kids[4], box), Vector2(15, 95));

  grid->constraint = engine::GridConstraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->startCorner = engine::GridCorner::UpperRight;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  grid->SetLayout();
  // Two columns, 210 wide, centred in the 380 of room: from 15 + 85; the first cell on the right.
  EXPECT_EQ(FromTopLeft(*kids[0], box), Vector2(210, 25));
  EXPECT_EQ(FromTopLeft(*kids[1], box), Vector2(100, 25));
  EXPECT_EQ(FromTopLeft(*kids[3], box), Vector2(210, 95));
  // The layout pass of each frame keeps it so when a child joins.
  engine::RectTransform& late = Box("Late", {0, 0}, {1, 1}, &box);
  world.Step();
  EXPECT_EQ(FromTopLeft(late, box), Vector2(210, 165));
}

TEST_F(LayoutGroupTest, AColumnStacksChildrenAndSharesOutTheRest) {
  engine::RectTransform& box = Container({300, 600});
  auto column = box.Owner().AddComponent<engine::VerticalLayoutGroup>();
  column->padding = {10, 10, 20, 30};
  column->spacing = 5;
  engine::RectTransform& a = Box("A", {0, 0}, {50, 100}, &box);
  engine::RectTransform& b = Box("B", {0, 0}, {80, 60}, &box);
  column->childForceExpandHeight = false;
  column->SetLayout();
  EXPECT_EQ(a.Size(), Vector2(280, 100));
  EXPECT_EQ(FromTopLeft(a, box), Vector2(10, 20));
  EXPECT_EQ(FromTopLeft(b, box), Vector2(10, 125));
  // Expanding: the 550 of room less 165 used is shared, 192.5 more each.
  column->childForceExpandHeight = true;
  column->SetLayout();
  EXPECT_FLOAT_EQ(a.Size().y, 292.5f);
  EXPECT_EQ(FromTopLeft(b, box), Vector2(10, 20 + 292.5f + 5));
  // Sizes it does not control stay, and the alignment places them.
  column->childControlWidth = false;
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  column->childAlignment = engine::TextAnchor::LowerRight;
  b.SetSizeDelta({80, 60});
  a.SetSizeDelta({50, 100});
  column->SetLayout();
  EXPECT_EQ(a.Size(), Vector2(50, 100));
  EXPECT_EQ(FromTopLeft(a, box), Vector2(300 - 10 - 50, 600 - 30 - 165));
  EXPECT_EQ(FromTopLeft(b, box), Vector2(300 - 10 - 80, 600 - 30 - 60));
}

}  // namespace
