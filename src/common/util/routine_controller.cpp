/*
 * Runs a coroutine under a state machine that starts at Ready, moves between Running and Paused,
 * and ends at Finished. StartRoutineEx and StartWaitRoutine each build a controller and start it
 * on an owner component, where Wrapper awaits the routine and then raises onFinish. Stop also
 * leads to Finished but raises nothing, and an operation called in the wrong state throws
 * std::logic_error.
 */
#include "common/util/routine_controller.h"

#include <stdexcept>
#include <string>

#include "engine/async/waits.h"
#include "engine/base/types.h"
#include "engine/scene/engine.h"

namespace {
const char* StateName(RoutineState s) {
  switch (s) {
    case RoutineState::Ready:
      return "Ready";
    case RoutineState::Running:
      return "Running";
    case RoutineState::Paused:
      return "Paused";
    case RoutineState::Finished:
      return "Finished";
  }
  return "?";
}
}  // namespace

void RoutineController::Require(bool ok, const char* operation) const {
  if (!ok) throw std::logic_error(std::string(operation) + " is not allowed while the routine is " + StateName(_state));
}

engine::Task<> RoutineController::Wrapper(std::shared_ptr<RoutineController> self) {
  // The wrapper holds the controller, and with it the wrapped routine's frame, for as long as it runs.
  self->Require(self->_state == RoutineState::Ready, "Starting");
  self->_state = RoutineState::Running;
  co_await self->_routine;
  if (self->_state == RoutineState::Finished) co_return;  // stopped inside its last step
  // Set before the event, so handlers already see Finished; a handler that calls Stop gets the
  // logic_error.
  self->_state = RoutineState::Finished;
  self->onFinish.Raise(*self);
}

void RoutineController::StartRoutine(engine::Component& owner) {
  _owner = engine::Ref<engine::Component>(&owner);
  // shared_from_this needs a shared_ptr that already owns the controller, hence make_shared in
  // both factories.
  _routineHandle = owner.StartRoutine(Wrapper(shared_from_this()));
}

void RoutineController::Stop() {
  Require(_state == RoutineState::Running || _state == RoutineState::Paused, "Stop");
  // Marked first, so that a routine stopping itself in its last step returns to a Wrapper that
  // skips onFinish.
  _state = RoutineState::Finished;
  if (_owner && _routineHandle) _owner->StopRoutine(_routineHandle);
}

void RoutineController::Pause() {
  Require(_state == RoutineState::Running, "Pause");
  _state = RoutineState::Paused;
  if (_routineHandle) engine::Engine::Current().GetScheduler().SetPaused(_routineHandle.id, true);
}

void RoutineController::Resume() {
  Require(_state == RoutineState::Paused, "Resume");
  _state = RoutineState::Running;
  if (_routineHandle) engine::Engine::Current().GetScheduler().SetPaused(_routineHandle.id, false);
}

std::shared_ptr<RoutineController> RoutineExtensions::StartRoutineEx(engine::Component& owner, engine::Task<> routine) {
  if (!routine.Valid()) throw std::invalid_argument("routine");
  auto controller = std::make_shared<RoutineController>(std::move(routine));
  controller->StartRoutine(owner);
  return controller;
}

std::shared_ptr<RoutineController> RoutineExtensions::StartWaitRoutine(engine::Component& owner, float duration,
                                                                       std::function<void()> callback) {
  // The duration is a parameter, not a capture: the coroutine frame copies parameters, while
  // captures would die with the lambda.
  auto wait = [](float seconds) -> engine::Task<> { co_await engine::Seconds(seconds); };
  auto controller = std::make_shared<RoutineController>(wait(duration));
  // Allocated empty because the handler needs its own token, which Add returns only afterwards.
  auto token = std::make_shared<engine::EventToken>();
  engine::Ref<engine::Component> keep(&owner);
  *token = controller->onFinish.Add([token, keep, callback = std::move(callback)](RoutineController& c) {
    c.onFinish.Remove(*token);
    // A wait that ends while the owner is disabled drops the callback; it is not retried later.
    if (keep && keep->IsEnabled() && callback) callback();
  });
  controller->StartRoutine(owner);
  return controller;
}
