#pragma once
// Reflection: each class describes its fields once, in a static Describe(Fields<T>&). That one
// table serves content loading, cloning with references remapped, injection, both preference
// serializers, lookup by type name and construction by type. Field order is declaration order,
// base class first. Value types are classified into ValueKinds so that generic code (the content
// reader, the savers) can walk any described object without knowing its class.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/base/type_name.h"

namespace engine {

struct TypeInfo;
struct EnumInfo;

enum class ValueKind {
  Bool,
  Int32,
  Int64,
  Float,
  Double,
  String,
  Vector2,
  Vector3,
  Vector4,
  Vector2Int,
  Quaternion,
  Color,
  Enum,
  Ref,
  List,
  Record,
};

/// What generic code can do with a value of one C++ type, through a void pointer to it.
struct ValueOps {
  ValueKind kind;
  std::type_index type = typeid(void);
  std::string typeName;
  void (*copy)(void* dst, const void* src) = nullptr;
  /// A default-constructed value on the heap, and its disposal.
  void* (*create)() = nullptr;
  void (*destroy)(void*) = nullptr;

  // Enum
  const EnumInfo* (*enumInfo)() = nullptr;
  int64_t (*getEnum)(const void*) = nullptr;
  void (*setEnum)(void*, int64_t) = nullptr;

  // Ref<U>: U's type; set returns false when the object is not a U.
  std::type_index refTarget = typeid(void);
  Object* (*getRef)(const void*) = nullptr;
  bool (*setRef)(void*, Object*) = nullptr;
  bool (*refAccepts)(const Object*) = nullptr;

  // std::vector<E>
  const ValueOps* (*element)() = nullptr;
  size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(void*, size_t) = nullptr;

  // Record: a plain described struct; `fromText` reads a one-line shorthand when the type has one.
  const TypeInfo* (*record)() = nullptr;
  bool (*fromText)(void*, std::string_view) = nullptr;
  void (*afterRead)(void*) = nullptr;
  /// Record: what is wrong with a value just read from content ("" when nothing is).
  std::string (*contentProblem)(const void*) = nullptr;
};

enum FieldFlags : uint32_t {
  kFieldEdit = 1,      ///< read from content and cloned
  kFieldSaved = 2,     ///< saved under the owner's prefix and `key`
  kFieldInject = 4,    ///< filled by the injector (with `key`, empty for none)
  kFieldProperty = 8,  ///< reached through a getter and setter rather than an address
  kFieldPrefsKey = 16, ///< written by the field-by-field preferences serializer under `key`
  kFieldSavedArray = 32, ///< a saved array rather than a list: a missing key reads as empty
};

struct FieldInfo {
  std::string name;
  std::string key;
  uint32_t flags = 0;
  const ValueOps* ops = nullptr;
  /// Address of the field inside an object of the described class (null for properties).
  std::function<void*(void*)> address;
  /// For properties: write from / read into a value of the field's type.
  std::function<void(void*, const void*)> set;
  std::function<void(const void*, void*)> get;

  bool Has(uint32_t f) const { return (flags & f) != 0; }
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> members;  // declaration order

  const std::string* NameOf(int64_t value) const;
  bool ValueOf(std::string_view memberName, int64_t& out) const;
};

struct TypeInfo {
  std::string name;       ///< full, with namespaces
  std::string shortName;  ///< after the last "::"
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  int creationOrder = 0;
  bool isObject = false;
  bool isComponent = false;
  bool isDataAsset = false;
  std::function<std::unique_ptr<Object>()> create;
  /// Casts an object to this class, as a void pointer for the field addresses; null if it is not one.
  void* (*fromObject)(Object*) = nullptr;
  const Object* (*toObject)(const void*) = nullptr;

