#pragma once
// What a routine or task can wait for: the next frame, the end of the frame, seconds of game time,
// of unscaled time, of real time or of the wall clock, or a condition checked once a frame.
// Timed waits complete at the first frame after their span; a zero span completes on the next frame.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/async/task.h"

namespace engine {

namespace detail {
void Park(PromiseBase& promise, std::coroutine_handle<> h, Scheduler::WaitSpec spec);
double ClockNow(WaitKind kind);
Scheduler& CurrentScheduler();
}  // namespace detail

struct [[nodiscard]] Wait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
  CancellationToken token;
  bool canceled = false;

  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Scheduler::WaitSpec spec;
    spec.kind = kind;
    spec.until = kind == WaitKind::Condition || kind == WaitKind::NextFrame || kind == WaitKind::EndOfFrame
                     ? 0
                     : detail::ClockNow(kind) + seconds;
    spec.condition = condition;
    spec.token = token;
    spec.canceled = &canceled;
    detail::Park(h.promise(), h, std::move(spec));
  }
  void await_resume() const {
    if (canceled) throw OperationCanceled();
  }
};

inline Wait NextFrame(CancellationToken token = {}) { return Wait{WaitKind::NextFrame, 0, {}, token}; }
inline Wait EndOfFrame() { return Wait{WaitKind::EndOfFrame}; }
/// Seconds of scaled game time: stands still while the time scale is 0.
inline Wait Seconds(double s, CancellationToken token = {}) { return Wait{WaitKind::GameSeconds, s, {}, token}; }
/// Seconds of unscaled frame time: runs at time scale 0, stops while the application is paused.
inline Wait UnscaledSeconds(double s, CancellationToken token = {}) {
  return Wait{WaitKind::UnscaledSeconds, s, {}, token};
}
/// Seconds of real time since start-up.
inline Wait RealSeconds(double s, CancellationToken token = {}) { return Wait{WaitKind::RealSeconds, s, {}, token}; }
/// Seconds of the wall clock; the continuation runs on the main thread.
inline Wait WallClockSeconds(double s, CancellationToken token = {}) {
  return Wait{WaitKind::WallClock, s, {}, token};
}
/// Checked once a frame, first on the frame after the wait starts.
inline Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
  return Wait{WaitKind::Condition, 0, std::move(condition), token};
}
inline Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {}) {
  return Wait{WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }, token};
}

/// Gives the root of the coroutine that awaits it (internal to WhenAll).
struct CurrentRootAwaiter {
  CoroutineRoot* root = nullptr;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) noexcept {
    root = h.promise().root;
    return false;
  }
  CoroutineRoot* await_resume() const noexcept { return root; }
};

namespace detail {
const Object* RootOwner(CoroutineRoot* root);
}

/// Starts every task at once (owned by the awaiting coroutine's owner) and completes when all have;
/// results come in start order. The first failure is raised once all have ended.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  CoroutineRoot* root = co_await CurrentRootAwaiter{};
  const Object* owner = detail::RootOwner(root);
  struct State {
    std::vector<std::optional<T>> results;
    size_t remaining = 0;
    std::exception_ptr error;
  };
  auto state = std::make_shared<State>();
  state->results.resize(tasks.size());
  state->remaining = tasks.size();
  for (size_t i = 0; i < tasks.size(); ++i) {
    auto wrap = [](Task<T> t, std::shared_ptr<State> s, size_t index) -> Task<void> {
      s->results[index].emplace(co_await t);
    };
    detail::CurrentScheduler().StartTask(*owner, wrap(std::move(tasks[i]), state, i),
                                         [state](std::exception_ptr e) {
                                           if (e && !state->error) state->error = e;
                                           --state->remaining;
                                         });
  }
  if (state->remaining > 0) co_await WaitUntil([state] { return state->remaining == 0; });
  if (state->error) std::rethrow_exception(state->error);
  std::vector<T> out;
  out.reserve(state->results.size());
  for (auto& r : state->results) out.push_back(std::move(*r));
  co_return out;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace engine
