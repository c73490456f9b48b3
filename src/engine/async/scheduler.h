#pragma once
// Runs the started coroutines: keeps each started routine or task as a root with its owner, parks
// them at their waits and resumes them in the frame's routine step (or at the end of the frame).
// Destroying an owner destroys its coroutines' frames here, in one place.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace engine {

class Engine;

/// The scheduler's bit in Object::scheduledMask.
inline constexpr uint32_t kSchedulerMask = 1u << 31;

struct CoroutineRoot {
  uint64_t id = 0;
  Task<void> task;
  std::shared_ptr<LifeToken> owner;
  Component* routineOwner = nullptr;  // set for routines: stopped when it is disabled
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  /// A paused coroutine stays parked when its wait is over, until it is resumed.
  bool paused = false;
  std::function<void(std::exception_ptr)> onDone;
};

enum class WaitKind { NextFrame, EndOfFrame, GameSeconds, UnscaledSeconds, RealSeconds, WallClock, Condition };

class Scheduler {
 public:
  explicit Scheduler(Engine& engine);
  ~Scheduler();

  RoutineHandle StartRoutine(Component& owner, Task<void> routine);
  /// Starts a task owned by `owner` (cancelled when it is destroyed). `onDone` runs once when it
  /// ends, with its failure if any; without one a failure is logged. Returns 0 when it finished at once.
  uint64_t StartTask(const Object& owner, Task<void> task, std::function<void(std::exception_ptr)> onDone = {});

  void Stop(uint64_t id);
  void StopRoutinesOf(const Component& owner);
  void CancelAllOf(const Object& owner);
  bool IsRunning(uint64_t id) const;
  /// Holds a started routine or task at its next wait (a wait that ends meanwhile is kept until
  /// it is resumed); false resumes it on the next frame pass.
  void SetPaused(uint64_t id, bool paused);
  bool IsPaused(uint64_t id) const;
  size_t Count() const { return _roots.size(); }

  struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    std::function<bool()> condition;
    CancellationToken token;
    bool* canceled = nullptr;
  };
  /// Parks the coroutine `h` of `root` (called from the awaitables).
  void Park(CoroutineRoot* root, std::coroutine_handle<> h, WaitSpec spec);

  /// Frame step: resumes the parked coroutines whose waits are over.
  void RunFramePass();
  void RunEndOfFrame();
  /// Clocks that the waits measure against.
  double Clock(WaitKind kind) const;

  /// Destroys every coroutine (engine teardown).
  void Clear();

 private:
  struct Parked {
    uint64_t rootId;
    std::coroutine_handle<> handle;
    WaitSpec spec;
  };

  uint64_t Launch(const Object& owner, Component* routineOwner, Task<void> task,
                  std::function<void(std::exception_ptr)> onDone);
  void Resume(uint64_t rootId, std::coroutine_handle<> h);
  void AfterResume(CoroutineRoot& root);
  void Erase(uint64_t id);
  void RunList(std::vector<Parked>& list, bool endOfFrame);

  Engine& _engine;
  std::unordered_map<uint64_t, std::unique_ptr<CoroutineRoot>> _roots;
  std::vector<Parked> _parked;
  std::vector<Parked> _endOfFrame;
  uint64_t _nextId = 1;
};

/// Starts a task owned by `owner` on the current engine; a failure is logged.
uint64_t StartTask(const Object& owner, Task<void> task);
/// The same, for a task whose result nobody reads.
template <class T>
uint64_t Forget(const Object& owner, Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    return StartTask(owner, std::move(task));
  } else {
    auto discard = [](Task<T> t) -> Task<void> { co_await t; };
    return StartTask(owner, discard(std::move(task)));
  }
}

}  // namespace engine
