#pragma once
// The framework's engine: it owns the root scenario "Systems" and forwards the phases to it. The
// bootstrapper runs Execute each frame and ExecuteFixed each physics step. Its state belongs to the
// current run, so a new game starts with a fresh root.

#include <memory>

#include "core/framework/zarn_base_scenario.h"

namespace Zarnhold::Core {

class ZarnEngine {
 public:
  /// The root scenario, made on first use.
  static std::shared_ptr<ZarnBaseScenario> Scenario();
  static void SetScenario(std::shared_ptr<ZarnBaseScenario> scenario);

  template <class T>
  static std::shared_ptr<T> Add(int32_t aPriority = 0) {
    return Scenario()->Add<T>(aPriority);
  }
  static std::shared_ptr<ISystem> Add(std::shared_ptr<ISystem> aSystem, int32_t aPriority = 0) {
    return Scenario()->Add(std::move(aSystem), aPriority);
  }
  template <class T>
  static void Remove() {
    Scenario()->Remove<T>();
  }
  static std::shared_ptr<ISystem> Remove(std::shared_ptr<ISystem> aSystem) {
    return Scenario()->Remove(std::move(aSystem));
  }
  template <class T>
  static std::shared_ptr<T> Get() {
    return Scenario()->Get<T>();
  }

  static void Initialize() { Scenario()->Initialize(); }
  static void Deinitialize() { Scenario()->Deinitialize(); }
  static void Execute() { Scenario()->Execute(); }
  static void ExecuteFixed() { Scenario()->ExecuteFixed(); }
  static void Cleanup() { Scenario()->Cleanup(); }
  static void Enable() { Scenario()->Enable(); }
  static void Disable() { Scenario()->Disable(); }
  static void Reset() { Scenario()->Reset(); }
};

}  // namespace Zarnhold::Core
