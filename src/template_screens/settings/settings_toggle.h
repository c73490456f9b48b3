#pragma once
// A switch of the settings popup: a track whose colour fades in when it is on, an icon, and a knob
// that slides to the side of its state. Each state's look comes from a table; a state that the
// table lacks draws with its knob at 0, a clear track and no icon. A tap only reports the switch:
// whoever owns the setting decides its new value and sets it. Its tweens run on unscaled time, as
// the settings popup does.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SpriteWidget;
}

namespace Korvane {

class UIButtonTrigger;

class SettingsToggle : public UIElement {
 public:
  enum class State : int32_t { On = 0, Off = 1 };
  /// The look of one state.
  struct StateItem {
    static void Describe(engine::Fields<StateItem>& f);
    State state = State::On;
    /// The knob's x.
    float togglePosition = 0;
    float backgroundAlpha = 0;
    std::string iconSpriteName;
  };
  using SettingsToggleDelegate = engine::Event<SettingsToggle&>::Handler;

  static void Describe(engine::Fields<SettingsToggle>& f);

  /// The switch was tapped.
  engine::Event<SettingsToggle&> EventChange;

  /// Track, icon and knob.
  engine::Ref<engine::SpriteWidget> sprBackground;
  engine::Ref<engine::SpriteWidget> sprIcon;
  engine::Ref<engine::SpriteWidget> sprToggle;
  std::vector<StateItem> states;

  bool Value() const { return _value; }
  /// Sets the value and draws it at once (the property write).
  void SetValueNow(bool aValue);
  /// Sets the value and animates to its look.
  void SetValue(bool aValue);
  /// The table's first item of that state; all zero when it has none.
  StateItem GetState(State aState) const;
  void UpdateVisual(bool aAnimate);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ClickHandler();

  engine::Ref<UIButtonTrigger> _trigger;
  bool _value = false;
  engine::Tween _tweenBackgroundAlpha, _tweenTogglePosition;
};

}  // namespace Korvane
