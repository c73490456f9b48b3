/*
 * Plays the toast as two chained stages of tweens on the container: a rise with a fade in, then,
 * started by the end of the rise, a short drift with a fade out. `_isAnimate` spans both stages
 * and drops just before EventComplete is raised, so a listener already finds the view idle.
 */
#include "template_screens/popups/popup_notify_view.h"

#include "engine/scene/transform.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/tween_extensions.h"

namespace Korvane {

using engine::Ease;

namespace {
constexpr float kFade = 0.25f;
constexpr float kRise = 1.5f;
const engine::Vector3 kStart{0, -100, 0};
const engine::Vector3 kShown{0, 0, 0};
const engine::Vector3 kGone{0, 25, 0};
}  // namespace

void PopupNotifyView::Describe(engine::Fields<PopupNotifyView>& f) {
  f.Edit("description", &PopupNotifyView::description).Edit("container", &PopupNotifyView::container);
}

PopupNotifyView& PopupNotifyView::SetDescription(const std::string& aValue) {
  if (description) description->SetText(aValue);
  return *this;
}

PopupNotifyView& PopupNotifyView::Show() {
  if (_isAnimate || !container) return *this;
  _tweenAlpha.Kill();
  // Alpha is full after 0.25 s of the 1.5 s rise, so the text is opaque for the last 1.25 s of the
  // way up.
  _tweenAlpha = WidgetTweenExtension::DoAlpha(*container, 0, 1, kFade).SetEase(Ease::OutSine);
  _tweenPosition.Kill();
  engine::Ref<PopupNotifyView> self(this);
  _tweenPosition = WidgetTweenExtension::DoPosition(*container, kStart, kShown, kRise).OnComplete([self] {
    if (self) self->RiseCompleteHandler();
  });
  _isAnimate = true;
  return *this;
}

void PopupNotifyView::RiseCompleteHandler() {
  if (!container) return;
  // Only an end point is given here: the drift carries on from where the rise stopped, y = 0 to
  // 25.
  _tweenPosition = WidgetTweenExtension::DoPosition(*container, kGone, kFade).SetEase(Ease::InSine);
  engine::Ref<PopupNotifyView> self(this);
  _tweenAlpha.Kill();
  _tweenAlpha = WidgetTweenExtension::DoAlpha(*container, 0, kFade).OnComplete([self] {
    if (!self) return;
    self->_isAnimate = false;
    self->EventComplete.Raise();
  });
}

void PopupNotifyView::OnDestroy() {
  _tweenAlpha.Kill();
  _tweenPosition.Kill();
}

}  // namespace Korvane
