#pragma once
// Places children in a column from the top, `spacing` apart. With childControlHeight a child takes
// its preferred height (a text's, an image's) and, with childForceExpandHeight, a share of the room
// left over; with childControlWidth a child is as wide as the column (or its preferred width when
// not forced to expand). Sizes it does not control stay the children's own.

#include "engine/ui/layout_group.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<VerticalLayoutGroup>& f);

  float spacing = 0;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void SetLayout() override;
};

}  // namespace engine
