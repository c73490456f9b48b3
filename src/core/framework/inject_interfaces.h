#pragma once
// The three faces of the framework's dependency injection: a container that registers types and
// singletons, an injector that fills an object's marked members, and a locator that resolves a type
// (and an optional text key) to an instance. Members are marked for injection in a class's Describe
// with `Fields::Inject` (fields) and `Fields::InjectProperty` (properties), optionally with a key.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace Zarnhold::Inject {

/// A registration or resolution failure; it stops the caller.
class InjectError : public std::runtime_error {
 public:
  explicit InjectError(const std::string& what, std::string cause = {})
      : std::runtime_error(what), _cause(std::move(cause)) {}
  /// The underlying failure of "Register type is failed!".
  const std::string& Cause() const { return _cause; }

 private:
  std::string _cause;
};

/// Marks a member for injection, with the key of its resolution (empty for none). A class marks its
/// members in its Describe: `InjectAttribute("hud").Mark(f, &T::_hud)` is `f.Inject(&T::_hud, "hud")`.
class InjectAttribute {
 public:
  InjectAttribute() = default;
  explicit InjectAttribute(std::string key) : Key(std::move(key)) {}

  template <class T, class U>
  const InjectAttribute& Mark(engine::Fields<T>& fields, engine::Ref<U> T::*member) const {
    fields.Inject(member, Key);
    return *this;
  }
  /// The attribute with which a described member was marked.
  static InjectAttribute Of(const engine::FieldInfo& member) { return InjectAttribute(member.key); }

  std::string Key;
};

/// What the container knows of one implementation type.
struct TypeData {
  engine::Object* Instance = nullptr;
  std::shared_ptr<engine::LifeToken> InstanceLife;
  std::unique_ptr<engine::Object> Owned;  ///< an instance the container made
  std::vector<const engine::FieldInfo*> Fields;
  std::vector<const engine::FieldInfo*> Properties;
  bool IsSingleton = false;
  bool IsComponent = false;
  const engine::TypeInfo* Info = nullptr;
  std::type_index Type = typeid(void);
  std::function<std::unique_ptr<engine::Object>()> Factory;

  /// Scans the type's marked members once.
  static std::shared_ptr<TypeData> Create(const engine::TypeInfo* info, std::type_index type, bool isSingleton = false,
                                          engine::Object* instance = nullptr);
  bool HasInstance() const { return Instance && InstanceLife && InstanceLife->object; }
};

class IServiceLocator {
 public:
  virtual ~IServiceLocator() = default;
  virtual engine::Object* Resolve(std::type_index aType, std::string_view aKey = {}) = 0;
  template <class T>
  engine::Ref<T> Resolve(std::string_view aKey = {}) {
    engine::Object* o = Resolve(typeid(T), aKey);
    return engine::Ref<T>(o ? dynamic_cast<T*>(o) : nullptr);
  }
};

class IInjector {
 public:
  virtual ~IInjector() = default;
  /// Fills the marked members of `aObject`, an object of exactly the static type `aType`.
  virtual void* Inject(std::type_index aType, void* aObject) = 0;
  template <class T>
  T* Inject(T* aObject) {
    engine::Types::Register<T>();
    return static_cast<T*>(Inject(typeid(T), static_cast<void*>(aObject)));
  }
};

class IInjectContainer {
 public:
  virtual ~IInjectContainer() = default;

  template <class T>
  void Register() {
    RegisterEntry(typeid(T), typeid(T), MakeData<T>(false, nullptr), {});
  }
  template <class TInterface, class TClass>
  void Register(std::string_view aKey = {}) {
    RegisterEntry(typeid(TInterface), typeid(TClass), MakeData<TClass>(false, nullptr), aKey);
  }
  template <class T>
  void RegisterSingleton() {
    RegisterEntry(typeid(T), typeid(T), MakeData<T>(true, nullptr), {});
  }
  /// `aInstance` may be null: the container then makes the instance on first resolution.
  template <class T>
  void RegisterSingleton(T* aInstance, std::string_view aKey = {}) {
    RegisterEntry(typeid(T), typeid(T), MakeData<T>(true, aInstance), aKey);
  }
  template <class T>
  void RegisterSingleton(const engine::Ref<T>& aInstance, std::string_view aKey = {}) {
    RegisterSingleton<T>(aInstance.Get(), aKey);
  }
  template <class TInterface, class TClass>
  void RegisterSingleton(std::string_view aKey = {}) {
    RegisterEntry(typeid(TInterface), typeid(TClass), MakeData<TClass>(true, nullptr), aKey);
  }
  /// Registers an instance under its own exact type (a scene's hub objects).
  virtual void RegisterSingleton(engine::Object* aInstance, std::type_index aType, std::string_view aKey = {}) = 0;
  /// Removes the entry of `aInterfaceType` (or of `aType` when none is given) with all its keys.
  virtual void UnRegister(std::type_index aType, std::optional<std::type_index> aInterfaceType = std::nullopt) = 0;

 protected:
  virtual void RegisterEntry(std::type_index aRequested, std::type_index aImplementation,
                             std::shared_ptr<TypeData> aData, std::string_view aKey) = 0;

  template <class T>
  static std::shared_ptr<TypeData> MakeData(bool isSingleton, T* instance) {
    const engine::TypeInfo* info = nullptr;
    engine::Object* o = nullptr;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      info = &engine::Types::Register<T>();
      o = instance;
    } else {
      o = instance ? dynamic_cast<engine::Object*>(instance) : nullptr;
    }
    auto data = TypeData::Create(info, typeid(T), isSingleton, o);
    if constexpr (std::is_base_of_v<engine::Object, T> && std::is_default_constructible_v<T> &&
                  !std::is_abstract_v<T>) {
      data->Factory = [] { return std::unique_ptr<engine::Object>(new T()); };
    }
    return data;
  }
};

}  // namespace Zarnhold::Inject
