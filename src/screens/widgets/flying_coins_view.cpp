/*
 * Exposes a list of coin templates with their quantities, and the coins' container, as editable
 * fields; it holds only data.
 */
#include "screens/widgets/flying_coins_view.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvane::UI {

// The member ends in an underscore because `template` is a C++ keyword; the field's name does not
// need it.
void FlyingCoinsView::CoinItem::Describe(engine::Fields<CoinItem>& f) {
  f.Edit("template", &CoinItem::template_).Edit("quantity", &CoinItem::quantity);
}

void FlyingCoinsView::Describe(engine::Fields<FlyingCoinsView>& f) {
  f.Edit("coins", &FlyingCoinsView::coins).Edit("coinsContainerRef", &FlyingCoinsView::coinsContainerRef);
}

}  // namespace Korvane::UI
