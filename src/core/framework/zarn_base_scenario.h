#pragma once
// A scenario: a named, prioritised list of systems that runs each phase over the systems that
// implement it, highest priority first and, within one priority, the one added last first.
// Scenarios are systems themselves and nest. Systems are shared: a scenario keeps the ones it holds
// alive, and so may their creator.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/framework/systems.h"

namespace Zarnhold::Core {

template <class T>
struct ZarnPriorityPair {
  std::shared_ptr<T> System;
  int32_t Priority = 0;
};

enum class PendingChange : int32_t { Add = 0, Remove = 1 };

class ZarnBaseScenario : public ISystem,
                         public IInitializeSystem,
                         public IDeinitializeSystem,
                         public IExecuteSystem,
                         public IExecuteFixedSystem,
                         public ICleanupSystem,
                         public IEnableSystem,
                         public IDisableSystem,
                         public IResetSystem {
 public:
  explicit ZarnBaseScenario(std::string name) : _name(std::move(name)) {}
  ~ZarnBaseScenario() override = default;

  const std::string& Name() const { return _name; }

  template <class T>
  std::shared_ptr<T> Add(int32_t aPriority = 0) {
    static_assert(std::is_base_of_v<ISystem, T>, "a scenario holds systems");
    auto system = std::make_shared<T>();
    Add(system, aPriority);
    return system;
  }
  virtual std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int32_t aPriority = 0);
  virtual std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> aSystem);

  template <class T>
  void Remove() {
    if (auto s = Get<T>()) Remove(std::static_pointer_cast<ISystem>(s));
  }
  /// The first system (ascending priority, then order of addition) that is a T; none when none.
  /// Systems nested in other scenarios are not searched.
  template <class T>
  std::shared_ptr<T> Get() const {
    for (auto& pair : _systems)
      if (auto t = std::dynamic_pointer_cast<T>(pair.System)) return t;
    return nullptr;
  }

  void AddedToEngine() override {}
  void RemovedFromEngine() override {}
  void Initialize() override;
  void Deinitialize() override;
  void Execute() override;
  void ExecuteFixed() override;
  void Cleanup() override;
  void Disable() override;
  void Enable() override;
  void Reset() override;

  void Lock() { ++_lockCount; }
  void Unlock();
  void ApplyPending();
  bool IsLocked() const { return _lockCount > 0; }
  bool IsEnabled() const { return _enabled; }
  size_t SystemCount() const { return _systems.size(); }

 private:
  template <class I>
  static void Insert(std::vector<ZarnPriorityPair<I>>& list, const std::shared_ptr<ISystem>& s, int32_t p);
  template <class I>
  static void Erase(std::vector<ZarnPriorityPair<I>>& list, const ISystem* s);
  template <class I, class F>
  static void Walk(const std::vector<ZarnPriorityPair<I>>& list, F call);

  int32_t _lockCount = 0;
  bool _enabled = true;
  std::vector<ZarnPriorityPair<ISystem>> _systems;
  std::vector<ZarnPriorityPair<IInitializeSystem>> _initialize;
  std::vector<ZarnPriorityPair<IDeinitializeSystem>> _deinitialize;
  std::vector<ZarnPriorityPair<IExecuteSystem>> _execute;
  std::vector<ZarnPriorityPair<IExecuteFixedSystem>> _executeFixed;
  std::vector<ZarnPriorityPair<IEnableSystem>> _enable;
  std::vector<ZarnPriorityPair<IDisableSystem>> _disable;
  std::vector<ZarnPriorityPair<ICleanupSystem>> _cleanup;
  std::vector<ZarnPriorityPair<IResetSystem>> _reset;
  std::vector<std::pair<ZarnPriorityPair<ISystem>, PendingChange>> _pending;
  std::string _name;
};

/// The plain scenario; the root scenario of the engine is one named "Systems".
class ZarnScenario : public ZarnBaseScenario {
 public:
  explicit ZarnScenario(std::string name = "Systems") : ZarnBaseScenario(std::move(name)) {}
};

}  // namespace Zarnhold::Core
