#include "common/persistence/attribute_saver.h"

#include "core/framework/prefs/field_store.h"
#include "core/framework/prefs/prefs_text.h"
#include "engine/storage/prefs.h"

namespace {

bool IsTextArray(const engine::FieldInfo& f) {
  return f.Has(engine::kFieldSavedArray) && f.address && f.ops->kind == engine::ValueKind::List &&
         f.ops->element()->kind == engine::ValueKind::String;
}

}  // namespace

void AttributeSaver::Load(const engine::TypeInfo& type, void* obj, const std::string& keyPrefix) {
  Zarnhold::Prefs::ReadRules rules;
  rules.shortVectorGivesZero = true;
  rules.badInt64GivesZero = false;  // text that is not a number keeps the value in memory
  for (const engine::FieldInfo& f : type.fields) {
    if (!f.Has(engine::kFieldSaved)) continue;
    std::string key = keyPrefix + "_" + f.key;
    if (IsTextArray(f)) {
      // An array of text reads from empty text when its key is missing, not from its items.
      *static_cast<std::vector<std::string>*>(f.address(obj)) =
          Zarnhold::Prefs::SplitStrings(engine::Prefs::GetString(key, ""));
      continue;
    }
    Zarnhold::Prefs::ReadField(f, key, obj, rules);
  }
}

void AttributeSaver::Save(const engine::TypeInfo& type, const void* obj, const std::string& keyPrefix) {
  for (const engine::FieldInfo& f : type.fields)
    if (f.Has(engine::kFieldSaved)) Zarnhold::Prefs::WriteField(f, keyPrefix + "_" + f.key, obj);
  engine::Prefs::Flush();
}
