#pragma once
// One described field in the preference store, in the stored form of its type: text, integers and
// floats as themselves, booleans as 1 and 0, 64-bit values, vectors, colours, enumerations (by
// member name) and lists in their text forms (see prefs_text.h). Both the record serializer and the
// saved data assets store their fields through here; they differ only in how a damaged text reads.

#include <string>

#include "engine/base/types.h"

namespace Zarnhold::Prefs {

struct ReadRules {
  /// A vector or quaternion text with too few parts: true gives the zero vector (the identity),
  /// false leaves the field as it was.
  bool shortVectorGivesZero = false;
  /// A 64-bit text that is not a number: true gives 0, false leaves the field as it was.
  bool badInt64GivesZero = true;
};

/// False when the field's type has no stored form (it is skipped).
bool WriteField(const engine::FieldInfo& field, const std::string& key, const void* object);
/// Reads with the field's current value as the default, so a missing key leaves it as it was.
bool ReadField(const engine::FieldInfo& field, const std::string& key, void* object, const ReadRules& rules);

}  // namespace Zarnhold::Prefs
