/*
 * Slides two bars and fades the whole view, computing the resting and hidden positions from the
 * current widget heights each time. OnCreate subscribes to resizes and places the bars once; Show
 * and Hide then kill the previous tweens and start new ones of one shared duration. The view is
 * switched off by the completion of the fade, so the slides need no callbacks. The settings
 * handler is attached from Show until Hide.
 */
#include "template_screens/lobby/lobby_view.h"

#include "core/framework/zarn_inject.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/widget.h"
#include "template_screens/kit/resize_screen_handler.h"
#include "template_screens/kit/tween_extensions.h"
#include "template_screens/kit/ui_button_trigger.h"

namespace Korvane {

using engine::Ease;

namespace {
constexpr float kDuration = 0.5f;
constexpr float kBottomMargin = 20;
constexpr float kTopMargin = 10;
}  // namespace

void LobbyView::Describe(engine::Fields<LobbyView>& f) {
  f.Edit("top", &LobbyView::top)
      .Edit("bottom", &LobbyView::bottom)
      .Edit("tutorialDrag", &LobbyView::tutorialDrag)
      .Edit("tutorialTap", &LobbyView::tutorialTap)
      .Edit("lblLevel", &LobbyView::lblLevel)
      .Edit("btnSettings", &LobbyView::btnSettings);
  f.InjectProperty("ResizeScreenHandler", &LobbyView::SetResizeScreenHandler);
}

void LobbyView::OnCreate() {
  Initialize();
  Zarnhold::Inject::ZarnInject::InjectMono(this);
  if (_resizeScreenHandler) {
    _resizeScreenHandler->EventResized.Add(this, &LobbyView::UpdateVisual);
    // Places the bars at once with the current size instead of waiting for the first resize event.
    UpdateVisual({_resizeScreenHandler->Width(), _resizeScreenHandler->Height()}, _resizeScreenHandler->Scale());
  }
}

void LobbyView::OnDestroy() {
  RemoveHandlers();
  // The resize subscription lasts from creation to destruction, unlike the click handler, which
  // comes and goes with Show and Hide.
  if (_resizeScreenHandler) _resizeScreenHandler->EventResized.Remove(this, &LobbyView::UpdateVisual);
}

void LobbyView::SetCurrentLevel(int aLevel) {
  _currentLevel = aLevel;
  if (lblLevel) lblLevel->SetText("Level " + std::to_string(aLevel));
}

float LobbyView::ViewHeight() {
  engine::Ref<engine::Widget> view = Widget();
  return view ? static_cast<float>(view->Height()) : 0.0f;
}

engine::Vector3 LobbyView::TopShown() {
  float hv = ViewHeight(), ht = top ? static_cast<float>(top->Height()) : 0.0f;
  // The formula takes positions from the view's centre to the bar's centre. For a view 1000 high
  // and a bar of 100: 500 - 50 + 10 = 460, so the bar's top edge lies at 510.
  return {0, hv / 2 - ht / 2 + kTopMargin, 0};
}

engine::Vector3 LobbyView::TopHidden() {
  float hv = ViewHeight(), ht = top ? static_cast<float>(top->Height()) : 0.0f;
  // With the same numbers 500 + 50 = 550: the bar's lower edge just touches the view's top edge at
  // 500.
  return {0, hv / 2 + ht / 2, 0};
}

engine::Vector3 LobbyView::BottomShown() {
  float hv = ViewHeight(), hb = bottom ? static_cast<float>(bottom->Height()) : 0.0f;
  // For a view of 1000 and a bar of 100: -500 + 50 - 20 = -470, which puts the bar's lower edge at
  // -520.
  return {0, -hv / 2 + hb / 2 - kBottomMargin, 0};
}

engine::Vector3 LobbyView::BottomHidden() {
  float hv = ViewHeight(), hb = bottom ? static_cast<float>(bottom->Height()) : 0.0f;
  return {0, -hv / 2 - hb / 2, 0};
}

// Both arguments go unused, since the sizes come from the widgets; the parameters are there to
// match the resize event.
void LobbyView::UpdateVisual(engine::Vector2, float) {
  if (bottom) bottom->GetTransform().SetLocalPosition(BottomShown());
  if (top) top->GetTransform().SetLocalPosition(TopShown());
}

LobbyView& LobbyView::Show() {
  AddHandlers();
  SetActive(true);
  // Stops an unfinished hide, whose fade would otherwise end by switching the view off again.
  _tweenBottom.Kill();
  _tweenTop.Kill();
  _tweenAlpha.Kill();
  if (bottom)
    _tweenBottom = WidgetTweenExtension::DoPosition(*bottom, BottomHidden(), BottomShown(), kDuration).SetEase(Ease::OutCubic);
  if (top) _tweenTop = WidgetTweenExtension::DoPosition(*top, TopHidden(), TopShown(), kDuration).SetEase(Ease::OutCubic);
  if (engine::Ref<engine::Widget> view = Widget())
    _tweenAlpha = WidgetTweenExtension::DoAlpha(*view, 0, 1, kDuration).SetEase(Ease::OutSine);
  return *this;
}

LobbyView& LobbyView::Hide() {
  RemoveHandlers();
  _tweenBottom.Kill();
  _tweenTop.Kill();
  _tweenAlpha.Kill();
  if (bottom) _tweenBottom = WidgetTweenExtension::DoPosition(*bottom, BottomHidden(), kDuration).SetEase(Ease::OutCubic);
  if (top) _tweenTop = WidgetTweenExtension::DoPosition(*top, TopHidden(), kDuration).SetEase(Ease::OutCubic);
  if (engine::Ref<engine::Widget> view = Widget()) {
    // The callback keeps its own reference and tests it before use, since it runs only when the
    // fade ends, after this call has returned.
    engine::Ref<LobbyView> self(this);
    _tweenAlpha = WidgetTweenExtension::DoAlpha(*view, 0, kDuration).SetEase(Ease::OutCubic).OnComplete([self] {
      if (self) self->SetActive(false);
    });
  }
  return *this;
}

void LobbyView::AddHandlers() {
  if (_isHasHandlers) return;
  _isHasHandlers = true;
  if (btnSettings) btnSettings->EventClick.Add(this, &LobbyView::SettingsClickHandler);
}

void LobbyView::RemoveHandlers() {
  if (!_isHasHandlers) return;
  _isHasHandlers = false;
  if (btnSettings) btnSettings->EventClick.Remove(this, &LobbyView::SettingsClickHandler);
}

void LobbyView::SettingsClickHandler() {
  if (!EventSettings.Empty()) EventSettings.Raise();
}

}  // namespace Korvane
