#pragma once
// One star of the rate-us popup: an outline that is always there and a gold star that pops in when
// the star is selected and shrinks away when it is deselected. A tap reports the star's index; the
// popup decides which stars are selected. It animates on game time.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SpriteWidget;
}

namespace Korvane {

class UIButtonTrigger;

class StarButton : public UIElement {
 public:
  static void Describe(engine::Fields<StarButton>& f);

  /// The star was tapped; its index.
  engine::Event<int> EventClick;

  engine::Ref<engine::SpriteWidget> sprBackground;
  engine::Ref<engine::SpriteWidget> sprStar;

  /// Its place among the stars, from 0.
  int Index = 0;
  bool IsSelected() const { return _isSelected; }
  /// Selects (pops the gold star in) or deselects (shrinks it away); nothing moves when the state
  /// stays.
  void SetActivity(bool aActivity);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ClickHandler();

  engine::Ref<UIButtonTrigger> _trigger;
  engine::Tween _tweenScale, _tweenAlpha;
  bool _isSelected = false;
};

}  // namespace Korvane
