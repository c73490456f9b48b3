#pragma once
// The behaviour of every template button: it hears the widget event camera's press, click and hover
// messages and raises its five events; a press shrinks it to 0.9 and a release brings it back (in
// game time), unless `isAnimate` is off. A disabled button is half transparent and ignores every
// message; a loading one shows its spinner instead of its icon and still works. It takes the look
// over from the toolkit's button on the same object, whose own tween target it clears.

#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widget_events.h"

namespace engine {
class LabelWidget;
class SpriteWidget;
class Transform;
class Widget;
}  // namespace engine

namespace Korvane {

class UIButtonTrigger : public engine::Component,
                        public engine::IWidgetPressHandler,
                        public engine::IWidgetClickHandler,
                        public engine::IWidgetHoverHandler {
 public:
  using TriggerDelegate = engine::Event<>::Handler;
  static void Describe(engine::Fields<UIButtonTrigger>& f);

  engine::Event<> EventOver;
  engine::Event<> EventOut;
  engine::Event<> EventDown;
  engine::Event<> EventUp;
  engine::Event<> EventClick;

  /// Press and release scale the button.
  bool isAnimate = true;
  /// The caption; optional.
  engine::Ref<engine::LabelWidget> label;
  /// The spinner shown while loading (a PreloaderView); optional. Only its object is switched.
  engine::Ref<engine::Component> preloader;
  /// The picture hidden while loading; optional.
  engine::Ref<engine::SpriteWidget> icon;

  /// The first call caches the transform and the widget and clears the toolkit button's tween
  /// target; later calls do nothing.
  virtual void Initialize();

  bool IsDisabled() const { return _isDisabled; }
  void SetIsDisabled(bool aValue);
  bool IsLoading() const { return _isLoading; }
  void SetIsLoading(bool aValue);
  float Alpha();
  void SetAlpha(float aAlpha);
  /// The x of the local scale; the write scales all three axes.
  float Scale();
  void SetScale(float aScale);
  engine::Ref<engine::Widget> Widget();
  bool Active() const { return _isActive; }
  void SetActive(bool aActive);
  /// The label's text, "" without a label; the write warns when there is no label.
  std::string Caption() const;
  void SetCaption(const std::string& aCaption);
  /// Applies the disabled and loading looks.
  void UpdateVisual();

  void OnPress(bool isDown) override;
  void OnClick() override;
  void OnHover(bool isOver) override;

 protected:
  void OnCreate() override { Initialize(); }

 private:
  void ScaleTo(float aScale, float aDuration);

  engine::Tween _tween;
  bool _isActive = true;
  bool _isDisabled = false;
  bool _isLoading = false;
  bool _isPressed = false;  // a finger holds it down
  engine::Ref<engine::Transform> _t;
  engine::Ref<engine::Widget> _widget;
  bool _isInitialized = false;
};

}  // namespace Korvane
