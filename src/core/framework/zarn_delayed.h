#pragma once
// Delayed calls: a callback run once after a delay in scaled game time, so that a paused game also
// pauses them. They run through a scenario of their own (priority -1, after the screens) that joins
// the engine on first use; callbacks may start and kill delayed calls freely, since the walk locks
// its list and applies such changes after it.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/framework/zarn_base_scenario.h"

namespace Zarnhold::Core {

/// A delayed call: `DelayedCall<>` runs a callback without arguments; `DelayedCall<T1, ...>` runs one
/// with arguments stored beforehand.
template <class... TArgs>
class DelayedCall;

template <>
class DelayedCall<> : public std::enable_shared_from_this<DelayedCall<>> {
 public:
  explicit DelayedCall(float aDelay = 0) : delay(aDelay) {}
  DelayedCall(float aDelay, std::function<void()> aProcess) : delay(aDelay), _process(std::move(aProcess)) {}
  virtual ~DelayedCall() = default;

  /// Counts down; runs the callback (once) and returns true when the delay reached 0 or below.
  virtual bool Update(float aDeltaTime);
  /// Removes the call (after the current walk when called from inside it); nothing after it fired.
  void Kill();

  /// Seconds of scaled game time still to wait.
  float delay;

 protected:
  /// Takes `aDeltaTime` off the delay; true once it reached 0 or below.
  bool CountDown(float aDeltaTime);
  /// Runs a due callback; one that reaches a destroyed object is logged and the other calls go on.
  static void Run(const std::function<void()>& aProcess);

 private:
  std::function<void()> _process;
};

template <class... TArgs>
class DelayedCall : public DelayedCall<> {
 public:
  explicit DelayedCall(float aDelay = 0) : DelayedCall<>(aDelay) {}

  void SetProcess(std::function<void(TArgs...)> aProcess) { _process = std::move(aProcess); }
  /// Stores the arguments the callback gets when it runs, replacing any stored before.
  void SetArgumens(TArgs... aArgs) { _arguments.emplace(std::move(aArgs)...); }

  bool Update(float aDeltaTime) override {
    if (!CountDown(aDeltaTime)) return false;
    // Both are dropped as the call fires, so that what they hold does not outlive it.
    auto process = std::exchange(_process, nullptr);
    auto arguments = std::exchange(_arguments, std::nullopt);
    if (process) {
      Run([&] {
        if (!arguments) throw std::logic_error("its arguments were never set");
        std::apply(process, std::move(*arguments));
      });
    }
    return true;
  }

 private:
  std::function<void(TArgs...)> _process;
  std::optional<std::tuple<TArgs...>> _arguments;
};

class ZarnDelayedCallScenario : public ZarnBaseScenario {
 public:
  ZarnDelayedCallScenario() : ZarnBaseScenario("Delayed Call Scenario") {}

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Execute() override;

  void Add(std::shared_ptr<DelayedCall<>> aCall);
  void Remove(const std::shared_ptr<DelayedCall<>>& aCall);
  void Clear() { _delayedCalls.clear(); }
  size_t Count() const { return _delayedCalls.size(); }

  using ZarnBaseScenario::Add;
  using ZarnBaseScenario::Remove;

 private:
  int32_t _lockCount = 0;
  std::vector<std::shared_ptr<DelayedCall<>>> _delayedCalls;
  std::vector<std::pair<std::shared_ptr<DelayedCall<>>, PendingChange>> _callPending;
};

class ZarnDelayed {
 public:
  /// Runs `aFunc` once, `aDelay` seconds of scaled game time from now (0: on the next frame).
  static std::shared_ptr<DelayedCall<>> Call(float aDelay, std::function<void()> aFunc);
  /// The same with arguments, copied now and passed to `aFunc` when it runs.
  template <class... TArgs>
    requires(sizeof...(TArgs) > 0)
  static std::shared_ptr<DelayedCall<TArgs...>> Call(float aDelay,
                                                     std::type_identity_t<std::function<void(TArgs...)>> aFunc,
                                                     TArgs... aArgs) {
    RequireCallback(static_cast<bool>(aFunc));
    auto call = std::make_shared<DelayedCall<TArgs...>>(aDelay);
    call->SetProcess(std::move(aFunc));
    call->SetArgumens(std::move(aArgs)...);
    Scenario()->Add(call);
    return call;
  }
  static std::shared_ptr<ZarnDelayedCallScenario> Scenario();

 private:
  static void RequireCallback(bool aHasCallback);
};

}  // namespace Zarnhold::Core
