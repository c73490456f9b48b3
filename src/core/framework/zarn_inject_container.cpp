#include "core/framework/zarn_inject_container.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Zarnhold::Inject {

namespace {
std::string ShortOf(std::type_index t) { return std::string(engine::ShortName(engine::TypeNameOf(t))); }
std::string FullOf(std::type_index t) { return engine::TypeNameOf(t); }
}  // namespace

std::shared_ptr<TypeData> TypeData::Create(const engine::TypeInfo* info, std::type_index type, bool isSingleton,
                                           engine::Object* instance) {
  auto data = std::make_shared<TypeData>();
  data->Info = info;
  data->Type = type;
  data->IsSingleton = isSingleton;
  data->IsComponent = info && info->isComponent;
  if (instance) {
    data->Instance = instance;
    data->InstanceLife = instance->Life();
  }
  if (info) {
    for (const engine::FieldInfo& f : info->fields) {
      if (!f.Has(engine::kFieldInject)) continue;
      if (f.Has(engine::kFieldProperty)) {
        data->Properties.push_back(&f);
      } else {
        data->Fields.push_back(&f);
      }
    }
  }
  return data;
}

ZarnInjectContainer::ZarnInjectContainer() {
  // The container resolves itself as the service locator.
  RegisterEntry(typeid(IServiceLocator), typeid(ZarnInjectContainer),
                TypeData::Create(nullptr, typeid(ZarnInjectContainer), true, this), {});
}

ZarnInjectContainer::~ZarnInjectContainer() = default;

void ZarnInjectContainer::RegisterEntry(std::type_index aRequested, std::type_index aImplementation,
                                        std::shared_ptr<TypeData> aData, std::string_view aKey) {
  std::string key(aKey);
  auto existingData = _typeDatas.find(aImplementation);
  bool replacesAutomatic = existingData != _typeDatas.end() && existingData->second->AutoRegistered;
  std::string cause;
  auto typeIt = _types.find(aRequested);
  if (typeIt != _types.end() && typeIt->second.count(key) && !(replacesAutomatic && aRequested == aImplementation)) {
    cause = "the type `" + FullOf(aRequested) + "` already has an implementation under the key `" + key + "`";
  } else if (existingData != _typeDatas.end() && !replacesAutomatic) {
    cause = "the implementation type `" + FullOf(aImplementation) + "` is already registered";
  }
  if (!cause.empty()) throw InjectError("Register type is failed!", cause);

  if (replacesAutomatic) {
    // A type that was only registered by its own first injection gives way to the real registration.
    auto autoEntry = _types.find(aImplementation);
    if (autoEntry != _types.end()) {
      autoEntry->second.erase("");
      if (autoEntry->second.empty()) _types.erase(autoEntry);
    }
  }
  _types[aRequested].insert_or_assign(key, aImplementation);
  if (aData->IsSingleton && !aData->AutoRegistered) _singletonOrder.push_back(aRequested);
  _typeDatas[aImplementation] = std::move(aData);
}

void ZarnInjectContainer::RegisterSingleton(engine::Object* aInstance, std::type_index aType, std::string_view aKey) {
  const engine::TypeInfo* info = engine::Types::Find(aType);
  auto data = TypeData::Create(info, aType, true, aInstance);
  if (info && info->create && !info->isComponent) data->Factory = info->create;
  RegisterEntry(aType, aType, std::move(data), aKey);
}

void ZarnInjectContainer::UnRegister(std::type_index aType, std::optional<std::type_index> aInterfaceType) {
  std::type_index requested = aInterfaceType.value_or(aType);
  std::vector<std::type_index> implementations;
  if (auto it = _types.find(requested); it != _types.end()) {
    for (auto& [key, impl] : it->second) implementations.push_back(impl);
    _types.erase(it);
  }
  _typeDatas.erase(aType);
  // Implementations that only this entry named would otherwise stay behind and block their next
  // registration.
  for (std::type_index impl : implementations) {
    bool stillNamed = false;
    for (auto& [type, keys] : _types)
      for (auto& [key, other] : keys) stillNamed |= other == impl;
    if (!stillNamed) _typeDatas.erase(impl);
  }
}

