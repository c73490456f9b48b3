#pragma once
// A frame routine wrapped so that it can be paused, resumed and stopped from outside, with an event
// when it has run to its end. A controller goes Ready, then Running and Paused in turn, then
// Finished; a pause takes hold at the routine's next wait (a wait that ends meanwhile is held), and
// a stop ends it there without the finish event. Calls out of turn fail with std::logic_error.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

enum class RoutineState : int32_t { Ready = 0, Running = 1, Paused = 2, Finished = 3 };

class RoutineController : public std::enable_shared_from_this<RoutineController> {
 public:
  using OnFinish = std::function<void(RoutineController&)>;

  explicit RoutineController(engine::Task<> routine) : _routine(std::move(routine)) {}

  /// Raised with the controller when the wrapped routine has run to its end (not when stopped).
  engine::Event<RoutineController&> onFinish;

  RoutineState state() const { return _state; }
  engine::RoutineHandle routineHandle() const { return _routineHandle; }
  /// The wrapped routine (it runs inside the controller's wrapper).
  const engine::Task<>& routine() const { return _routine; }

  /// Starts the wrapper on `owner`; the wrapper refuses a controller that is not Ready.
  void StartRoutine(engine::Component& owner);
  /// Only while Running or Paused.
  void Stop();
  /// Only while Running.
  void Pause();
  /// Only while Paused.
  void Resume();

 private:
  static engine::Task<> Wrapper(std::shared_ptr<RoutineController> self);
  void Require(bool ok, const char* operation) const;

  engine::Task<> _routine;
  engine::RoutineHandle _routineHandle;
  RoutineState _state = RoutineState::Ready;
  engine::Ref<engine::Component> _owner;
};

class RoutineExtensions {
 public:
  /// Wraps `routine` in a new controller and starts it on `owner`; an empty routine fails with
  /// std::invalid_argument naming "routine".
  static std::shared_ptr<RoutineController> StartRoutineEx(engine::Component& owner, engine::Task<> routine);
  /// Runs `callback` once `duration` seconds of game time have passed, if `owner` is still enabled.
  static std::shared_ptr<RoutineController> StartWaitRoutine(engine::Component& owner, float duration,
                                                             std::function<void()> callback);
};
