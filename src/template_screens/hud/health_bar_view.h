#pragma once
// The view of the widget-layer health bars: a pool of bars made from one template on demand and
// never destroyed, each reached by its index in the pool, which stays valid for the run. A bar is
// taken or free; a full bar is transparent while `hideThenFull` holds. Every operation on an index
// that is not a bar's does nothing.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/hud/health_bar_item.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Korvane {

class HealthBarView : public UIElement {
 public:
  static void Describe(engine::Fields<HealthBarView>& f);

  engine::Ref<engine::SceneObject> healthBarItemTemplate;
  /// The transform the bars are made under.
  engine::Ref<engine::Transform> container;
  /// A full bar is transparent.
  bool hideThenFull = true;

  void Show();
  void Hide();
  /// A free bar of the kind (a new one when all are taken): its index.
  int RequestBar(HealthBarKind aKind);
  /// A new bar from the template at the end of the pool (none when the template has no bar).
  engine::Ref<HealthBarItem> MakeBar();
  void UpdateBar(int aBarIndex, float aValue, engine::Vector3 aPosition);
  void SetPosition(int aBarIndex, engine::Vector3 aPosition);
  void SetValue(int aBarIndex, float aValue);
  void ReleaseBar(int aBarIndex);
  void ReleaseAllBars();
  /// Shows or hides the bar's object without freeing it.
  void SetVisible(int aBarIndex, bool aValue);
  void SetFlag(int aBarIndex, Flags aFlag);
  void SetPlayerName(int aBarIndex, const std::string& aName);
  void SetScale(int aBarIndex, float aValue);

  const std::vector<engine::Ref<HealthBarItem>>& Bars() const { return _healthBars; }
  /// The bar at the index, or none.
  engine::Ref<HealthBarItem> Bar(int aBarIndex) const;

 private:
  std::vector<engine::Ref<HealthBarItem>> _healthBars;
  engine::Tween _tweenAlpha;
};

}  // namespace Korvane
