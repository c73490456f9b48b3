#pragma once
// The canvas view of the pause screen: the sound and vibration switches, the publisher's
// privacy-settings button, resume, and the way back to the menu. While it is shown its buttons
// raise EventMenu, EventResume and EventPrivacyPolicy, and each switch raises its event with the
// switch's new state.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "screens/view/ui_view.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Korvane::UI {

class PauseView : public UIView {
 public:
  static void Describe(engine::Fields<PauseView>& f);

  engine::Event<> EventMenu;
  engine::Event<> EventResume;
  engine::Event<> EventPrivacyPolicy;
  engine::Event<bool> EventAudio;
  engine::Event<bool> EventVibrate;

  engine::Ref<engine::Button> menuButton;
  engine::Ref<engine::Button> resumeButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  engine::Ref<engine::Toggle> audioButton;
  engine::Ref<engine::Toggle> vibrateButton;

  /// Listens to the buttons and switches (once), then shows the view.
  void Show(bool instant);
  void Hide(bool instant);

 private:
  void MenuClick() { EventMenu.Raise(); }
  void ResumeClick() { EventResume.Raise(); }
  void PrivacyPolicyClick() { EventPrivacyPolicy.Raise(); }
  void AudioChanged(bool value) { EventAudio.Raise(value); }
  void VibrateChanged(bool value) { EventVibrate.Raise(value); }

  bool _isHasHandlers = false;
};

}  // namespace Korvane::UI
