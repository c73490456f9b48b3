/*
 * Lays out a rectangle's active children as equal cells. Each pass settles how many columns and
 * rows are available, from the constraint or from the space inside the padding, and trims them to
 * what the children need. The base class then says where a block of that size starts, and
 * SetChildAlongAxis puts each child in its cell.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& f) {
  f.Edit("cellSize", &GridLayoutGroup::cellSize)
      .Edit("spacing", &GridLayoutGroup::spacing)
      .Edit("startCorner", &GridLayoutGroup::startCorner)
      .Edit("startAxis", &GridLayoutGroup::startAxis)
      .Edit("constraint", &GridLayoutGroup::constraint)
      .Edit("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::SetLayout() {
  RectTransform* self = RectTransform::Of(Owner());
  if (!self) return;
  std::vector<RectTransform*> children = LayoutChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  UiRect r = self->Rect();
  int count = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    cellsX = count;
    // Rounds up so that a partly filled last row counts: 7 children in 3 columns give (7 + 2) / 3
    // = 3 rows.
    cellsY = (n + cellsX - 1) / cellsX;
  } else if (constraint == GridConstraint::FixedRowCount) {
    cellsY = count;
    cellsX = (n + cellsY - 1) / cellsY;
  } else {
    float w = r.width - static_cast<float>(padding.Horizontal());
    float h = r.height - static_cast<float>(padding.Vertical());
    // A row has one gap fewer than cells, hence the extra spacing: 320 wide with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that fits
    // exactly, and a step of zero or less is never divided by.
    cellsX = cellSize.x + spacing.x <= 0 ? n : std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    cellsY = cellSize.y + spacing.y <= 0 ? n : std::max(1, static_cast<int>(std::floor((h + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
  }
  int perMain, actualX, actualY;
  if (startAxis == GridAxis::Horizontal) {
    // Never more columns than children, so alignment moves the occupied block: 2 children where 5
    // fit make it 2 wide.
    perMain = std::clamp(cellsX, 1, n);
    actualX = perMain;
    actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = std::clamp(cellsY, 1, n);
    actualY = perMain;
    actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
  }
  Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                   static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  // Relies on the enum's values: UpperRight = 1 gives (1, 0), LowerLeft = 2 gives (0, 1).
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  for (int i = 0; i < n; ++i) {
    int x = startAxis == GridAxis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == GridAxis::Horizontal ? i / perMain : i % perMain;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

}  // namespace engine
