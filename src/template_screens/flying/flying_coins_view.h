#pragma once
// The view of the flying reward coins: which coin templates to pool and how many of each, and the
// panel that the coins fly in. It stays active for the whole run, over the UI root.

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Korvane {

class FlyingCoinsView : public UIElement {
 public:
  /// One coin template of the pool and how many of it are made in advance.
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

}  // namespace Korvane
