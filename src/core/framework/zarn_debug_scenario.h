#pragma once
// A profiling scenario: it runs its systems like any scenario and times each Initialize and Execute
// call with a stopwatch, keeping per system the last, shortest, longest and average Execute time.
// Its companion component shows a summary of it as the name of its scene object, for a debug view
// of where the frame's time goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/zarn_base_scenario.h"
#include "engine/scene/component.h"

namespace Zarnhold::Core {

/// What the debug scenario knows of one of its systems. Times are milliseconds.
struct ZarnSystemInfo {
  std::shared_ptr<ISystem> system;
  std::string name;
  int32_t priority = 0;
  IInitializeSystem* initializeSystem = nullptr;
  IExecuteSystem* executeSystem = nullptr;

  double initializeDuration = 0;
  double executeDuration = 0;
  double minExecuteDuration = 0;
  double maxExecuteDuration = 0;
  double averageExecuteDuration = 0;
  int64_t executeCount = 0;

  void AddExecuteDuration(double aMs);
};

class ZarnDebugScenario : public ZarnBaseScenario {
 public:
  explicit ZarnDebugScenario(std::string name = "Debug Systems") : ZarnBaseScenario(std::move(name)) {}

  using ZarnBaseScenario::Add;
  using ZarnBaseScenario::Remove;
  std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int32_t aPriority = 0) override;
  std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> aSystem) override;

  /// The same walks as a plain scenario's, each call timed.
  void Initialize() override;
  void Execute() override;

  /// Ascending priority, then order of addition: the walks go from the last to the first.
  const std::vector<ZarnSystemInfo>& Infos() const { return _infos; }
  int InitializeSystemCount() const;
  int ExecuteSystemCount() const;
  /// The whole of the last Execute walk.
  double LastExecuteDuration() const { return _lastExecute; }
  /// "{name} ({initialize systems} ini, {execute systems} exe, {last Execute, up to 3 decimals} ms)".
  std::string Title() const;

 private:
  template <class F>
  void WalkTimed(bool (*has)(const ZarnSystemInfo&), F call);

  std::vector<ZarnSystemInfo> _infos;
  double _lastExecute = 0;
};

/// Shows a debug scenario's title as its object's name, after every frame's updates.
class ZarnDebugScenarioView : public engine::Component {
 public:
  std::weak_ptr<ZarnDebugScenario> scenario;

 protected:
  void LateUpdate() override;
};

}  // namespace Zarnhold::Core
