/*
 * Holds the process-wide tables of described types and enums, and uses the field descriptions to
 * clone objects. Cloning takes two passes: CopyFields copies values, references included, then
 * RemapReferences redirects the copied references through a CloneMap, which must already hold the
 * copies.
 */
#include "engine/base/types.h"

#include <map>

namespace engine {

namespace {
struct Registry {
  // Borrowed pointers, as in byName; byType owns the TypeInfo objects.
  std::vector<TypeInfo*> ordered;
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
  std::map<std::string, TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
};
// Built on first use, so registration also works during static initialization of other source
// files.
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

bool TypeInfo::IsA(const TypeInfo* other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == other) return true;
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // Inherited fields come first, so a base field wins over a later one of the same name.
  for (const FieldInfo& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const std::string* EnumInfo::NameOf(int64_t value) const {
  for (auto& [n, v] : members)
    if (v == value) return &n;
  return nullptr;
}

bool EnumInfo::ValueOf(std::string_view memberName, int64_t& out) const {
  for (auto& [n, v] : members) {
    if (n == memberName) {
      out = v;
      return true;
    }
  }
  return false;
}

// The type must not be registered yet: replacing its byType entry would free a TypeInfo that
// ordered still points to.
TypeInfo* Types::Insert(std::unique_ptr<TypeInfo> info) {
  Registry& r = R();
  TypeInfo* raw = info.get();
  r.ordered.push_back(raw);
  r.byName[raw->name] = raw;
  r.byType[raw->type] = std::move(info);
  return raw;
}

TypeInfo* Types::FindMutable(std::type_index type) {
  auto it = R().byType.find(type);
  return it == R().byType.end() ? nullptr : it->second.get();
}

const TypeInfo* Types::Find(std::type_index type) { return FindMutable(type); }

const TypeInfo* Types::Find(std::string_view name) {
  auto it = R().byName.find(name);
  return it == R().byName.end() ? nullptr : it->second;
}

const std::vector<TypeInfo*>& Types::All() { return R().ordered; }

void Enums::Insert(std::type_index type, std::unique_ptr<EnumInfo> info) {
  R().enums[type] = std::move(info);
}

const EnumInfo* Enums::Find(std::type_index type) {
  auto it = R().enums.find(type);
  return it == R().enums.end() ? nullptr : it->second.get();
}

void CopyFields(const TypeInfo& type, void* dst, const void* src) {
  for (const FieldInfo& f : type.fields) {
    // Properties have no address to copy through and are skipped.
    if (!f.Has(kFieldEdit) || !f.address) continue;
    f.ops->copy(f.address(dst), f.address(const_cast<void*>(src)));
  }
}

void RemapValue(const ValueOps& ops, void* value, const CloneMap& map) {
  switch (ops.kind) {
    case ValueKind::Ref: {
      Object* target = ops.getRef(value);
      if (!target) return;
      auto it = map.find(target);
      // A target outside the map was not cloned, so the reference keeps pointing to the original.
      if (it != map.end()) ops.setRef(value, it->second);
      return;
    }
    case ValueKind::List: {
      const ValueOps* e = ops.element();
      // Elements of other kinds cannot hold references, so the walk over the list is skipped.
      if (e->kind != ValueKind::Ref && e->kind != ValueKind::List && e->kind != ValueKind::Record) return;
      size_t n = ops.size(value);
      for (size_t i = 0; i < n; ++i) RemapValue(*e, ops.at(value, i), map);
      return;
    }
    case ValueKind::Record:
      if (const TypeInfo* rec = ops.record()) RemapReferences(*rec, value, map);
      return;
    default:
      return;
  }
}

void RemapReferences(const TypeInfo& type, void* object, const CloneMap& map) {
  for (const FieldInfo& f : type.fields) {
    if (!f.Has(kFieldEdit) || !f.address) continue;
    RemapValue(*f.ops, f.address(object), map);
  }
}

}  // namespace engine
