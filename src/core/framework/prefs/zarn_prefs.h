#pragma once
// Writes the fields of a plain record that are marked with a preference key into the preference
// store, one key per field, and reads them back; a missing key leaves its field as it was. The
// player record is kept this way. Field types without a stored form are skipped.

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/types.h"

namespace Zarnhold::Prefs {

/// Marks a field of a record to be stored under `Key`. A record marks its fields in its Describe:
/// `PrefsKeyAttribute("coins").Mark(f, &Record::coins)` is the same as `f.PrefsKey("coins", ...)`.
class PrefsKeyAttribute {
 public:
  explicit PrefsKeyAttribute(std::string key) : Key(std::move(key)) {}

  template <class T, class V>
  const PrefsKeyAttribute& Mark(engine::Fields<T>& fields, V T::*member) const {
    fields.PrefsKey(Key, member);
    return *this;
  }

  std::string Key;
};

class ZarnPrefs {
 public:
  /// Writes every marked field of `aObject`, as seen through T; does not flush.
  template <class T>
  static void Serialize(const T& aObject) {
    Serialize(engine::Types::Register<T>(), &aObject);
  }
  /// Reads every marked field of `aObject`, its current value serving as the default.
  template <class T>
  static void Deserialize(T& aObject) {
    Deserialize(engine::Types::Register<T>(), &aObject);
  }

  static void Serialize(const engine::TypeInfo& aType, const void* aObject);
  static void Deserialize(const engine::TypeInfo& aType, void* aObject);

  // The text forms of vectors and quaternions: numbers separated by spaces ("x y", "x y z",
  // "x y z w"). A text with too few parts reads as the zero vector (the identity).
  static std::string Vec2ToStr(const engine::Vector2& aValue);
  static engine::Vector2 StrToVec2(std::string_view aText);
  static std::string Vec3ToStr(const engine::Vector3& aValue);
  static engine::Vector3 StrToVec3(std::string_view aText);
  static std::string QuatToStr(const engine::Quaternion& aValue);
  static engine::Quaternion StrToQuat(std::string_view aText);
  /// Every "," reads as "." (a decimal comma from another device), then en-US number rules: white
  /// space and a sign at either end, thousands separators, a "$"; 0 when the text does not parse.
  /// An exponent ("1E-07") is read too, so that no stored number silently reads back as 0.
  static float ParseFloat(std::string_view aText);
  static double ParseDouble(std::string_view aText);
};

}  // namespace Zarnhold::Prefs
