/*
 * Wires a popup at creation and runs its shared show and hide. The animator gets its widgets and
 * the resize service its listener in OnCreate, and OnDestroy stops the tweens and unsubscribes.
 * ShowPopup and HidePopup pair the button subscription with the animation, whose numbers come from
 * the subclass.
 */
#include "template_screens/popups/popup_view.h"

#include "core/framework/zarn_inject.h"
#include "engine/scene/transform.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/resize_screen_handler.h"

namespace Korvane {

void PopupView::Describe(engine::Fields<PopupView>& f) {
  f.Edit("top", &PopupView::top).Edit("popup", &PopupView::popup).Edit("background", &PopupView::background);
  f.InjectProperty("ResizeScreenHandler", &PopupView::SetResizeScreenHandler);
}

void PopupView::OnCreate() {
  Initialize();
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  _animator.background = background;
  _animator.popup = popup;
  _animator.top = top;
  if (_resizeScreenHandler) {
    _resizeScreenHandler->EventResized.Add(this, &PopupView::ScreenResizedHandler);
    // Places the bar without waiting for a resize. UpdateVisual is virtual, so an override runs
    // before the rest of the subclass's OnCreate; RateUsView, for one, has no stars yet.
    UpdateVisual({_resizeScreenHandler->Width(), _resizeScreenHandler->Height()}, _resizeScreenHandler->Scale());
  }
}

void PopupView::OnDestroy() {
  _animator.Kill();
  if (_resizeScreenHandler) _resizeScreenHandler->EventResized.Remove(this, &PopupView::ScreenResizedHandler);
}

void PopupView::UpdateVisual(engine::Vector2, float) {
  engine::Ref<engine::Widget> view = Widget();
  if (top && view) top->GetTransform().SetLocalPosition(PopupAnimator::TopRestingPlace(*view, *top));
}

void PopupView::AddHandlers() {
  if (_isHasHandlers) return;
  _isHasHandlers = true;
  SubscribeButtons(true);
}

void PopupView::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  SubscribeButtons(false);
}

void PopupView::ShowPopup() {
  AddHandlers();
  SetActive(true);
  _animator.Show(*this, Timing());
}

void PopupView::HidePopup() {
  // Unsubscribed before the tweens start, so clicks during the hide animation reach no handler.
  RemoveHandlers();
  _animator.Hide(*this, Timing());
}

}  // namespace Korvane
