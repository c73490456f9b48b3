/*
 * Fits an object to the shape of the screen by choosing, from a list of layouts, the one whose
 * aspect ratio is nearest and writing the values it flags. This happens at creation and, when the
 * object also carries a view, at the start and finish of each show. The screen is measured anew on
 * every update and the chosen layout is not remembered.
 */
#include "screens/widgets/adaptive_element.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "screens/view/ui_view.h"

namespace Korvane::UI {

void AdaptiveElement::Layout::Describe(engine::Fields<Layout>& f) {
  f.Edit("name", &Layout::name)
      .Edit("aspectRatio", &Layout::aspectRatio)
      .Edit("changedCanvas", &Layout::changedCanvas)
      .Edit("matchWidthOrHeight", &Layout::matchWidthOrHeight)
      .Edit("changedPosition", &Layout::changedPosition)
      .Edit("localPosition", &Layout::localPosition)
      .Edit("changedAnchored", &Layout::changedAnchored)
      .Edit("anchoredPosition", &Layout::anchoredPosition)
      .Edit("changedSize", &Layout::changedSize)
      .Edit("size", &Layout::size)
      .Edit("changedScale", &Layout::changedScale)
      .Edit("localScale", &Layout::localScale)
      .Edit("chRectOffsetMax", &Layout::chRectOffsetMax)
      .Edit("offsetMax", &Layout::offsetMax)
      .Edit("changedFont", &Layout::changedFont)
      .Edit("fontSize", &Layout::fontSize)
      .Edit("chGridLayoutGroup", &Layout::chGridLayoutGroup)
      .Edit("gridCellSize", &Layout::gridCellSize)
      .Edit("gridSpacing", &Layout::gridSpacing)
      .Edit("chVerticalLayoutGroup", &Layout::chVerticalLayoutGroup)
      .Edit("verticalGroupBottom", &Layout::verticalGroupBottom)
      .Edit("verticalGroupSpacing", &Layout::verticalGroupSpacing);
}

void AdaptiveElement::Describe(engine::Fields<AdaptiveElement>& f) { f.Edit("layouts", &AdaptiveElement::layouts); }

// A show writes the view's position, rotation, scale and alpha, which can undo the layout. OnStart
// and OnFinished both come after the show's resets, so updating there puts the layout back.
// Without a view on the same object, only the update at creation happens here.
void AdaptiveElement::OnCreate() {
  if (auto view = GetComponent<UIView>()) {
    view->showBehavior.OnStart.Add(this, [this] { UpdateLayout(); });
    view->showBehavior.OnFinished.Add(this, [this] { UpdateLayout(); });
  }
  UpdateLayout();
}

// Returns null only for an empty list. With layouts at 1.5 and 2.0 and a screen of 1.75, both
// distances are 0.25 and the earlier one wins, because a later layout must be strictly nearer. The
// order of the list therefore settles ties.
const AdaptiveElement::Layout* AdaptiveElement::Nearest(float screenAspect) const {
  const Layout* best = nullptr;
  float bestDistance = 0;
  for (const Layout& l : layouts) {
    float d = std::fabs(l.aspectRatio - screenAspect);
    if (!best || d < bestDistance) {
      best = &l;
      bestDistance = d;
    }
  }
  return best;
}

void AdaptiveElement::UpdateLayout() { UpdateLayout(Owner()); }

void AdaptiveElement::UpdateLayout(engine::SceneObject& target) {
  if (layouts.empty()) return;
  // A screen with no height (minimised) has no shape to adapt to.
  if (engine::Screen::Height() <= 0) return;
  // Both sides are converted before dividing: 1920 by 1080 in whole numbers would give 1 instead
  // of about 1.78.
  float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  if (const Layout* l = Nearest(aspect)) Apply(*l, target);
}

// Only flagged values are written. An unflagged one keeps whatever it had, including what an
// earlier layout gave it.
void AdaptiveElement::Apply(const Layout& l, engine::SceneObject& target) {
  if (l.changedCanvas) {
    if (auto scaler = target.GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = l.matchWidthOrHeight;
    // A canvas layout changes the scaler and nothing else: its other flags are ignored, even when
    // the target has no scaler.
    return;
  }
  if (engine::RectTransform* rect = engine::RectTransform::Of(target)) {
    if (l.changedSize) rect->SetSizeDelta(l.size);
    // Depth is set to 0. When both position flags are set, the anchored position is written after
    // this one, so the order of these lines matters.
    if (l.changedPosition) target.GetTransform().SetLocalPosition({l.localPosition.x, l.localPosition.y, 0});
    if (l.changedAnchored) rect->SetAnchoredPosition(l.anchoredPosition);
    if (l.changedScale) target.GetTransform().SetLocalScale(l.localScale);
    if (l.chRectOffsetMax) rect->SetOffsetMax(l.offsetMax);
    // The font size is changed only on a target that has a rectangle, since this sits inside that
    // branch.
    if (l.changedFont)
      if (auto text = target.GetComponent<engine::Text>()) text->fontSize = static_cast<float>(l.fontSize);
  }
  // The two layout groups are looked up outside the rectangle branch, and a flag whose component
  // is absent has no effect.
  if (l.chGridLayoutGroup) {
    if (auto grid = target.GetComponent<engine::GridLayoutGroup>()) {
      grid->cellSize = l.gridCellSize;
      grid->spacing = l.gridSpacing;
    }
  }
  if (l.chVerticalLayoutGroup) {
    if (auto column = target.GetComponent<engine::VerticalLayoutGroup>()) {
      // Only the bottom padding is replaced; the other three sides keep their values.
      column->padding.bottom = l.verticalGroupBottom;
      column->spacing = l.verticalGroupSpacing;
    }
  }
}

}  // namespace Korvane::UI
