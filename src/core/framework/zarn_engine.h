#pragma once
// The framework's engine: it owns the root scenario "Systems" and forwards the phases to it. The
// bootstrapper runs Execute each frame and ExecuteFixed each physics step. Its state belongs to the
// current run, so a new game starts with a fresh root.

#include <memory>

#include <string_view>
#include <typeindex>

#include "core/framework/zarn_base_scenario.h"
#include "core/framework/zarn_node.h"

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

  // ---- entities and their node lists ----

  /// Adds an entity once (a second add is ignored); every family sees it.
  static void AddEntity(ZarnEntity& aEntity);
  static void RemoveEntity(ZarnEntity& aEntity);
  /// The object's entity when the object is active and has one; with children, every active
  /// descendant's too.
  static void AddEntity(engine::Transform& aTransform, bool aIncludeChildren = false);
  static void AddEntitiesFromHierarchy(std::string_view aTransformName);
  static void AddEntitiesFromHierarchy(engine::Transform& aParent);
  static void RemoveEntitiesFromHierarchy(std::string_view aTransformName);
  static void RemoveEntitiesFromHierarchy(engine::Transform& aParent);
  static const std::vector<engine::Ref<ZarnEntity>>& Entities();

  /// The one node list of node type T, filled with the entities added so far, in their order.
  template <class T>
  static ZarnNodeList<T>& GetNodes() {
    auto& families = Families();
    for (auto& [type, family] : families)
      if (type == typeid(T)) return static_cast<ZarnFamily<T>*>(family.get())->Nodes();
    auto family = std::make_unique<ZarnFamily<T>>();
    ZarnFamily<T>* raw = family.get();
    families.emplace_back(typeid(T), std::move(family));
    for (auto& e : Entities())
      if (e) raw->EntityAdded(*e);
    return raw->Nodes();
  }
  /// Drops the family of T: its list receives no further changes.
  template <class T>
  static void ReleaseNodes() {
    auto& families = Families();
    std::erase_if(families, [](auto& f) { return f.first == typeid(T); });
  }

 private:
  static std::vector<std::pair<std::type_index, std::unique_ptr<IFamily>>>& Families();
  static void WalkHierarchy(engine::Transform& aParent, bool add);
  static void ComponentAddedHandler(ZarnEntity& e, std::type_index t);
  static void ComponentRemovedHandler(ZarnEntity& e, std::type_index t);
};

}  // namespace Zarnhold::Core
