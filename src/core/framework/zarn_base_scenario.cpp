/*
 * Keeps a master list of systems plus one list per phase, all sorted by ascending priority, and
 * runs a phase by walking its list backwards. Add and Remove update the lists together, or queue
 * the change while the scenario is locked; the Unlock that brings the count to 0 replays the queue
 * in order. Execute, ExecuteFixed and Cleanup do nothing while disabled, but the other phases
 * still run.
 */
#include "core/framework/zarn_base_scenario.h"

#include <algorithm>

namespace Zarnhold::Core {

template <class I>
void ZarnBaseScenario::Insert(std::vector<ZarnPriorityPair<I>>& list, const std::shared_ptr<ISystem>& s, int32_t p) {
  // A system without this interface is not listed, so Walk needs no test for it.
  std::shared_ptr<I> typed = std::dynamic_pointer_cast<I>(s);
  if (!typed) return;
  list.push_back({typed, p});
  // The stable sort puts a newcomer after its equals, and the backward walk then runs it before
  // them: priorities 0, 5, 5 run as the later 5, the earlier 5, then 0.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
}

template <class I>
void ZarnBaseScenario::Erase(std::vector<ZarnPriorityPair<I>>& list, const ISystem* s) {
  std::erase_if(list, [s](const ZarnPriorityPair<I>& pair) {
    // The phase pointer can hold a different address from the ISystem part of the same object, so
    // it is cast back before comparing.
    return dynamic_cast<const ISystem*>(pair.System.get()) == s;
  });
}

template <class I, class F>
void ZarnBaseScenario::Walk(const std::vector<ZarnPriorityPair<I>>& list, F call) {
  // Last to first, with the length taken once; an index that a removal made stale is skipped
  // instead of read past the end.
  const size_t count = list.size();
  for (size_t i = count; i-- > 0;) {
    if (i >= list.size()) continue;
    std::shared_ptr<I> system = list[i].System;  // kept alive through its own call
    call(*system);
  }
}

std::shared_ptr<ISystem> ZarnBaseScenario::Add(std::shared_ptr<ISystem> aSystem, int32_t aPriority) {
  if (!aSystem) return aSystem;
  if (_lockCount >= 1) {
    // Until the replay the system is in no list: Get does not find it and AddedToEngine has not
    // been called.
    _pending.push_back({{aSystem, aPriority}, PendingChange::Add});
    return aSystem;
  }
  _systems.push_back({aSystem, aPriority});
  std::stable_sort(_systems.begin(), _systems.end(), [](const auto& a, const auto& b) { return a.Priority < b.Priority; });
  Insert(_initialize, aSystem, aPriority);
  Insert(_deinitialize, aSystem, aPriority);
  Insert(_disable, aSystem, aPriority);
  Insert(_enable, aSystem, aPriority);
  Insert(_execute, aSystem, aPriority);
  Insert(_executeFixed, aSystem, aPriority);
  Insert(_cleanup, aSystem, aPriority);
  Insert(_reset, aSystem, aPriority);
  aSystem->AddedToEngine();
  return aSystem;
}

std::shared_ptr<ISystem> ZarnBaseScenario::Remove(std::shared_ptr<ISystem> aSystem) {
  if (!aSystem) return aSystem;
  if (_lockCount >= 1) {
    // The 0 is a filler, as the replay of a removal reads only the system.
    _pending.push_back({{aSystem, 0}, PendingChange::Remove});
    return aSystem;
  }
  const ISystem* s = aSystem.get();
  // All entries of the system go, so one Remove undoes repeated Adds.
  std::erase_if(_systems, [s](const auto& pair) { return pair.System.get() == s; });
  Erase(_initialize, s);
  Erase(_deinitialize, s);
  Erase(_disable, s);
  Erase(_enable, s);
  Erase(_execute, s);
  Erase(_executeFixed, s);
  Erase(_cleanup, s);
  Erase(_reset, s);
  aSystem->RemovedFromEngine();
  return aSystem;
}

void ZarnBaseScenario::Unlock() {
  // Locks nest. The count must be 0 before the replay, or Add and Remove would queue the changes
  // again.
  --_lockCount;
  if (_lockCount <= 0) {
    _lockCount = 0;
    ApplyPending();
  }
}

void ZarnBaseScenario::ApplyPending() {
  const size_t count = _pending.size();
  for (size_t i = 0; i < count && i < _pending.size(); ++i) {
    // Copied, since the callbacks that Add and Remove make may change _pending.
    auto change = _pending[i];
    if (change.second == PendingChange::Add) {
      Add(change.first.System, change.first.Priority);
    } else {
      Remove(change.first.System);
    }
  }
  _pending.clear();
}

void ZarnBaseScenario::Initialize() {
  Walk(_initialize, [](IInitializeSystem& s) { s.Initialize(); });
}
void ZarnBaseScenario::Deinitialize() {
  Walk(_deinitialize, [](IDeinitializeSystem& s) { s.Deinitialize(); });
}
void ZarnBaseScenario::Execute() {
  if (!_enabled) return;
  Walk(_execute, [](IExecuteSystem& s) { s.Execute(); });
}
void ZarnBaseScenario::ExecuteFixed() {
  if (!_enabled) return;
  Walk(_executeFixed, [](IExecuteFixedSystem& s) { s.ExecuteFixed(); });
}
void ZarnBaseScenario::Cleanup() {
  if (!_enabled) return;
  Walk(_cleanup, [](ICleanupSystem& s) { s.Cleanup(); });
}
void ZarnBaseScenario::Disable() {
  Walk(_disable, [](IDisableSystem& s) { s.Disable(); });
  // Cleared last, so IsEnabled is still true while the systems handle Disable.
  _enabled = false;
}
void ZarnBaseScenario::Enable() {
  Walk(_enable, [](IEnableSystem& s) { s.Enable(); });
  _enabled = true;
}
void ZarnBaseScenario::Reset() {
  Walk(_reset, [](IResetSystem& s) { s.Reset(); });
}

}  // namespace Zarnhold::Core
