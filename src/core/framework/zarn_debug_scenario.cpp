/*
 * Runs systems in the base's order but times them, keeping one record per added system beside the
 * base's lists. Initialize and Execute walk these records instead of the base lists, so Add and
 * Remove must keep the two in step. The view shows the system counts and the last Execute time as
 * its owner's name.
 */
#include "core/framework/zarn_debug_scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"

namespace Zarnhold::Core {

namespace {

double ElapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

/// A number with up to three decimals and no trailing zeros: 1.5, 0.125, 2.
std::string UpToThreeDecimals(double v) {
  std::string s = fmt::format("{:.3f}", v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The loop above stops at the point, so 10.000 becomes "10." and then "10", keeping the zero of
  // the whole part.
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0001 prints as -0.000 and is trimmed to -0.
  return s == "-0" ? "0" : s;
}

}  // namespace

void ZarnSystemInfo::AddExecuteDuration(double aMs) {
  executeDuration = aMs;
  // The first run sets both extremes, so the fields' starting values do not count.
  minExecuteDuration = executeCount == 0 ? aMs : std::min(minExecuteDuration, aMs);
  maxExecuteDuration = executeCount == 0 ? aMs : std::max(maxExecuteDuration, aMs);
  ++executeCount;
  // A running mean that needs no stored sum: after a run of 2 ms, one of 4 ms gives 2 + (4 - 2) /
  // 2 = 3. The count is raised first so that the divisor includes this run.
  averageExecuteDuration += (aMs - averageExecuteDuration) / static_cast<double>(executeCount);
}

std::shared_ptr<ISystem> ZarnDebugScenario::Add(std::shared_ptr<ISystem> aSystem, int32_t aPriority) {
  // While locked the base queues the change and replays it through this Add when it unlocks.
  if (aSystem && !IsLocked()) {
    ZarnSystemInfo info;
    info.system = aSystem;
    info.name = engine::TypeNameOf(typeid(*aSystem));
    info.priority = aPriority;
    // Cast once here and null when the system lacks the phase. The raw pointers stay valid because
    // the record's shared pointer keeps the system alive.
    info.initializeSystem = dynamic_cast<IInitializeSystem*>(aSystem.get());
    info.executeSystem = dynamic_cast<IExecuteSystem*>(aSystem.get());
    _infos.push_back(std::move(info));
    // The same stable order as in the base lists, so timing does not change which system runs
    // first.
    std::stable_sort(_infos.begin(), _infos.end(),
                     [](const auto& a, const auto& b) { return a.priority < b.priority; });
  }
  return ZarnBaseScenario::Add(std::move(aSystem), aPriority);
}

std::shared_ptr<ISystem> ZarnDebugScenario::Remove(std::shared_ptr<ISystem> aSystem) {
  // While locked the record stays, because the system still runs; the replay on unlock comes back
  // through this override and drops it.
  if (aSystem && !IsLocked()) std::erase_if(_infos, [&](const auto& i) { return i.system == aSystem; });
  return ZarnBaseScenario::Remove(std::move(aSystem));
}

template <class F>
void ZarnDebugScenario::WalkTimed(bool (*has)(const ZarnSystemInfo&), F call) {
  // Last to first, with the length taken once and stale indices skipped, as the plain walk does.
  const size_t count = _infos.size();
  for (size_t i = count; i-- > 0;) {
    if (i >= _infos.size() || !has(_infos[i])) continue;
    // Keeps the system alive through its own call and serves as the key for the search below, even
    // if the call removes its record.
    std::shared_ptr<ISystem> keep = _infos[i].system;
    auto start = std::chrono::steady_clock::now();
    call(_infos[i]);
    double ms = ElapsedMs(start);
    // The call may have removed systems; find this one's record again.
    auto it = std::find_if(_infos.begin(), _infos.end(), [&](const auto& info) { return info.system == keep; });
    if (it != _infos.end()) call.record(*it, ms);
  }
}

void ZarnDebugScenario::Initialize() {
  struct {
    void operator()(ZarnSystemInfo& i) const { i.initializeSystem->Initialize(); }
    void record(ZarnSystemInfo& i, double ms) const { i.initializeDuration = ms; }
  } call;
  WalkTimed([](const ZarnSystemInfo& i) { return i.initializeSystem != nullptr; }, call);
}

void ZarnDebugScenario::Execute() {
  if (!IsEnabled()) return;
  struct {
    void operator()(ZarnSystemInfo& i) const { i.executeSystem->Execute(); }
    void record(ZarnSystemInfo& i, double ms) const { i.AddExecuteDuration(ms); }
  } call;
  auto start = std::chrono::steady_clock::now();
  WalkTimed([](const ZarnSystemInfo& i) { return i.executeSystem != nullptr; }, call);
  // Covers the whole walk, bookkeeping included. When disabled, the early return leaves the
  // previous figure in place.
  _lastExecute = ElapsedMs(start);
}

int ZarnDebugScenario::InitializeSystemCount() const {
  return static_cast<int>(
      std::count_if(_infos.begin(), _infos.end(), [](const auto& i) { return i.initializeSystem; }));
}

int ZarnDebugScenario::ExecuteSystemCount() const {
  return static_cast<int>(std::count_if(_infos.begin(), _infos.end(), [](const auto& i) { return i.executeSystem; }));
}

std::string ZarnDebugScenario::Title() const {
  return fmt::format("{} ({} ini, {} exe, {} ms)", Name(), InitializeSystemCount(), ExecuteSystemCount(),
                     UpToThreeDecimals(_lastExecute));
}

void ZarnDebugScenarioView::LateUpdate() {
  // The view does not keep the scenario alive; once it is gone, the owner's name stays as last
  // set.
  if (auto s = scenario.lock()) Owner().SetName(s->Title());
}

}  // namespace Zarnhold::Core
