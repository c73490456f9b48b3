#pragma once
// A small bar of the widget HUD with a settings button: showing it slides it down into place and
// fades it in, and while it is shown a click on the button raises EventSettings; hiding it slides
// it back up and fades it out, then deactivates it. Its animations follow game time.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class Widget;
}

namespace Korvane {

class UIButtonTrigger;

class ButtonsBar : public UIElement {
 public:
  using ButtonsBarDelegate = engine::Event<>::Handler;
  static void Describe(engine::Fields<ButtonsBar>& f);

  engine::Event<> EventSettings;
  engine::Ref<engine::Widget> container;
  engine::Ref<UIButtonTrigger> btnSetings;

  void Show();
  void Hide();

 private:
  void AddHandlers();
  void RemoveHandlers();
  void SettingsClickHandler();

  engine::Tween _tweenPosition;
  engine::Tween _tweenAlpha;
  bool _isHasHandlers = false;
};

}  // namespace Korvane
