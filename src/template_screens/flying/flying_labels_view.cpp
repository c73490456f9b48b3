/*
 * Lists the fields that the view and its label items offer for editing; template_ appears as
 * "template", a word C++ reserves.
 */
#include "template_screens/flying/flying_labels_view.h"

#include "engine/scene/scene_object.h"

namespace Korvane {

void FlyingLabelsView::LabelItem::Describe(engine::Fields<LabelItem>& f) {
  f.Edit("template", &LabelItem::template_).Edit("kind", &LabelItem::kind).Edit("quantity", &LabelItem::quantity);
}

void FlyingLabelsView::Describe(engine::Fields<FlyingLabelsView>& f) {
  f.Edit("labels", &FlyingLabelsView::labels).Edit("labelsContainerRef", &FlyingLabelsView::labelsContainerRef);
}

}  // namespace Korvane
