#pragma once
// A variant of the transition cover with a menu and a restart button. While it is shown its two
// buttons raise EventMenu and EventRestart; the game does not place one anywhere.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class Button;
}

namespace Korvane::UI {

class TransitionCanvasView : public UIView {
 public:
  static void Describe(engine::Fields<TransitionCanvasView>& f);

  engine::Event<> EventMenu;
  engine::Event<> EventRestart;
  engine::Ref<engine::Button> menuButton;
  engine::Ref<engine::Button> restartButton;

  /// Listens to the two buttons (once, however often it is shown) and shows the view.
  void Show(bool instant);
  void Hide(bool instant);

 private:
  void MenuClick() { EventMenu.Raise(); }
  void RestartClick() { EventRestart.Raise(); }

  bool _isHasHandlers = false;
};

}  // namespace Korvane::UI
