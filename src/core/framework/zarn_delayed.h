#pragma once
// Delayed calls: a callback run once after a delay in scaled game time, so that a paused game also
// pauses them. They run through a scenario of their own (priority -1, after the screens) that joins
// the engine on first use; callbacks may start and kill delayed calls freely, since the walk locks
// its list and applies such changes after it.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/framework/zarn_base_scenario.h"

namespace Zarnhold::Core {

class DelayedCall : public std::enable_shared_from_this<DelayedCall> {
 public:
  DelayedCall(float aDelay, std::function<void()> aProcess) : delay(aDelay), _process(std::move(aProcess)) {}
  virtual ~DelayedCall() = default;

  /// Counts down; runs the callback (once) and returns true when the delay reached 0 or below.
  virtual bool Update(float aDeltaTime);
  /// Removes the call (after the current walk when called from inside it); nothing after it fired.
  void Kill();

  float delay;

 private:
  std::function<void()> _process;
};

class ZarnDelayedCallScenario : public ZarnBaseScenario {
 public:
  ZarnDelayedCallScenario() : ZarnBaseScenario("Delayed Call Scenario") {}

  void AddedToEngine() override;
  void RemovedFromEngine() override;
  void Execute() override;

  void Add(std::shared_ptr<DelayedCall> aCall);
  void Remove(const std::shared_ptr<DelayedCall>& aCall);
  void Clear() { _delayedCalls.clear(); }
  size_t Count() const { return _delayedCalls.size(); }

  using ZarnBaseScenario::Add;
  using ZarnBaseScenario::Remove;

 private:
  int32_t _lockCount = 0;
  std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
  std::vector<std::pair<std::shared_ptr<DelayedCall>, PendingChange>> _callPending;
};

class ZarnDelayed {
 public:
  /// Runs `aFunc` once, `aDelay` seconds of scaled game time from now (0: on the next frame).
  static std::shared_ptr<DelayedCall> Call(float aDelay, std::function<void()> aFunc);
  /// The same with arguments stored now and passed when it runs.
  template <class F, class... A>
    requires(sizeof...(A) > 0)
  static std::shared_ptr<DelayedCall> Call(float aDelay, F aFunc, A... aArgs) {
    return Call(aDelay, std::function<void()>([f = std::move(aFunc), args = std::make_tuple(std::move(aArgs)...)]() mutable {
                  std::apply(f, args);
                }));
  }
  static std::shared_ptr<ZarnDelayedCallScenario> Scenario();
};

}  // namespace Zarnhold::Core
