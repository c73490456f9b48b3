/*
 * Maps a requested type and key to an implementation type, and each implementation to one TypeData
 * that tells how to find or make its object. ResolveFor returns an existing singleton or calls
 * Make; Make calls Fill, which resolves the new object's members through ResolveFor again, so a
 * tree of dependencies is built by recursion. Inject joins that path at Fill for an object made
 * elsewhere. Singletons made here are owned by their TypeData, other instances by _transients,
 * where they stay until a sweep finds their holder gone.
 */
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
  // A given instance is only pointed at: Owned stays empty, so ownership remains with whoever made
  // it.
  if (instance) {
    data->Instance = instance;
    data->InstanceLife = instance->Life();
  }
  if (info) {
    // Pointers to these elements are kept, so the type info must outlive the TypeData and its
    // field list must not change.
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
  auto typeIt = _types.find(aRequested);
  // A key is unique per requested type, so one interface can have several implementations under
  // different keys.
  if (typeIt != _types.end() && typeIt->second.count(key)) {
    throw InjectError("Register type is failed!",
                      "the type `" + FullOf(aRequested) + "` already has an implementation under the key `" + key + "`");
  }
  _types[aRequested].emplace(key, aImplementation);
  // The key entry just added stays when the implementation turns out to be known already: it then
  // resolves to that implementation's existing registration.
  if (_typeDatas.count(aImplementation)) {
    throw InjectError("Register type is failed!",
                      "the implementation type `" + FullOf(aImplementation) + "` is already registered");
  }
  if (aData->IsSingleton) _singletonOrder.push_back(aRequested);
  _typeDatas.emplace(aImplementation, std::move(aData));
}

void ZarnInjectContainer::RegisterSingleton(engine::Object* aInstance, std::type_index aType, std::string_view aKey) {
  const engine::TypeInfo* info = engine::Types::Find(aType);
  auto data = TypeData::Create(info, aType, true, aInstance);
  // The factory is kept even beside a given instance, so that ResolveFor can make one whenever
  // there is none. Registered with a null instance, the singleton is made on its first Resolve.
  if (info && info->create && !info->isComponent) data->Factory = info->create;
  RegisterEntry(aType, aType, std::move(data), aKey);
}

