#include "core/framework/prefs/zarn_prefs.h"

#include "core/framework/prefs/field_store.h"

namespace Zarnhold::Prefs {

void ZarnPrefs::Serialize(const engine::TypeInfo& aType, const void* aObject) {
  for (const engine::FieldInfo& f : aType.fields)
    if (f.Has(engine::kFieldPrefsKey)) WriteField(f, f.key, aObject);
}

void ZarnPrefs::Deserialize(const engine::TypeInfo& aType, void* aObject) {
  ReadRules rules;
  rules.shortVectorGivesZero = false;  // a damaged text leaves the field as it was
  rules.badInt64GivesZero = true;
  for (const engine::FieldInfo& f : aType.fields)
    if (f.Has(engine::kFieldPrefsKey)) ReadField(f, f.key, aObject, rules);
}

}  // namespace Zarnhold::Prefs
