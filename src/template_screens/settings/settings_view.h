#pragma once
// The settings popup: a sound switch and a vibration switch, the version line, a button that opens
// the rate-us popup and a close button. Every tween of the view runs on unscaled time, so that it
// animates while the game is paused.

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "template_screens/popups/popup_view.h"

namespace engine {
class LabelWidget;
}

namespace Korvane {

class SettingsToggle;
class UIButtonTrigger;

class SettingsView : public PopupView {
 public:
  static void Describe(engine::Fields<SettingsView>& f);

  engine::Event<> EventClose;
  engine::Event<> EventRateUs;
  engine::Event<SettingsToggle&> EventToggleSounds;
  engine::Event<SettingsToggle&> EventToggleVibro;

  engine::Ref<engine::LabelWidget> lblVersion;
  engine::Ref<UIButtonTrigger> btnClose;
  engine::Ref<UIButtonTrigger> btnRateUs;
  engine::Ref<SettingsToggle> toggleSounds;
  engine::Ref<SettingsToggle> toggleVibro;

  SettingsView& Show();
  SettingsView& Hide();
  void SetVersion(const std::string& aValue);

 protected:
  PopupTiming Timing() const override { return {0.75f, 0.25f, 0.1f, true}; }
  void SubscribeButtons(bool aSubscribe) override;

 private:
  void CloseClickHandler();
  void RateUsClickHandler();
  void SoundsChangeHandler(SettingsToggle& aToggle);
  void VibroChangeHandler(SettingsToggle& aToggle);
};

}  // namespace Korvane
