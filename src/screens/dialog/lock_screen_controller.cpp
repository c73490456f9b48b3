/*
 * Creates a view, keeps it hidden and switches it on and off without a transition. A counter
 * shared with the timers lets a newer request cancel an older timed hide.
 */
#include "screens/dialog/lock_screen_controller.h"

#include "common/util/async_task_ex.h"
#include "core/app/game.h"
#include "core/app/object_factory.h"
#include "core/framework/zarn_inject.h"
#include "engine/async/scheduler.h"
#include "engine/scene/engine.h"
#include "screens/dialog/lock_screen_view.h"
#include "screens/view/view_parent.h"

namespace Korvane::UI {

void LockScreenController::Describe(engine::Fields<LockScreenController>& f) {
  f.InjectProperty("game", &LockScreenController::SetGame);
}

void LockScreenController::AddedToEngine() {
  Zarnhold::Inject::ZarnInject::Inject(this);
  _view = ObjectFactory::Create<LockScreenView>(kViewPath, ViewParent(_game, "[LockScreenController]"));
  if (_view) _view->HideView(true);
}

void LockScreenController::RemovedFromEngine() {
  // Makes a timer that is still waiting miss its match, so it asks nothing of the removed view.
  ++_generation->value;
  if (_view) engine::Destroy(&_view->Owner());
  _view.Reset();
}

void LockScreenController::Show(bool) {
  ++_generation->value;
  if (_view) _view->ShowView(true);
}

void LockScreenController::Hide(bool) {
  ++_generation->value;
  if (_view) _view->HideView(true);
}

void LockScreenController::Show(float duration) {
  // Raises the counter before it is read below. From 4 it goes to 5 and the timer expects 5; a
  // Hide during the wait makes it 6, and the timer then does nothing.
  Show(true);
  // The wait belongs to the view: it ends with it.
  if (_view) engine::StartTask(*_view, HideAfter(duration, _generation, _generation->value));
}

engine::Task<> LockScreenController::HideAfter(float duration, std::weak_ptr<Generation> generation,
                                               uint64_t expected) {
  co_await AsyncTaskEx::Delay(duration);
  auto g = generation.lock();
  if (g && g->value == expected) g->owner->Hide(true);
}

}  // namespace Korvane::UI
