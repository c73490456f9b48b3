#pragma once
// Places children in a grid of equal cells: row by row (or column by column) from a start corner,
// as many columns as fit the width (or a fixed number of columns or rows), spaced apart, the block
// aligned inside the padding.

#include "engine/ui/layout_group.h"

namespace engine {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<GridLayoutGroup>& f);

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int32_t constraintCount = 2;

  void SetLayout() override;
};

}  // namespace engine
