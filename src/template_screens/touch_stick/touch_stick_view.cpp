/*
 * Turns the drag of one finger into a direction and a force from 0 to 1. A press places the
 * container under the finger and stores its touch id; that finger's drags add up in _deltaPos,
 * which yields the knob's position, _axis and _dist; its release sends the stick home and lets
 * Update spring the knob back. Setup waits for the first Update, and until then the reset methods
 * do nothing. Show and Hide fade the whole widget, SetVisible fades only the two sprites, and
 * SetEnable decides whether input counts.
 */
#include "template_screens/touch_stick/touch_stick_view.h"

#include <cmath>

#include "core/framework/utils/zarn_math.h"
#include "core/framework/zarn_delayed.h"
#include "core/framework/zarn_inject.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/screen.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget_event_camera.h"
#include "template_screens/kit/resize_screen_handler.h"
#include "template_screens/kit/template_screen.h"
#include "template_screens/kit/tween_extensions.h"

namespace Korvane {

using engine::Ease;
using Zarnhold::Utils::ZarnAngle;
using Zarnhold::Utils::ZarnMath;

namespace {
constexpr float kMoveDuration = 0.25f;
constexpr float kSpringSpeed = 4;
constexpr float kTouchedAlpha = 0.75f;
constexpr float kReleasedAlpha = 0.1f;
}  // namespace

void TouchStickView::Describe(engine::Fields<TouchStickView>& f) {
  f.Edit("container", &TouchStickView::container)
      .Edit("sprStick", &TouchStickView::sprStick)
      .Edit("sprBackground", &TouchStickView::sprBackground)
      .Edit("maxAlpha", &TouchStickView::maxAlpha)
      .Edit("radius", &TouchStickView::radius)
      .Edit("stickOffset", &TouchStickView::_stickOffset);
  f.InjectProperty("ResizeScreenHandler", &TouchStickView::SetResizeScreenHandler);
}

void TouchStickView::Init() {
  // Set before anything else because Reset and ResetJoystickPosition, called at the end, return at
  // once without it.
  _isInit = true;
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  if (_resizeScreenHandler) _resizeScreenHandler->EventResized.Add(this, &TouchStickView::ScreenResizedHandler);
  if (sprStick) sprStick->SetAlpha(maxAlpha);
  if (sprBackground) sprBackground->SetAlpha(maxAlpha);
  // Cached before Reset, which centres the knob through it.
  if (sprStick) _stickTransform = engine::Ref<engine::Transform>(&sprStick->GetTransform());
  _stickPos = {0, 0, 0};
  Reset();
  ResetJoystickPosition();
}

void TouchStickView::ScreenResizedHandler(engine::Vector2, float) {
  // A resize during a touch leaves the stick under the finger; the release then reads the new
  // height.
  if (!_isTouched) ResetJoystickPosition();
}

void TouchStickView::ResetJoystickPosition() {
  if (!_isInit) return;
  _axis = {0, 0};
  _tweenPosition.Kill();
  if (_resizeScreenHandler && Widget()) {
    // _stickOffset is a share of the height, counted from the edge at -h/2, as 0 is the middle.
    // With 0.25 and a height of 1280, y is 0.25 * 1280 - 640 = -320.
    float h = _resizeScreenHandler->Height();
    _tweenPosition =
        WidgetTweenExtension::DoPosition(*Widget(), {0, _stickOffset * h - h / 2, 0}, kMoveDuration).SetEase(Ease::OutCubic);
  }
  _isTouched = false;
}

void TouchStickView::SetStickOffset(float aOffset) {
  _stickOffset = aOffset;
  ResetJoystickPosition();
}

float TouchStickView::Angle() const { return ZarnAngle::BetweenDeg(_axis); }

float TouchStickView::Force() const { return radius > 0 ? _dist / radius : 0.0f; }

void TouchStickView::OnPress(bool isDown) {
  if (isDown) {
    PressDown();
  } else {
    PressUp();
  }
}

void TouchStickView::PressDown() {
  // While one finger holds the stick, a press by another is ignored. The resize handler is
  // injected in Init.
  if (!_isEnabled || !_resizeScreenHandler || _isTouched) return;
  _tweenTotalAlpha.Kill();
  _tweenPosition.Kill();
  float w = _resizeScreenHandler->Width(), h = _resizeScreenHandler->Height();
  engine::Vector2 screen = engine::Screen::Size();
  // The finger that pressed, which is the engine's pointer when one finger plays.
  engine::Vector2 p = engine::WidgetEventCamera::CurrentTouchPosition();
  // From screen pixels to the handler's units, with 0 in the middle: x = 270 on a screen 1080
  // wide, with a handler width of 720, gives 270 / 1080 * 720 - 360 = -180.
  if (container && screen.x > 0 && screen.y > 0)
    container->SetLocalPosition({p.x / screen.x * w - w / 2, p.y / screen.y * h - h / 2, 0});
  _isTouched = true;
  _currentTouchID = engine::WidgetEventCamera::CurrentTouchId();
  _deltaPos = {0, 0};
  if (_isVisible && _isEnabled && Widget())
    _tweenTotalAlpha = WidgetTweenExtension::DoAlpha(*Widget(), kTouchedAlpha, kMoveDuration).SetEase(Ease::OutCubic);
  // Raised once _isTouched and the touch id are set, so that listeners find the touch already in
  // place.
  EventTouch.Raise();
  TemplateScreen::RunOnce(_touchCallback);
}

void TouchStickView::PressUp() {
  if (!_isEnabled || !_resizeScreenHandler) return;
  // Another finger that lifts must not end the touch.
  if (engine::WidgetEventCamera::CurrentTouchId() != _currentTouchID) return;
  _isTouched = false;
  // Clears _axis at once but leaves _dist to Update, so after a release Force fades out while the
  // axis is already zero.
  ResetJoystickPosition();
  if (_isVisible && _isEnabled && Widget()) {
    _tweenTotalAlpha.Kill();
    _tweenTotalAlpha = WidgetTweenExtension::DoAlpha(*Widget(), kReleasedAlpha, 0.5f).SetEase(Ease::InCubic);
  }
  EventRelease.Raise();
  TemplateScreen::RunOnce(_releaseCallback);
}

void TouchStickView::OnDrag(engine::Vector2 delta) {
  if (!_isEnabled || !_resizeScreenHandler) return;
  if (engine::WidgetEventCamera::CurrentTouchId() != _currentTouchID) return;
  float screenWidth = static_cast<float>(engine::Screen::Width());
  if (screenWidth <= 0) return;
  // The sum is not clamped: a finger that has gone beyond the radius must come back inside it
  // before the knob leaves the rim.
  _deltaPos += delta * (_resizeScreenHandler->Width() / screenWidth);
  float angle = ZarnAngle::BetweenRad(_deltaPos);
  float length = std::sqrt(_deltaPos.x * _deltaPos.x + _deltaPos.y * _deltaPos.y);
  // With a radius of 100 and _deltaPos (300, 400), the length is 500, _dist becomes 100, the knob
  // goes to (60, 80) and _axis ends as (0.6, 0.8).
  _dist = std::min(length, radius);
  _axis = engine::Vector2(std::cos(angle), std::sin(angle)) * _dist;
  if (_stickTransform) _stickTransform->SetLocalPosition({_axis.x, _axis.y, 0});
  if (radius > 0) {
    _axis /= radius;
  } else {
    // Without a radius there is no force to speak of, rather than 0 / 0.
    _axis = {0, 0};
    _dist = 0;
    // A drag comes here many times, so the flag limits the warning to one.
    if (!_warnedRadius) {
      _warnedRadius = true;
      engine::Log::Warning(DebugName() + " has no radius: set `radius` in its template so that the stick can move");
    }
  }
}

void TouchStickView::Update() {
  if (!_isInit) {
    Init();
    return;
  }
  if (_isTouched || !_stickTransform) return;
  // At 60 frames a second the factor is 4 / 60, about 0.067, so a _dist of 100 falls to about 93.3
  // in one frame and slows as it nears 0.
  _dist = ZarnMath::Lerp(_dist, 0, engine::Time::DeltaTime() * kSpringSpeed);
  engine::Vector3 knob = _stickTransform->LocalPosition();
  // The angle is read back from the knob itself, since _axis was cleared on release; the knob thus
  // slides straight to the centre.
  float angle = ZarnAngle::BetweenRad({0, 0}, {knob.x, knob.y});
  _stickPos = {_dist * std::cos(angle), _dist * std::sin(angle), _stickPos.z};
  _stickTransform->SetLocalPosition(_stickPos);
}

void TouchStickView::Show() {
  if (_isVisible) return;
  _isVisible = true;
  ResetJoystickPosition();
  if (_showCall) _showCall->Kill();
  // The view or its widget may be gone when the 0.2 s are over, so the callback tests both.
  engine::Ref<TouchStickView> self(this);
  _showCall = Zarnhold::Core::ZarnDelayed::Call(0.2f, [self] {
    if (!self || !self->Widget()) return;
    self->_tweenTotalAlpha.Kill();
    self->_tweenTotalAlpha = WidgetTweenExtension::DoAlpha(*self->Widget(), 1, 0.1f).SetEase(Ease::OutCubic);
  });
}

void TouchStickView::Hide() {
  if (!_isVisible) return;
  _isVisible = false;
  // The fade-in that Show scheduled would otherwise bring the stick back.
  if (_showCall) _showCall->Kill();
  _showCall.reset();
  // With _isVisible already false, PressUp starts no fade of its own against the one below.
  PressUp();
  _tweenTotalAlpha.Kill();
  if (Widget()) _tweenTotalAlpha = WidgetTweenExtension::DoAlpha(*Widget(), 0, 0.1f).SetEase(Ease::InCubic);
}

void TouchStickView::SetVisible(bool aVisible) {
  // Leaves _isVisible and the widget's alpha alone, so an invisible stick still handles touches.
  _tweenBackground.Kill();
  _tweenStick.Kill();
  float alpha = aVisible ? maxAlpha : 0;
  if (sprBackground) _tweenBackground = SpriteTweenExtension::DoAlpha(*sprBackground, alpha, 0.1f);
  if (sprStick) _tweenStick = SpriteTweenExtension::DoAlpha(*sprStick, alpha, 0.1f);
}

void TouchStickView::SetEnable(bool aEnable) {
  _isEnabled = aEnable;
  // Once disabled, PressUp returns early and could not end a touch in progress, so Reset clears it
  // here; no release event is raised.
  if (!aEnable) Reset();
}

void TouchStickView::Reset() {
  if (!_isInit) return;
  _origPosition = {0, 0, 0};
  if (_stickTransform) _stickTransform->SetLocalPosition({0, 0, 0});
  // The knob is centred, so nothing is left to spring back.
  _dist = 0;
  _isTouched = false;
  _stickPosition = {0, 0};
  ResetJoystickPosition();
}

TouchStickView& TouchStickView::OnTouch(TouchStickViewDelegate aCallback) {
  _touchCallback = std::move(aCallback);
  return *this;
}

TouchStickView& TouchStickView::OnRelease(TouchStickViewDelegate aCallback) {
  _releaseCallback = std::move(aCallback);
  return *this;
}

void TouchStickView::UpdateValue(engine::Vector3 aValue) {
  if (radius <= 0) return;
  // With a radius of 50 and the origin at 0, a value of (25, -50) gives (0.5, -1). The result is
  // not clamped.
  _stickPosition = {(aValue.x - _origPosition.x) / radius, (aValue.y - _origPosition.y) / radius};
}

void TouchStickView::OnDestroy() {
  // Cancels a fade-in that Show may still have pending.
  if (_showCall) _showCall->Kill();
  _showCall.reset();
}

}  // namespace Korvane
