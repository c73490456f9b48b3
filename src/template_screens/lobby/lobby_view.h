#pragma once
// The lobby overlay of the first level's tutorial: a bar along the top with the level number and
// a settings button, a bar along the bottom, and the two hint hands (drag, then tap) that the
// tutorial switches between. Showing slides both bars in from beyond the screen's edges while the
// view fades in; hiding slides them out and deactivates the view when the fade has ended. Every
// tween runs on game time, and a show that interrupts a hide takes over where it stands.

#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class LabelWidget;
class SceneObject;
class Widget;
}  // namespace engine

namespace Korvane {

class ResizeScreenHandler;
class UIButtonTrigger;

class LobbyView : public UIElement {
 public:
  static void Describe(engine::Fields<LobbyView>& f);

  /// The settings button was clicked.
  engine::Event<> EventSettings;

  engine::Ref<engine::Widget> top;
  engine::Ref<engine::Widget> bottom;
  /// The two hint hands.
  engine::Ref<engine::SceneObject> tutorialDrag;
  engine::Ref<engine::SceneObject> tutorialTap;
  engine::Ref<engine::LabelWidget> lblLevel;
  engine::Ref<UIButtonTrigger> btnSettings;

  int CurrentLevel() const { return _currentLevel; }
  /// Stores it and writes "Level {0}" into the level label.
  void SetCurrentLevel(int aLevel);

  LobbyView& Show();
  LobbyView& Hide();
  /// Places the bars at their resting places: the bottom one 20 units below the bottom edge of the
  /// view, the top one 10 units above its top edge.
  void UpdateVisual(engine::Vector2 aScreenSize, float aScale);

  /// Where the bars rest and where they wait, out of sight.
  engine::Vector3 TopShown();
  engine::Vector3 TopHidden();
  engine::Vector3 BottomShown();
  engine::Vector3 BottomHidden();

  engine::Ref<ResizeScreenHandler> GetResizeScreenHandler() const { return _resizeScreenHandler; }
  void SetResizeScreenHandler(engine::Ref<ResizeScreenHandler> aHandler) { _resizeScreenHandler = std::move(aHandler); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void AddHandlers();
  void RemoveHandlers();
  void SettingsClickHandler();
  float ViewHeight();

  int _currentLevel = 0;
  engine::Tween _tweenTop, _tweenBottom, _tweenAlpha;
  bool _isHasHandlers = false;
  engine::Ref<ResizeScreenHandler> _resizeScreenHandler;
};

}  // namespace Korvane
