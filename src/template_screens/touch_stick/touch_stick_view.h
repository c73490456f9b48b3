#pragma once
// The floating touch stick: a press anywhere on its touch area brings the stick's base to the
// finger, dragging moves the knob up to `radius` away and gives a direction and a force, and on
// release the knob springs back and the stick glides to its resting place near the bottom of the
// screen. The game keeps it enabled and invisible, as a catcher of touches whose one-shot callbacks
// run on the next press and release. Only the finger that pressed moves or releases it.

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"
#include "engine/widgets/widget_events.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SpriteWidget;
class Transform;
}  // namespace engine

namespace Zarnhold::Core {
template <class...>
class DelayedCall;
}

namespace Korvane {

class ResizeScreenHandler;

class TouchStickView : public UIElement, public engine::IWidgetPressHandler, public engine::IWidgetDragHandler {
 public:
  using TouchStickViewDelegate = std::function<void()>;
  static void Describe(engine::Fields<TouchStickView>& f);

  engine::Event<> EventTouch;
  engine::Event<> EventRelease;

  /// Moved to the finger on a press.
  engine::Ref<engine::Transform> container;
  /// The knob and the base.
  engine::Ref<engine::SpriteWidget> sprStick;
  engine::Ref<engine::SpriteWidget> sprBackground;
  /// Alpha of knob and base while visible.
  float maxAlpha = 0.4f;
  /// UI units the knob may move; it has no sensible default and must come from content.
  float radius = 0;

  void Show();
  void Hide();
  void SetEnable(bool aEnable);
  void SetVisible(bool aVisible);
  void Reset();
  TouchStickView& OnTouch(TouchStickViewDelegate aCallback);
  TouchStickView& OnRelease(TouchStickViewDelegate aCallback);
  /// Axis zero; the stick glides back to its resting place.
  void ResetJoystickPosition();
  void UpdateValue(engine::Vector3 aValue);

  /// Direction times force: each component in -1..1.
  engine::Vector2 Direction() const { return _axis; }
  /// Degrees of the direction from the x axis.
  float Angle() const;
  /// The knob's distance from the centre, UI units.
  float Distance() const { return _dist; }
  /// The distance over the radius (0 without a radius).
  float Force() const;
  bool IsTouched() const { return _isTouched; }
  bool IsVisible() const { return _isVisible; }
  bool IsEnabled() const { return _isEnabled; }
  /// The resting height as a fraction of the UI height from the bottom; the write moves the stick there.
  float StickOffset() const { return _stickOffset; }
  void SetStickOffset(float aOffset);
  engine::Vector2 StickPosition() const { return _stickPosition; }

  void OnPress(bool isDown) override;
  void OnDrag(engine::Vector2 delta) override;

  // The ResizeScreenHandler, injected on the first frame.
  engine::Ref<ResizeScreenHandler> GetResizeScreenHandler() const { return _resizeScreenHandler; }
  void SetResizeScreenHandler(engine::Ref<ResizeScreenHandler> aHandler) { _resizeScreenHandler = std::move(aHandler); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void PressDown();
  void PressUp();
  void ScreenResizedHandler(engine::Vector2 aScreenSize, float aScale);

  TouchStickViewDelegate _touchCallback;
  TouchStickViewDelegate _releaseCallback;
  engine::Ref<engine::Transform> _stickTransform;
  engine::Vector3 _origPosition{0, 0, 0};
  engine::Vector3 _stickPos{0, 0, 0};
  float _dist = 0;
  engine::Vector2 _axis{0, 0};
  bool _isTouched = false;
  bool _isVisible = false;
  bool _isEnabled = true;
  engine::Vector2 _deltaPos{0, 0};
  int _currentTouchID = 0;
  bool _isInit = false;
  float _stickOffset = 0.2f;
  bool _warnedRadius = false;
  engine::Tween _tweenTotalAlpha, _tweenStick, _tweenBackground, _tweenPosition;
  std::shared_ptr<Zarnhold::Core::DelayedCall<>> _showCall;
  engine::Ref<ResizeScreenHandler> _resizeScreenHandler;
  engine::Vector2 _stickPosition{0, 0};
};

}  // namespace Korvane