engine::Object* ZarnInjectContainer::Make(TypeData& data) {
  if (data.IsComponent) {
    // A component belongs on a scene object: making a detached one would serve a dead service.
    engine::Log::Error("[ZarnInjectContainer] `" + FullOf(data.Type) +
                       "` is a component and none was registered: add one to the boot scene");
    return nullptr;
  }
  if (!data.Factory) {
    throw InjectError("The type `" + ShortOf(data.Type) + "` cannot be made: it has no parameterless constructor.");
  }
  std::unique_ptr<engine::Object> made = data.Factory();
  engine::Object* raw = made.get();
  if (data.Info && data.Info->fromObject) Fill(data, data.Info->fromObject(raw));
  if (data.IsSingleton) {
    data.Owned = std::move(made);
    data.Instance = raw;
    data.InstanceLife = raw->Life();
  } else {
    _transients.push_back(std::move(made));
  }
  return raw;
}

engine::Object* ZarnInjectContainer::Resolve(std::type_index aType, std::string_view aKey) {
  auto typeIt = _types.find(aType);
  if (typeIt == _types.end()) throw InjectError("The type `" + ShortOf(aType) + "` is not registered.");
  auto keyIt = typeIt->second.find(aKey);
  if (keyIt == typeIt->second.end()) {
    throw InjectError("There is no implementation registered with the key `" + std::string(aKey) + "` for the type `" +
                      FullOf(aType) + "`.");
  }
  std::type_index impl = keyIt->second;
  auto dataIt = _typeDatas.find(impl);
  if (dataIt == _typeDatas.end()) {
    throw InjectError("The type `" + ShortOf(aType) + "` is not registered.");
  }
  std::shared_ptr<TypeData> data = dataIt->second;
  if (data->IsSingleton && data->HasInstance()) return data->Instance;

  if (std::find(_resolving.begin(), _resolving.end(), impl) != _resolving.end()) {
    std::string chain;
    for (auto t : _resolving) chain += ShortOf(t) + " -> ";
    throw InjectError("A cycle of dependencies: " + chain + ShortOf(impl));
  }
  _resolving.push_back(impl);
  struct Pop {
    std::vector<std::type_index>& v;
    ~Pop() { v.pop_back(); }
  } pop{_resolving};
  return Make(*data);
}

void ZarnInjectContainer::Fill(const TypeData& data, void* object) {
  for (const engine::FieldInfo* f : data.Fields) {
    engine::Object* value = Resolve(f->ops->refTarget, f->key);
    if (!f->ops->setRef(f->address(object), value)) {
      throw InjectError("The registered `" + FullOf(f->ops->refTarget) + "` is not a " + FullOf(f->ops->refTarget));
    }
  }
  for (const engine::FieldInfo* p : data.Properties) {
    engine::Object* value = Resolve(p->ops->refTarget, p->key);
    // A property takes a value of its declared type, made and handed over through its value operations.
    const engine::ValueOps& ops = *p->ops;
    void* ref = ops.create();
    ops.setRef(ref, value);
    p->set(object, ref);
    ops.destroy(ref);
  }
}

void* ZarnInjectContainer::Inject(std::type_index aType, void* aObject) {
  auto it = _typeDatas.find(aType);
  if (it == _typeDatas.end()) {
    const engine::TypeInfo* info = engine::Types::Find(aType);
    auto data = TypeData::Create(info, aType, false, nullptr);
    if (info && info->create && !info->isComponent) data->Factory = info->create;
    data->AutoRegistered = true;
    _types[aType].insert_or_assign("", aType);
    it = _typeDatas.emplace(aType, std::move(data)).first;
  }
  std::shared_ptr<TypeData> data = it->second;
  Fill(*data, aObject);
  return aObject;
}

}  // namespace Zarnhold::Inject
