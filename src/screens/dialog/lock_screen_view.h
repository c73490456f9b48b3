#pragma once
// A cover over the whole screen that takes every touch while it is up, so that nothing below can
// be pressed for a while. Its template holds the blocking graphic; the view adds nothing of its own.

#include "screens/view/ui_view.h"

namespace Korvane::UI {

class LockScreenView : public UIView {
 public:
  static void Describe(engine::Fields<LockScreenView>& f) {}
};

}  // namespace Korvane::UI
