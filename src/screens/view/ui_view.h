#pragma once
// The base of every canvas screen of the game: a component on the root of a view template, which
// also carries the canvas that draws it. A view shows and hides itself with its show and hide
// behaviours and loops its loop behaviour while shown, and keeps a visibility state that screen
// controllers read and drive: Visible, Showing, Hiding, NotVisible. Shows and hides are measured on
// the real-time clock and their tweens run on unscaled time, so a paused game still opens and
// closes its screens. The first hide after creation is silent (no events, no notice).

#include <cstdint>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "screens/view/ui_view_base.h"
#include "screens/view/ui_view_behavior.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Korvane::UI {

enum class VisibilityState : int32_t { Visible = 0, NotVisible = 1, Hiding = 2, Showing = 3 };

class UIView : public UIViewBase<UIView> {
 public:
  static void Describe(engine::Fields<UIView>& f);

  /// Told of every show, hide and loop start of every view of the run.
  static engine::Event<UIView&, UIViewBehaviorType>& onUIViewAction();

  bool useCustomStartAnchoredPosition = false;
  engine::Vector3 customStartAnchoredPosition{0};
  bool disableCanvasWhenHidden = false;
  bool disableObjectWhenHidden = true;
  UIViewBehavior showBehavior{AnimationType::Show};
  UIViewBehavior hideBehavior{AnimationType::Hide};
  UIViewBehavior loopBehavior{AnimationType::Loop};

  bool IsVisible() const { return _visibility == VisibilityState::Visible; }
  bool IsHidden() const { return _visibility == VisibilityState::NotVisible; }
  bool IsShowing() const { return _visibility == VisibilityState::Showing; }
  bool IsHiding() const { return _visibility == VisibilityState::Hiding; }

  VisibilityState Visibility() const { return _visibility; }
  /// Visible also sets the progress to 1, NotVisible to 0.
  void SetVisibility(VisibilityState state);
  /// 1 fully shown, 0 fully hidden.
  float VisibilityProgress() const { return _visibilityProgress; }
  void SetVisibilityProgress(float progress);

  /// The canvas on the view's object (every view template has one).
  engine::Ref<engine::Canvas> Canvas() const;
  /// The canvas group on the view's object, added when it has none.
  engine::Ref<engine::CanvasGroup> CanvasGroup();
  engine::Vector3 CurrentStartPosition() const {
    return useCustomStartAnchoredPosition ? customStartAnchoredPosition : startPosition;
  }

  void SetVisibility(bool visible, bool instantAction);
  void ShowView(bool instantAction = false);
  void HideView(bool instantAction = false);
  /// After `delay` seconds of real time (none when 0 or less), an animated show or hide. The wait
  /// cannot be called off; it ends with the view.
  void ShowView(float delay);
  void HideView(float delay);
  /// Ends a running show (or hide) at once: its tweens jump to their ends and the state becomes
  /// Visible (NotVisible). Nothing happens when none runs.
  void StopShow();
  void StopHide();
  /// Starts the endless loops of the loop behaviour when it has an enabled channel.
  void StartLoopAnimation();
  void LoadPresets();
  void ShowInEditor() { ShowView(false); }
  void HideInEditor() { HideView(false); }

 protected:
  void OnDisable() override;

 private:
  /// One kind of routine (show or hide): its handle, and a number that every start and stop
  /// changes, so that a routine whose handlers started or stopped another knows to leave off.
  struct RoutineSlot {
    engine::RoutineHandle handle;
    uint64_t run = 0;
    bool running = false;
  };

  engine::Task<> ShowRoutine(bool instant, uint64_t run);
  engine::Task<> HideRoutine(bool instant, uint64_t run);
  engine::Task<> DelayedShow(float delay);
  engine::Task<> DelayedHide(float delay);
  /// Starts the routine into `slot`, unless the object is inactive (a routine cannot run there).
  void Launch(RoutineSlot& slot, bool show, bool instant);
  static void Finish(RoutineSlot& slot, uint64_t run);
  /// Puts the four channels of `behavior` in motion (or in place), show or hide alike.
  void PlayChannels(UIViewBehavior& behavior, bool instant);
  void StopLoopIfAny();

  mutable engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  float _visibilityProgress = 1;
  VisibilityState _visibility = VisibilityState::Visible;
  RoutineSlot _show;
  RoutineSlot _hide;
  bool _initialized = false;
};

}  // namespace Korvane::UI
