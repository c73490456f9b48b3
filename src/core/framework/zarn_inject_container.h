#pragma once
// The container of the framework's dependency injection. It maps a requested type (and a text key,
// "" by default) to an implementation type and, for singletons, to one instance; injecting an object
// fills its marked fields, then its marked properties, with the resolution of each member's type.
// A cycle of dependencies is reported instead of recursing without end.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/framework/inject_interfaces.h"

namespace Zarnhold::Inject {

class ZarnInjectContainer : public engine::Object, public IInjectContainer, public IInjector, public IServiceLocator {
 public:
  ZarnInjectContainer();
  ~ZarnInjectContainer() override;

  using IInjectContainer::RegisterSingleton;
  void RegisterSingleton(engine::Object* aInstance, std::type_index aType, std::string_view aKey = {}) override;
  void UnRegister(std::type_index aType, std::optional<std::type_index> aInterfaceType = std::nullopt) override;

  using IServiceLocator::Resolve;
  engine::Object* Resolve(std::type_index aType, std::string_view aKey = {}) override;

  using IInjector::Inject;
  void* Inject(std::type_index aType, void* aObject) override;

  bool IsRegistered(std::type_index aType) const { return _types.count(aType) != 0; }
  /// The types registered as singletons, in the order of the calls (start-up checks read it).
  const std::vector<std::type_index>& SingletonOrder() const { return _singletonOrder; }

 protected:
  void RegisterEntry(std::type_index aRequested, std::type_index aImplementation, std::shared_ptr<TypeData> aData,
                     std::string_view aKey) override;

 private:
  /// `holder` is the object whose member the resolution fills, none for a direct resolution.
  engine::Object* ResolveFor(std::type_index aType, std::string_view aKey,
                             const std::shared_ptr<engine::LifeToken>& holder);
  void Fill(const TypeData& data, void* object, const std::shared_ptr<engine::LifeToken>& holder);
  engine::Object* Make(TypeData& data, const std::shared_ptr<engine::LifeToken>& holder);
  void DropOrphanedTransients();

  /// A non-singleton the container made: kept while the object whose member holds it lives (a
  /// weak handle cannot keep it), or for the container's life when it was resolved directly.
  struct Transient {
    std::unique_ptr<engine::Object> instance;
    std::shared_ptr<engine::LifeToken> holder;
  };

  std::unordered_map<std::type_index, std::map<std::string, std::type_index, std::less<>>> _types;
  std::unordered_map<std::type_index, std::shared_ptr<TypeData>> _typeDatas;
  std::vector<Transient> _transients;
  std::vector<std::type_index> _resolving;
  std::vector<std::type_index> _singletonOrder;
};

}  // namespace Zarnhold::Inject
