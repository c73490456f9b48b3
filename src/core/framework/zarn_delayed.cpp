/*
 * Counts delayed calls down on each Execute and fires those that are due. ZarnDelayed::Call wraps
 * a callback and hands it to the single scenario that the current run keeps in an engine slot.
 * While that scenario walks its list, Add and Remove only queue their change; the queue is
 * replayed in order once the outermost walk ends.
 */
#include "core/framework/zarn_delayed.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/framework/zarn_engine.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace Zarnhold::Core {

namespace {
struct DelayedState {
  bool _isInitialized = false;
  std::shared_ptr<ZarnDelayedCallScenario> _scenario;
};
DelayedState& State() { return engine::Engine::Current().Slot<DelayedState>(); }
}  // namespace

bool DelayedCall<>::Update(float aDeltaTime) {
  if (!CountDown(aDeltaTime)) return false;
  // The member is emptied before the callback runs, so a further Update finds nothing to run.
  auto process = std::exchange(_process, nullptr);
  if (process) Run(process);
  return true;
}

bool DelayedCall<>::CountDown(float aDeltaTime) {
  delay -= aDeltaTime;
  // A delay of 0.05 with frames of 0.02 goes to 0.03, 0.01, then below 0, and fires on the third.
  return !(delay > 0);
}

void DelayedCall<>::Run(const std::function<void()>& aProcess) {
  engine::Engine::Current().Guard(nullptr, "a delayed call", aProcess);
}

void DelayedCall<>::Kill() { ZarnDelayed::Scenario()->Remove(shared_from_this()); }

void ZarnDelayedCallScenario::AddedToEngine() {
  _delayedCalls.clear();
  _callPending.clear();
}

void ZarnDelayedCallScenario::RemovedFromEngine() {
  // The lists stay usable (empty) so that a later Kill or Call does not reach a dropped list.
  _delayedCalls.clear();
  _callPending.clear();
}

void ZarnDelayedCallScenario::Add(std::shared_ptr<DelayedCall<>> aCall) {
  if (_lockCount > 0) {
    _callPending.emplace_back(std::move(aCall), PendingChange::Add);
    return;
  }
  _delayedCalls.push_back(std::move(aCall));
}

void ZarnDelayedCallScenario::Remove(const std::shared_ptr<DelayedCall<>>& aCall) {
  if (_lockCount > 0) {
    _callPending.emplace_back(aCall, PendingChange::Remove);
    return;
  }
  // A call that already fired is no longer in the list, and removing it does nothing.
  auto it = std::find(_delayedCalls.begin(), _delayedCalls.end(), aCall);
  if (it != _delayedCalls.end()) _delayedCalls.erase(it);
}

void ZarnDelayedCallScenario::Execute() {
  ZarnBaseScenario::Execute();
  ++_lockCount;
  const float dt = engine::Time::DeltaTime();
  // Going from the last index down, erasing the current call shifts only calls already visited.
  for (size_t i = _delayedCalls.size(); i-- > 0;) {
    // Clear takes no notice of the lock, so a callback may shrink the list below `i`.
    if (i >= _delayedCalls.size()) continue;
    // This copy keeps the call alive while its callback runs, even if Clear drops the list's hold.
    std::shared_ptr<DelayedCall<>> call = _delayedCalls[i];
    if (call->Update(dt)) {
      auto it = std::find(_delayedCalls.begin(), _delayedCalls.end(), call);
      if (it != _delayedCalls.end()) _delayedCalls.erase(it);
    }
  }
  if (--_lockCount <= 0) {
    _lockCount = 0;
    // The lock is 0 here, so the replayed Add and Remove act on the list itself.
    auto pending = std::move(_callPending);
    _callPending.clear();
    for (auto& [call, change] : pending) {
      if (change == PendingChange::Add) {
        Add(call);
      } else {
        Remove(call);
      }
    }
  }
}

std::shared_ptr<ZarnDelayedCallScenario> ZarnDelayed::Scenario() {
  DelayedState& s = State();
  if (!s._isInitialized) {
    // The flag stays set, so a scenario taken off the engine later is not replaced by a new one.
    s._isInitialized = true;
    s._scenario = ZarnEngine::Add<ZarnDelayedCallScenario>(-1);
  }
  return s._scenario;
}

void ZarnDelayed::RequireCallback(bool aHasCallback) {
  if (!aHasCallback) throw std::invalid_argument("ZarnDelayed::Call needs a callback");
}

std::shared_ptr<DelayedCall<>> ZarnDelayed::Call(float aDelay, std::function<void()> aFunc) {
  RequireCallback(static_cast<bool>(aFunc));
  auto call = std::make_shared<DelayedCall<>>(aDelay, std::move(aFunc));
  Scenario()->Add(call);
  return call;
}

}  // namespace Zarnhold::Core
