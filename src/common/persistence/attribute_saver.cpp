#include "common/persistence/attribute_saver.h"

#include "core/framework/prefs/field_store.h"
#include "engine/storage/prefs.h"

void AttributeSaver::Load(const engine::TypeInfo& type, void* obj, const std::string& keyPrefix) {
  Zarnhold::Prefs::ReadRules rules;
  rules.shortVectorGivesZero = true;
  rules.badInt64GivesZero = false;  // text that is not a number keeps the value in memory
  for (const engine::FieldInfo& f : type.fields)
    if (f.Has(engine::kFieldSaved)) Zarnhold::Prefs::ReadField(f, keyPrefix + "_" + f.key, obj, rules);
}

void AttributeSaver::Save(const engine::TypeInfo& type, const void* obj, const std::string& keyPrefix) {
  for (const engine::FieldInfo& f : type.fields)
    if (f.Has(engine::kFieldSaved)) Zarnhold::Prefs::WriteField(f, keyPrefix + "_" + f.key, obj);
  engine::Prefs::Flush();
}
