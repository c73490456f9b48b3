#pragma once
// The canvas view of the fail screen: a revive button (one rewarded video per level brings the
// player back) and the button back to the menu. While a revive is on offer the menu button comes
// up a moment later and only its caption is drawn; once the revive of the level was taken it shows
// at once with its own picture, and the revive button stays away.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/async/task.h"
#include "screens/view/ui_view.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Korvane::UI {

class FailView : public UIView {
 public:
  static void Describe(engine::Fields<FailView>& f);

  engine::Event<> EventMenu;
  engine::Event<> EventRevive;

  engine::Ref<engine::Button> menuButton;
  engine::Ref<engine::Button> reviveButton;
  /// Seconds of game time before the menu button comes up while a revive is on offer.
  float menuButtonShowDelay = 1;

  /// Listens to the buttons (once), shows the view and starts the buttons' routine.
  void Show(bool instant);
  void Hide(bool instant);
  /// A new level: its revive is on offer again.
  void ResetRevive() { _isPlayerRevived = false; }
  bool IsPlayerRevived() const { return _isPlayerRevived; }

 protected:
  void OnCreate() override;

 private:
  engine::Task<> ButtonsRoutine();
  void MenuClick() { EventMenu.Raise(); }
  void ReviveClick();

  bool _isHasHandlers = false;
  bool _isPlayerRevived = false;
  engine::Ref<engine::Image> _menuButtonImage;
  engine::RoutineHandle _buttonsRoutine;
};

}  // namespace Korvane::UI
