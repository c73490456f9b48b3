#include "screens/widgets/update_safe_area.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace Korvane::UI {

void UpdateSafeArea::Describe(engine::Fields<UpdateSafeArea>& f) { f.Edit("panel", &UpdateSafeArea::panel); }

void UpdateSafeArea::Apply() {
  if (!panel) return;
  float w = static_cast<float>(engine::Screen::Width());
  float h = static_cast<float>(engine::Screen::Height());
  // A minimised window has no size: the anchors stay as they are rather than turn into NaN.
  if (w <= 0 || h <= 0) return;
  engine::UiRect safe = engine::Screen::SafeArea();
  panel->SetAnchorMin({safe.x / w, safe.y / h});
  panel->SetAnchorMax({(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace Korvane::UI
