/*
 * Drives a view through showing, shown, hiding and hidden. The public show and hide calls first
 * settle the opposite routine, then Launch starts ShowRoutine or HideRoutine in its own slot. Each
 * routine puts the four channels in motion, follows them on the real-time clock, raises the events
 * and sets the final state. A listener may show or hide the same view again, so a routine compares
 * its run number with its slot's after raising events and leaves off when they differ. A new step
 * that calls listeners before the state is written needs the same check.
 */
#include "screens/view/ui_view.h"

#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "screens/view/ui_animator.h"
#include "screens/view/ui_settings.h"

namespace Korvane::UI {

namespace {

struct ViewActionSlot {
  // Starts with one listener that does nothing, as the notice always had.
  ViewActionSlot() {
    event.Add([](UIView&, UIViewBehaviorType) {});
  }
  engine::Event<UIView&, UIViewBehaviorType> event;
};

double Now() { return engine::Time::RealtimeSinceStartup(); }

}  // namespace

void UIView::Describe(engine::Fields<UIView>& f) {
  f.Edit("useCustomStartAnchoredPosition", &UIView::useCustomStartAnchoredPosition)
      .Edit("customStartAnchoredPosition", &UIView::customStartAnchoredPosition)
      .Edit("disableCanvasWhenHidden", &UIView::disableCanvasWhenHidden)
      .Edit("disableObjectWhenHidden", &UIView::disableObjectWhenHidden)
      .Edit("showBehavior", &UIView::showBehavior)
      .Edit("hideBehavior", &UIView::hideBehavior)
      .Edit("loopBehavior", &UIView::loopBehavior);
}

// The event is held in a slot of the current engine, not in a static, so listeners belong to that
// engine's run.
engine::Event<UIView&, UIViewBehaviorType>& UIView::onUIViewAction() {
  return engine::Engine::Current().Slot<ViewActionSlot>().event;
}

// Showing and Hiding leave the progress as it was. Only the fields change: no routine is started
// or stopped.
void UIView::SetVisibility(VisibilityState state) {
  _visibility = state;
  if (state == VisibilityState::Visible) _visibilityProgress = 1;
  else if (state == VisibilityState::NotVisible) _visibilityProgress = 0;
}

void UIView::SetVisibilityProgress(float progress) { _visibilityProgress = engine::Clamp01(progress); }

engine::Ref<engine::Canvas> UIView::Canvas() const {
  if (!_canvas) _canvas = GetComponent<engine::Canvas>();
  return _canvas;
}

engine::Ref<engine::CanvasGroup> UIView::CanvasGroup() {
  if (!_canvasGroup) {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = Owner().AddComponent<engine::CanvasGroup>();
  }
  return _canvasGroup;
}

void UIView::SetVisibility(bool visible, bool instantAction) {
  if (visible) ShowView(instantAction);
  else HideView(instantAction);
}

// The object is activated first because Launch refuses an inactive one. A running hide is settled
// before the early returns, so its routine cannot later switch off an object that was just asked
// to show.
void UIView::ShowView(bool instantAction) {
  bool instant = showBehavior.InstantAnimation || instantAction;
  Owner().SetActive(true);
  StopHide();
  // A show with nothing to animate that is not asked to be instant only activates the object: the
  // view templates give every view a channel or an instant behaviour.
  if (!instant && !showBehavior.Animation.Enabled()) return;
  // This also drops an instant request that arrives during an animated show; the animation keeps
  // its pace.
  if (IsShowing() && _show.running) return;  // the running show goes on
  Launch(_show, true, instant);
}

// Unlike ShowView, this does not activate the object: on an inactive one Launch returns and the
// state stays as it is.
void UIView::HideView(bool instantAction) {
  bool instant = hideBehavior.InstantAnimation || instantAction;
  StopShow();
  if (!instant && !hideBehavior.Animation.Enabled()) return;
  if (IsHiding() && _hide.running) return;
  Launch(_hide, false, instant);
}

void UIView::ShowView(float delay) { engine::StartTask(*this, DelayedShow(delay)); }

void UIView::HideView(float delay) { engine::StartTask(*this, DelayedHide(delay)); }

// The instant flag and the enabled channels are looked at after the wait, so changes made
// meanwhile count.
engine::Task<> UIView::DelayedShow(float delay) {
  if (delay > 0) co_await engine::RealSeconds(delay);
  ShowView(false);
}

engine::Task<> UIView::DelayedHide(float delay) {
  if (delay > 0) co_await engine::RealSeconds(delay);
  HideView(false);
}

// During the routine's first step the slot has no handle yet, because Launch stores it only after
// StartRoutine returns. A stop from a listener in that step therefore relies on the run number
// alone.
void UIView::StopShow() {
  if (!_show.running) return;
  if (_show.handle) StopRoutine(_show.handle);
  _show.handle = {};
  _show.running = false;
  // For example, a show launched as run 5 calls a listener that hides the view: the number becomes
  // 6, and the show finds 6 instead of 5 at its next check and ends.
  ++_show.run;
  _visibilityProgress = 1;
  _visibility = VisibilityState::Visible;
  UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
}

// Settles the state as hidden but leaves the canvas and the object switched on; turning those off
// belongs to the end of HideRoutine.
void UIView::StopHide() {
  if (!_hide.running) return;
  if (_hide.handle) StopRoutine(_hide.handle);
  _hide.handle = {};
  _hide.running = false;
  ++_hide.run;
  _visibilityProgress = 0;
  _visibility = VisibilityState::NotVisible;
  UIAnimator::StopAnimations(RectTransform(), AnimationType::Hide, true);
}

void UIView::Launch(RoutineSlot& slot, bool show, bool instant) {
  if (!IsActiveAndEnabled()) return;
  // The number and the running flag are set before StartRoutine, since the routine may run its
  // first step, or even finish, inside that call. Setting them afterwards would mark a finished
  // routine as running.
  uint64_t run = ++slot.run;
  slot.running = true;
  slot.handle = {};
  engine::RoutineHandle handle = StartRoutine(show ? ShowRoutine(instant, run) : HideRoutine(instant, run));
  // A routine that ended inside its first step, or was replaced by its own handlers, leaves no
  // handle behind.
  if (slot.running && slot.run == run) slot.handle = handle;
}

void UIView::Finish(RoutineSlot& slot, uint64_t run) {
  // A routine that has been replaced must not clear the slot, which now belongs to its successor.
  if (slot.run != run) return;
  slot.running = false;
  slot.handle = {};
}

// The visibility state, progress and run numbers stay as they are. A later StopShow or StopHide
// finds nothing running and returns at once.
void UIView::OnDisable() {
  // The engine stops a component's routines when it is disabled: what they held is gone.
  _show.running = false;
  _show.handle = {};
  _hide.running = false;
  _hide.handle = {};
}

void UIView::StopLoopIfAny() {
  if (loopBehavior.Animation.Enabled()) UIAnimator::StopAnimations(RectTransform(), AnimationType::Loop, true);
}

// Each channel goes through the same steps: work out both ends, put the rest value back if the
// channel is unused or the action instant, then hand over to the animator. The move ends come
// before ResetPosition because they are given the rectangle that the reset changes.
void UIView::PlayChannels(UIViewBehavior& behavior, bool instant) {
  engine::RectTransform* rect = RectTransform();
  if (!rect) return;
  const UIAnimation& a = behavior.Animation;

  engine::Vector3 moveFrom = UIAnimator::GetAnimationMoveFrom(*rect, a, CurrentStartPosition());
  engine::Vector3 moveTo = UIAnimator::GetAnimationMoveTo(*rect, a, CurrentStartPosition());
  if (instant || !a.Move.Enabled) ResetPosition();
  UIAnimator::Move(*rect, a, moveFrom, moveTo, instant);

  engine::Vector3 rotateFrom = UIAnimator::GetAnimationRotateFrom(a, startRotation);
  engine::Vector3 rotateTo = UIAnimator::GetAnimationRotateTo(a, startRotation);
  if (instant || !a.Rotate.Enabled) ResetRotation();
  UIAnimator::Rotate(*rect, a, rotateFrom, rotateTo, instant);

  engine::Vector3 scaleFrom = UIAnimator::GetAnimationScaleFrom(a, startScale);
  engine::Vector3 scaleTo = UIAnimator::GetAnimationScaleTo(a, startScale);
  if (instant || !a.Scale.Enabled) ResetScale();
  UIAnimator::Scale(*rect, a, scaleFrom, scaleTo, instant);

  float fadeFrom = UIAnimator::GetAnimationFadeFrom(a, startAlpha);
  float fadeTo = UIAnimator::GetAnimationFadeTo(a, startAlpha);
  // An unused channel must return to rest, or it would keep what the last animation left. If a
  // hide faded alpha to 0 and the show only moves, the view would stay invisible without this.
  if (instant || !a.Fade.Enabled) ResetAlpha();
  UIAnimator::Fade(*rect, a, fadeFrom, fadeTo, instant);
}

engine::Task<> UIView::ShowRoutine(bool instant, uint64_t run) {
  UIAnimator::StopAnimations(RectTransform(), AnimationType::Show, true);
  StopLoopIfAny();
  // An earlier hide may have disabled the canvas, so it is enabled before the channels start.
  if (auto canvas = Canvas()) canvas->SetEnabled(true);
  PlayChannels(showBehavior, instant);

  _visibility = VisibilityState::Showing;
  // An instant show skips the timed loop that otherwise raises OnStart, so it is raised here,
  // ahead of the shared notice. In an animated show the notice comes first.
  if (instant) showBehavior.CallOnStartEvent();
  onUIViewAction().Raise(*this, UIViewBehaviorType::Show);
  // A listener that hid or showed this view again took over: this show has nothing left to do.
  if (_show.run != run) co_return;

  // Taken after the listeners have run, so the time they spend does not count as animation time.
  double start = Now();
  if (!instant) {
    float total = showBehavior.Animation.TotalDuration();
    float delay = showBehavior.Animation.StartDelay();
    bool started = false;
    float elapsed = 0;
    // With a total of 0.5 and a delay of 0.1, a frame at 0.25 has raised OnStart and sets the
    // progress to 0.5. The last pass is the first one beyond the total, so with a delay no longer
    // than the total OnStart comes before OnFinished even if one long frame jumps over both.
    while (elapsed <= total) {
      elapsed = static_cast<float>(Now() - start);
      if (!started && elapsed > delay) {
        started = true;
        showBehavior.CallOnStartEvent();
        if (_show.run != run) co_return;
      }
      _visibilityProgress = total > 0 ? engine::Clamp01(elapsed / total) : 1;
      co_await engine::NextFrame();
    }
  }

  // The state is still Showing here, so a ShowView from a listener is ignored, while a HideView
  // changes the run number and ends this routine at the check below.
  showBehavior.CallOnFinishedEvent();
  if (_show.run != run) co_return;
  _visibilityProgress = 1;
  _visibility = VisibilityState::Visible;
  StartLoopAnimation();
  Finish(_show, run);
}

// Mirrors ShowRoutine with the progress running from 1 to 0. Until one hide has reached its end,
// `_initialized` is false and neither the events nor the notice are raised.
engine::Task<> UIView::HideRoutine(bool instant, uint64_t run) {
  UIAnimator::StopAnimations(RectTransform(), AnimationType::Hide, true);
  StopLoopIfAny();
  PlayChannels(hideBehavior, instant);

  _visibility = VisibilityState::Hiding;
  if (_initialized) {
    if (instant) hideBehavior.CallOnStartEvent();
    onUIViewAction().Raise(*this, UIViewBehaviorType::Hide);
    if (_hide.run != run) co_return;
  }

  double start = Now();
  if (!instant) {
    float total = hideBehavior.Animation.TotalDuration();
    float delay = hideBehavior.Animation.StartDelay();
    bool started = false;
    float elapsed = 0;
    while (elapsed <= total) {
      elapsed = static_cast<float>(Now() - start);
      if (!started && elapsed > delay) {
        started = true;
        hideBehavior.CallOnStartEvent();
        if (_hide.run != run) co_return;
      }
      _visibilityProgress = total > 0 ? 1 - engine::Clamp01(elapsed / total) : 0;
      co_await engine::NextFrame();
    }
    // The progress is already 0 but the state is still Hiding and the slot still running, so a
    // ShowView during this wait can stop the hide before the object is switched off.
    co_await engine::RealSeconds(UISettings::DISABLE_WHEN_HIDDEN_TIME_BUFFER);
  }

  if (_initialized) {
    hideBehavior.CallOnFinishedEvent();
    if (_hide.run != run) co_return;
  }
  // State and progress are written before the object is deactivated, because that disables the
  // view and OnDisable drops what the slot holds.
  _visibilityProgress = 0;
  _visibility = VisibilityState::NotVisible;
  // Both switches are written either way: a false flag turns the canvas or the object on rather
  // than leaving it alone.
  if (auto canvas = Canvas()) canvas->SetEnabled(!disableCanvasWhenHidden);
  Owner().SetActive(!disableObjectWhenHidden);
  Finish(_hide, run);
  _initialized = true;
}

// With no enabled channel, neither the loops nor the notice start. The move loop is given the
// current start position, so a custom one counts.
void UIView::StartLoopAnimation() {
  UIAnimation& a = loopBehavior.Animation;
  if (!a.Enabled()) return;
  if (engine::RectTransform* rect = RectTransform()) {
    UIAnimator::MoveLoop(*rect, a, CurrentStartPosition());
    UIAnimator::RotateLoop(*rect, a, startRotation);
    UIAnimator::ScaleLoop(*rect, a);
    UIAnimator::FadeLoop(*rect, a);
  }
  onUIViewAction().Raise(*this, UIViewBehaviorType::Loop);
}

void UIView::LoadPresets() {
  showBehavior.LoadPreset();
  hideBehavior.LoadPreset();
  loopBehavior.LoadPreset();
}

}  // namespace Korvane::UI
