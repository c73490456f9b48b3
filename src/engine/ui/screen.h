#pragma once
// The screen as the UI sees it: its size in pixels and its safe area, the area that no notch,
// rounded corner or system bar covers. The hosts report the whole screen as safe; a run can set a
// safe area of its own (a playtest faking a notch) until it resets it.

#include "engine/base/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static Vector2 Size();
  /// In pixels from the bottom left, within the screen.
  static UiRect SafeArea();
  /// Sets the safe area of this run (clipped to the screen when it is read).
  static void SetSafeArea(const UiRect& area);
  static void ResetSafeArea();
};

}  // namespace engine
