#pragma once
// The game-over popup: the level's number and two buttons, restart and skip. It pops in over a
// darkened screen with the shared popup animation on game time.

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/popups/popup_view.h"

namespace engine {
class LabelWidget;
}

namespace Korvane {

class UIButtonTrigger;

class GameOverView : public PopupView {
 public:
  static void Describe(engine::Fields<GameOverView>& f);

  engine::Event<> EventRestart;
  engine::Event<> EventSkip;

  engine::Ref<engine::LabelWidget> lblLevel;
  engine::Ref<UIButtonTrigger> btnRestart;
  engine::Ref<UIButtonTrigger> btnSkip;

  GameOverView& Show();
  GameOverView& Hide();
  void ShowSkipButton(bool aShow);
  void ShowRestartButton(bool aShow);
  int LevelValue() const { return _levelValue; }
  /// Writes "level {0}".
  void SetLevelValue(int aValue);

 protected:
  PopupTiming Timing() const override { return {0.5f, 0.5f, 0.25f, false}; }
  void SubscribeButtons(bool aSubscribe) override;

 private:
  void RestartClickHandler();
  void SkipClickHandler();

  engine::Tween _tweenSkipAlpha, _tweenRestartAlpha;
  int _levelValue = 0;
};

}  // namespace Korvane
