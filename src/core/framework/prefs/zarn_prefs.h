#pragma once
// Writes the fields of a plain record that are marked with a preference key into the preference
// store, one key per field, and reads them back; a missing key leaves its field as it was. The
// player record is kept this way. Field types without a stored form are skipped.

#include "engine/base/types.h"

namespace Zarnhold::Prefs {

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
};

}  // namespace Zarnhold::Prefs