  bool IsA(const TypeInfo* other) const;
  const FieldInfo* FindField(std::string_view fieldName) const;
  /// Sets the creation order: lower runs OnCreate earlier among the components created together.
  TypeInfo& CreationOrder(int order) {
    creationOrder = order;
    return *this;
  }
};

template <class T>
const ValueOps& OpsOf();

/// The builder handed to a class's Describe.
template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& info) : _info(info) {}

  /// A field that content sets and instantiation copies.
  template <class V>
  Fields& Edit(std::string_view name, V T::*member) {
    Add(name, member, kFieldEdit);
    return *this;
  }
  /// A field saved under `key` (kept editable, so content gives its initial value).
  template <class V>
  Fields& Saved(std::string_view key, V T::*member, std::string_view name = {}) {
    Add(name.empty() ? key : name, member, kFieldEdit | kFieldSaved).key = key;
    return *this;
  }
  /// A saved field that holds an array rather than a list (see kFieldSavedArray).
  template <class V>
  Fields& SavedArray(std::string_view key, V T::*member, std::string_view name = {}) {
    Saved(key, member, name);
    _info.fields.back().flags |= kFieldSavedArray;
    return *this;
  }
  /// A field written by the preferences serializer under `key`.
  template <class V>
  Fields& PrefsKey(std::string_view key, V T::*member) {
    Add(key, member, kFieldPrefsKey).key = key;
    return *this;
  }
  /// A Ref<U> field that the injector fills with the registration of U (under `key`).
  template <class U>
  Fields& Inject(Ref<U> T::*member, std::string_view key = {}) {
    Add(std::string("inject:") + std::string(TypeName<U>()), member, kFieldInject).key = key;
    return *this;
  }
  /// A property that the injector sets after the fields, through its setter.
  template <class U>
  Fields& InjectProperty(std::string_view name, void (T::*setter)(Ref<U>), std::string_view key = {}) {
    FieldInfo f;
    f.name = name;
    f.key = key;
    f.flags = kFieldInject | kFieldProperty;
    f.ops = &OpsOf<Ref<U>>();
    f.set = [setter](void* o, const void* v) { (static_cast<T*>(o)->*setter)(*static_cast<const Ref<U>*>(v)); };
    _info.fields.push_back(std::move(f));
    return *this;
  }

  TypeInfo& Info() { return _info; }

 private:
  template <class V>
  FieldInfo& Add(std::string_view name, V T::*member, uint32_t flags) {
    FieldInfo f;
    f.name = name;
    f.flags = flags;
    f.ops = &OpsOf<V>();
    f.address = [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); };
    _info.fields.push_back(std::move(f));
    return _info.fields.back();
  }

  TypeInfo& _info;
};

template <class T>
concept Describable = requires(Fields<T>& f) { T::Describe(f); };

class Types {
 public:
  /// Registers T (and describes its fields) once; `Base` must be T's described base, if any.
  template <class T, class Base = void>
  static TypeInfo& Register();

  static const TypeInfo* Find(std::type_index type);
  static const TypeInfo* Find(std::string_view name);
  template <class T>
  static const TypeInfo* Of() {
    return Find(typeid(T));
  }
  /// Every registered type, in registration order.
  static const std::vector<TypeInfo*>& All();

 private:
  static TypeInfo* Insert(std::unique_ptr<TypeInfo> info);
  static TypeInfo* FindMutable(std::type_index type);
};

class Enums {
 public:
  template <class E>
  static void Register(std::vector<std::pair<std::string, E>> members) {
    auto info = std::make_unique<EnumInfo>();
    info->name = std::string(TypeName<E>());
    for (auto& [n, v] : members) info->members.emplace_back(n, static_cast<int64_t>(v));
    Insert(typeid(E), std::move(info));
  }
  static const EnumInfo* Find(std::type_index type);
  template <class E>
  static const EnumInfo* Of() {
    return Find(typeid(E));
  }
  template <class E>
  static std::string NameOf(E value) {
    const EnumInfo* info = Of<E>();
    const std::string* n = info ? info->NameOf(static_cast<int64_t>(value)) : nullptr;
    return n ? *n : std::to_string(static_cast<int64_t>(value));
  }
  template <class E>
  static bool Parse(std::string_view text, E& out) {
    const EnumInfo* info = Of<E>();
    int64_t v;
    if (!info || !info->ValueOf(text, v)) return false;
    out = static_cast<E>(v);
    return true;
  }