void ZarnInjectContainer::UnRegister(std::type_index aType, std::optional<std::type_index> aInterfaceType) {
  std::type_index requested = aInterfaceType.value_or(aType);
  // Collected before the erase, which destroys the key entries. With A and B registered under
  // interface I, UnRegister(A, I) drops both keys and A's data, and B's data too unless another
  // entry still names B.
  std::vector<std::type_index> implementations;
  if (auto it = _types.find(requested); it != _types.end()) {
    for (auto& [key, impl] : it->second) implementations.push_back(impl);
    _types.erase(it);
  }
  // A singleton owned by this data is destroyed with it, so pointers handed out earlier must no
  // longer be used.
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

engine::Object* ZarnInjectContainer::Make(TypeData& data, const std::shared_ptr<engine::LifeToken>& holder) {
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
  // Members are filled before the instance is recorded: if one of them throws, `made` frees the
  // unfinished object and the next Resolve starts afresh. The new object's own life token is
  // passed as holder, which ties transients made for its members to it.
  if (data.Info && data.Info->fromObject) Fill(data, data.Info->fromObject(raw), raw->Life());
  if (data.IsSingleton) {
    data.Owned = std::move(made);
    data.Instance = raw;
    data.InstanceLife = raw->Life();
  } else {
    // Orphans are swept only when another transient is about to be stored, not at the moment their
    // holder dies.
    DropOrphanedTransients();
    _transients.push_back({std::move(made), holder});
  }
  return raw;
}

void ZarnInjectContainer::DropOrphanedTransients() {
  // Freeing one instance may orphan the instances that were made for its own members.
  for (size_t before = _transients.size() + 1; _transients.size() < before;) {
    // Members are stored before the object they were made for, so one pass is not enough. With Y
    // made for X, and X's holder gone, the first pass frees X, the second frees Y, and a third
    // finds nothing and ends the loop. Instances without a holder, as from a plain Resolve, are
    // kept.
    before = _transients.size();
    std::erase_if(_transients, [](const Transient& t) { return t.holder && !t.holder->object; });
  }
}

engine::Object* ZarnInjectContainer::Resolve(std::type_index aType, std::string_view aKey) {
  return ResolveFor(aType, aKey, nullptr);
}

engine::Object* ZarnInjectContainer::ResolveFor(std::type_index aType, std::string_view aKey,
                                                const std::shared_ptr<engine::LifeToken>& holder) {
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
  // A copy of the pointer, so that the data survives an UnRegister made while the object is being
  // built.
  std::shared_ptr<TypeData> data = dataIt->second;
  if (data->IsSingleton && data->HasInstance()) return data->Instance;

  // When A needs B and B needs A, the list holds A and B as A is asked for again, and the error
  // reads "A -> B -> A". A singleton that already has its instance returned above and cannot trip
  // this.
  if (std::find(_resolving.begin(), _resolving.end(), impl) != _resolving.end()) {
    std::string chain;
    for (auto t : _resolving) chain += ShortOf(t) + " -> ";
    throw InjectError("A cycle of dependencies: " + chain + ShortOf(impl));
  }
  _resolving.push_back(impl);
  // Pops on a throw as well; an entry left behind would make the next request for this type look
  // like a cycle.
  struct Pop {
    std::vector<std::type_index>& v;
    ~Pop() { v.pop_back(); }
  } pop{_resolving};
  return Make(*data, holder);
}

void ZarnInjectContainer::Fill(const TypeData& data, void* object, const std::shared_ptr<engine::LifeToken>& holder) {
  for (const engine::FieldInfo* f : data.Fields) {
    engine::Object* value = ResolveFor(f->ops->refTarget, f->key, holder);
    if (!f->ops->setRef(f->address(object), value)) {
      throw InjectError("The registered `" + FullOf(f->ops->refTarget) + "` is not a " + FullOf(f->ops->refTarget));
    }
  }
  for (const engine::FieldInfo* p : data.Properties) {
    engine::Object* value = ResolveFor(p->ops->refTarget, p->key, holder);
    // A property takes a value of its declared type, made and handed over through its value operations.
    const engine::ValueOps& ops = *p->ops;
    // `ref` is a temporary that ends right after the setter, so the setter must have taken the
    // value over by then.
    void* ref = ops.create();
    ops.setRef(ref, value);
    p->set(object, ref);
    ops.destroy(ref);
  }
}

void* ZarnInjectContainer::Inject(std::type_index aType, void* aObject) {
  auto it = _typeDatas.find(aType);
  if (it == _typeDatas.end()) {
    // A type injected before anyone registered it registers itself, as a non-singleton under "".
    const engine::TypeInfo* info = engine::Types::Find(aType);
    auto data = TypeData::Create(info, aType, false, nullptr);
    if (info && info->create && !info->isComponent) data->Factory = info->create;
    // From here on Resolve knows this type too and, given a factory, makes a new object on each
    // request.
    RegisterEntry(aType, aType, std::move(data), {});
    it = _typeDatas.find(aType);
  }
  std::shared_ptr<TypeData> data = it->second;
  // What is made for the object's members lives as long as the object.
  std::shared_ptr<engine::LifeToken> holder;
  // Without type info, or when the object does not convert to an engine object, the holder stays
  // null and the sweep keeps what is made for its members.
  if (data->Info && data->Info->toObject)
    if (const engine::Object* o = data->Info->toObject(aObject)) holder = o->Life();
  Fill(*data, aObject, holder);
  return aObject;
}

}  // namespace Zarnhold::Inject
