#pragma once
// A canvas view that holds the coin templates of a reward flight, with how many of each to make,
// and the panel the coins fly in. It has no behaviour of its own beyond the view's show and hide.

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Korvane::UI {

class FlyingCoinsView : public UIView {
 public:
  /// One coin template and how many of it are made.
  struct CoinItem {
    static void Describe(engine::Fields<CoinItem>& f);
    engine::Ref<engine::SceneObject> template_;
    int32_t quantity = 0;
  };
  static void Describe(engine::Fields<FlyingCoinsView>& f);

  std::vector<CoinItem> coins;
  /// The panel that parents the coins.
  engine::Ref<engine::Transform> coinsContainerRef;
};

}  // namespace Korvane::UI