 private:
  static void Insert(std::type_index type, std::unique_ptr<EnumInfo> info);
};

/// Maps objects of a template to their copies while instantiating, for remapping references.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// Copies every described (editable) field of `src` into `dst` (both of class `type`).
void CopyFields(const TypeInfo& type, void* dst, const void* src);
/// Points references into the copied tree at the copies.
void RemapReferences(const TypeInfo& type, void* object, const CloneMap& map);
void RemapValue(const ValueOps& ops, void* value, const CloneMap& map);

class Component;
class DataAsset;

// ---- implementation -----------------------------------------------------------------------

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
  using Element = E;
};

template <class T>
concept HasFromText = requires(T& t, std::string_view s) {
  { T::FromText(s, t) } -> std::convertible_to<bool>;
};
template <class T>
concept HasAfterRead = requires(T& t) { t.AfterRead(); };
template <class T>
concept HasContentProblem = requires(const T& t) {
  { t.ContentProblem() } -> std::convertible_to<std::string>;
};

template <class V>
ValueOps MakeOps() {
  ValueOps ops;
  ops.type = typeid(V);
  ops.typeName = std::string(TypeName<V>());
  ops.copy = [](void* d, const void* s) { *static_cast<V*>(d) = *static_cast<const V*>(s); };
  ops.create = []() -> void* { return new V(); };
  ops.destroy = [](void* p) { delete static_cast<V*>(p); };
  if constexpr (std::is_same_v<V, bool>) {
    ops.kind = ValueKind::Bool;
  } else if constexpr (std::is_same_v<V, int32_t>) {
    ops.kind = ValueKind::Int32;
  } else if constexpr (std::is_same_v<V, int64_t>) {
    ops.kind = ValueKind::Int64;
  } else if constexpr (std::is_same_v<V, float>) {
    ops.kind = ValueKind::Float;
  } else if constexpr (std::is_same_v<V, double>) {
    ops.kind = ValueKind::Double;
  } else if constexpr (std::is_same_v<V, std::string>) {
    ops.kind = ValueKind::String;
  } else if constexpr (std::is_same_v<V, Vector2>) {
    ops.kind = ValueKind::Vector2;
  } else if constexpr (std::is_same_v<V, Vector3>) {
    ops.kind = ValueKind::Vector3;
  } else if constexpr (std::is_same_v<V, Vector4>) {
    ops.kind = ValueKind::Vector4;
  } else if constexpr (std::is_same_v<V, Vector2Int>) {
    ops.kind = ValueKind::Vector2Int;
  } else if constexpr (std::is_same_v<V, Quaternion>) {
    ops.kind = ValueKind::Quaternion;
  } else if constexpr (std::is_same_v<V, Color>) {
    ops.kind = ValueKind::Color;
  } else if constexpr (std::is_enum_v<V>) {
    ops.kind = ValueKind::Enum;
    ops.enumInfo = [] { return Enums::Of<V>(); };
    ops.getEnum = [](const void* v) { return static_cast<int64_t>(*static_cast<const V*>(v)); };
    ops.setEnum = [](void* v, int64_t x) { *static_cast<V*>(v) = static_cast<V>(x); };
  } else if constexpr (IsRef<V>::value) {
    using U = typename IsRef<V>::Target;
    ops.kind = ValueKind::Ref;
    ops.refTarget = typeid(U);
    ops.getRef = [](const void* v) { return static_cast<const V*>(v)->GetObject(); };
    ops.refAccepts = [](const Object* o) { return o == nullptr || dynamic_cast<const U*>(o) != nullptr; };
    ops.setRef = [](void* v, Object* o) {
      if (!o) {
        static_cast<V*>(v)->Reset();
        return true;
      }
      U* u = dynamic_cast<U*>(o);
      if (!u) return false;
      *static_cast<V*>(v) = V(u);
      return true;
    };
  } else if constexpr (IsVector<V>::value) {
    using E = typename IsVector<V>::Element;
    ops.kind = ValueKind::List;
    ops.element = [] { return &OpsOf<E>(); };
    ops.size = [](const void* v) { return static_cast<const V*>(v)->size(); };
    ops.resize = [](void* v, size_t n) { static_cast<V*>(v)->resize(n); };
    ops.at = [](void* v, size_t i) -> void* {
      if constexpr (std::is_same_v<E, bool>) {
        static_assert(!std::is_same_v<E, bool>, "use std::vector<int32_t> for lists of flags");
        return nullptr;
      } else {
        return &(*static_cast<V*>(v))[i];
      }
    };
  } else if constexpr (Describable<V>) {
    ops.kind = ValueKind::Record;
    ops.record = [] { return Types::Of<V>(); };
    if constexpr (HasFromText<V>) {
      ops.fromText = [](void* v, std::string_view s) { return V::FromText(s, *static_cast<V*>(v)); };
    }
    if constexpr (HasAfterRead<V>) {
      ops.afterRead = [](void* v) { static_cast<V*>(v)->AfterRead(); };
    }
    if constexpr (HasContentProblem<V>) {
      ops.contentProblem = [](const void* v) { return std::string(static_cast<const V*>(v)->ContentProblem()); };
    }
  } else {
    static_assert(sizeof(V) == 0, "this value type cannot be described");
  }
  return ops;
}

}  // namespace detail

