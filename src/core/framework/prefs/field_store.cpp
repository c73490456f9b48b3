/*
 * Copies one described field of an object to or from the engine's preferences under a given key.
 * Both directions switch on the field's value kind and must agree on its stored form: strings,
 * 32-bit integers and floats go in directly, booleans as integers, and the remaining supported
 * kinds as text made by the prefs_text helpers. A false result means the field could not be
 * handled. Any change to a stored form has to be made in both functions.
 */
#include "core/framework/prefs/field_store.h"

#include "core/framework/prefs/prefs_text.h"
#include "engine/storage/prefs.h"

namespace Zarnhold::Prefs {

namespace {

using engine::Prefs;
using engine::ValueKind;

// The cast is unchecked: V must be the type that belongs to the field's kind, which the callers
// ensure by switching on it first.
template <class V>
V& At(void* object, const engine::FieldInfo& f) {
  return *static_cast<V*>(f.address(object));
}

// The kind is tested first, so element() is called for lists only.
bool IsListOf(const engine::ValueOps& ops, ValueKind element) {
  return ops.kind == ValueKind::List && ops.element()->kind == element;
}

}  // namespace

bool WriteField(const engine::FieldInfo& f, const std::string& key, const void* aObject) {
  if (!f.address) return false;
  // The field's address function takes a non-const pointer; the object is only read here.
  void* o = const_cast<void*>(aObject);
  const engine::ValueOps& ops = *f.ops;
  switch (ops.kind) {
    case ValueKind::String: Prefs::SetString(key, At<std::string>(o, f)); return true;
    case ValueKind::Int32: Prefs::SetInt(key, At<int32_t>(o, f)); return true;
    case ValueKind::Float: Prefs::SetFloat(key, At<float>(o, f)); return true;
    case ValueKind::Int64: Prefs::SetString(key, Int64ToStr(At<int64_t>(o, f))); return true;
    case ValueKind::Bool: Prefs::SetInt(key, At<bool>(o, f) ? 1 : 0); return true;
    case ValueKind::Vector2: Prefs::SetString(key, Vec2ToStr(At<engine::Vector2>(o, f))); return true;
    case ValueKind::Vector3: Prefs::SetString(key, Vec3ToStr(At<engine::Vector3>(o, f))); return true;
    case ValueKind::Quaternion: Prefs::SetString(key, QuatToStr(At<engine::Quaternion>(o, f))); return true;
    case ValueKind::Color: Prefs::SetString(key, ColorToStr(At<engine::Color>(o, f))); return true;
    case ValueKind::Enum: {
      const engine::EnumInfo* info = ops.enumInfo();
      // A value with no matching name, such as a number outside the enumeration, writes nothing
      // and returns false, so whatever was stored under the key stays.
      const std::string* name = info ? info->NameOf(ops.getEnum(f.address(o))) : nullptr;
      if (name) Prefs::SetString(key, *name);
      return name != nullptr;
    }
    case ValueKind::List:
      if (IsListOf(ops, ValueKind::String)) {
        Prefs::SetString(key, JoinStrings(At<std::vector<std::string>>(o, f)));
      } else if (IsListOf(ops, ValueKind::Float)) {
        Prefs::SetString(key, JoinFloats(At<std::vector<float>>(o, f)));
      } else if (IsListOf(ops, ValueKind::Int32)) {
        Prefs::SetString(key, JoinInts(At<std::vector<int32_t>>(o, f)));
      } else {
        return false;
      }
      return true;
    default: return false;
  }
}

// The field's current value is passed as the fallback for each read, so an absent key keeps it,
// for text forms by way of a conversion to text and back. True means the kind is supported, not
// that a stored value was found or could be parsed.
bool ReadField(const engine::FieldInfo& f, const std::string& key, void* o, const ReadRules& rules) {
  if (!f.address) return false;
  const engine::ValueOps& ops = *f.ops;
  switch (ops.kind) {
    case ValueKind::String: At<std::string>(o, f) = Prefs::GetString(key, At<std::string>(o, f)); return true;
    case ValueKind::Int32: At<int32_t>(o, f) = Prefs::GetInt(key, At<int32_t>(o, f)); return true;
    case ValueKind::Float: At<float>(o, f) = Prefs::GetFloat(key, At<float>(o, f)); return true;
    case ValueKind::Int64: {
      // Text that does not parse leaves the field alone unless the rules ask for zero.
      auto v = StrToInt64(Prefs::GetString(key, Int64ToStr(At<int64_t>(o, f))));
      if (v) {
        At<int64_t>(o, f) = *v;
      } else if (rules.badInt64GivesZero) {
        At<int64_t>(o, f) = 0;
      }
      return true;
    }
    // Any positive number reads as true: 1 and 2 do, 0 and -1 do not.
    case ValueKind::Bool: At<bool>(o, f) = Prefs::GetInt(key, At<bool>(o, f) ? 1 : 0) > 0; return true;
    case ValueKind::Vector2: {
      auto v = StrToVec2(Prefs::GetString(key, Vec2ToStr(At<engine::Vector2>(o, f))));
      // Unparsable text keeps the current vector, or gives zero under shortVectorGivesZero; the
      // three-part case below works alike.
      if (v) At<engine::Vector2>(o, f) = *v;
      else if (rules.shortVectorGivesZero) At<engine::Vector2>(o, f) = engine::Vector2(0);
      return true;
    }
    case ValueKind::Vector3: {
      auto v = StrToVec3(Prefs::GetString(key, Vec3ToStr(At<engine::Vector3>(o, f))));
      if (v) At<engine::Vector3>(o, f) = *v;
      else if (rules.shortVectorGivesZero) At<engine::Vector3>(o, f) = engine::Vector3(0);
      return true;
    }
    case ValueKind::Quaternion: {
      auto v = StrToQuat(Prefs::GetString(key, QuatToStr(At<engine::Quaternion>(o, f))));
      // The replacement here is the identity rotation, because an all-zero quaternion is not a
      // rotation.
      if (v) At<engine::Quaternion>(o, f) = *v;
      else if (rules.shortVectorGivesZero) At<engine::Quaternion>(o, f) = engine::IdentityRotation();
      return true;
    }
    case ValueKind::Color: {
      auto v = StrToColor(Prefs::GetString(key, ColorToStr(At<engine::Color>(o, f))));
      // No rule applies to colours: unparsable text keeps the current one.
      if (v) At<engine::Color>(o, f) = *v;
      return true;
    }
    case ValueKind::Enum: {
      const engine::EnumInfo* info = ops.enumInfo();
      if (!info) return false;
      const std::string* current = info->NameOf(ops.getEnum(f.address(o)));
      int64_t v;
      // Set only when the stored name is known to the enumeration. An unknown name leaves the
      // field as it was and still returns true.
      if (info->ValueOf(Prefs::GetString(key, current ? *current : std::string()), v)) ops.setEnum(f.address(o), v);
      return true;
    }
    case ValueKind::List:
      if (IsListOf(ops, ValueKind::String)) {
        auto& list = At<std::vector<std::string>>(o, f);
        // The stored list replaces the whole field and is not merged with it. The old contents are
        // joined into the fallback before the assignment overwrites them.
        list = SplitStrings(Prefs::GetString(key, JoinStrings(list)));
      } else if (IsListOf(ops, ValueKind::Float)) {
        auto& list = At<std::vector<float>>(o, f);
        list = SplitFloats(Prefs::GetString(key, JoinFloats(list)));
      } else if (IsListOf(ops, ValueKind::Int32)) {
        auto& list = At<std::vector<int32_t>>(o, f);
        list = SplitInts(Prefs::GetString(key, JoinInts(list)));
      } else {
        return false;
      }
      return true;
    default: return false;
  }
}

}  // namespace Zarnhold::Prefs
