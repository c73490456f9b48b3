#pragma once
// The base of the template popups that have a dark background, a dialog panel and a bar along the
// top (the level-complete reward, game over, settings and rate-us): it receives the screen-size
// service at creation and keeps the top bar at its resting place on every resize, plays the shared
// show and hide animation with the popup's own numbers, and guards the view's button subscriptions
// with one flag, so that repeated shows subscribe once.

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "template_screens/kit/popup_animator.h"
#include "template_screens/kit/ui_element.h"

namespace engine {
class SpriteWidget;
class Widget;
}  // namespace engine

namespace Korvane {

class ResizeScreenHandler;

class PopupView : public UIElement {
 public:
  static void Describe(engine::Fields<PopupView>& f);

  /// The bar along the top edge, the dialog panel and the dark background over the whole screen.
  engine::Ref<engine::Widget> top;
  engine::Ref<engine::Widget> popup;
  engine::Ref<engine::SpriteWidget> background;

  /// Places the top bar at its resting place; called at creation and on every screen resize.
  virtual void UpdateVisual(engine::Vector2 aScreenSize, float aScale);
  bool HasHandlers() const { return _isHasHandlers; }

  engine::Ref<ResizeScreenHandler> GetResizeScreenHandler() const { return _resizeScreenHandler; }
  void SetResizeScreenHandler(engine::Ref<ResizeScreenHandler> aHandler) { _resizeScreenHandler = std::move(aHandler); }

 protected:
  /// The creation hook: Initialize, injection, the resize subscription and a first UpdateVisual.
  void OnCreate() override;
  void OnDestroy() override;

  /// The popup's background alpha, delays and clock.
  virtual PopupTiming Timing() const = 0;
  /// Subscribes (true) or unsubscribes (false) the view's handlers to its buttons' clicks.
  virtual void SubscribeButtons(bool aSubscribe) = 0;

  /// Subscribes the button handlers once (a second call does nothing).
  void AddHandlers();
  /// Unsubscribes them once (nothing when they are not subscribed).
  void RemoveHandlers();
  /// Handlers, active, then the show tweens; the caller brings its main button back first or after.
  void ShowPopup();
  /// Handlers off, then the hide tweens, the last of which deactivates the view.
  void HidePopup();

  PopupAnimator _animator;

 private:
  void ScreenResizedHandler(engine::Vector2 aScreenSize, float aScale) { UpdateVisual(aScreenSize, aScale); }

  bool _isHasHandlers = false;
  engine::Ref<ResizeScreenHandler> _resizeScreenHandler;
};

}  // namespace Korvane