template <class T>
const ValueOps& OpsOf() {
  static const ValueOps ops = detail::MakeOps<T>();
  if constexpr (Describable<T> && !std::is_base_of_v<Object, T>) Types::Register<T>();
  return ops;
}

template <class T, class Base>
TypeInfo& Types::Register() {
  if (TypeInfo* existing = FindMutable(typeid(T))) return *existing;
  auto info = std::make_unique<TypeInfo>();
  info->name = std::string(TypeName<T>());
  info->shortName = std::string(ShortName(info->name));
  info->type = typeid(T);
  if constexpr (std::is_base_of_v<Object, T>) {
    info->isObject = true;
    info->isComponent = std::is_base_of_v<Component, T>;
    info->isDataAsset = std::is_base_of_v<DataAsset, T>;
    info->fromObject = [](Object* o) -> void* { return static_cast<void*>(dynamic_cast<T*>(o)); };
    info->toObject = [](const void* p) -> const Object* { return static_cast<const T*>(p); };
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      info->create = [] { return std::unique_ptr<Object>(new T()); };
    }
  }
  TypeInfo* raw = Insert(std::move(info));
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>);
    const TypeInfo& base = Register<Base>();
    raw->base = &base;
    raw->creationOrder = base.creationOrder;
    for (const FieldInfo& bf : base.fields) {
      FieldInfo f = bf;
      auto up = [](void* p) -> void* { return static_cast<void*>(static_cast<Base*>(static_cast<T*>(p))); };
      if (bf.address) f.address = [inner = bf.address, up](void* p) { return inner(up(p)); };
      if (bf.set) f.set = [inner = bf.set, up](void* p, const void* v) { inner(up(p), v); };
      if (bf.get)
        f.get = [inner = bf.get](const void* p, void* v) {
          inner(static_cast<const void*>(static_cast<const Base*>(static_cast<const T*>(p))), v);
        };
      raw->fields.push_back(std::move(f));
    }
  }
  if constexpr (Describable<T>) {
    Fields<T> fields(*raw);
    T::Describe(fields);
  }
  return *raw;
}

}  // namespace engine
