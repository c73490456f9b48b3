/*
 * Walks a type's field list and hands the fields marked with a preference key to WriteField or
 * ReadField, which do the storing. The text helpers forward to the free functions of the same
 * names and replace a missing result with a fixed default.
 */
#include "core/framework/prefs/zarn_prefs.h"

#include "core/framework/prefs/field_store.h"
#include "core/framework/prefs/prefs_text.h"

namespace Zarnhold::Prefs {

// aObject must really be of the type aType describes, since the untyped pointer can't be checked.
// WriteField's result is ignored, so a field without a stored form doesn't stop the rest.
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

// The Prefs:: prefix is needed: the bare name would find this member first and call itself.
std::string ZarnPrefs::Vec2ToStr(const engine::Vector2& aValue) { return Prefs::Vec2ToStr(aValue); }
engine::Vector2 ZarnPrefs::StrToVec2(std::string_view aText) {
  return Prefs::StrToVec2(aText).value_or(engine::Vector2(0));
}
std::string ZarnPrefs::Vec3ToStr(const engine::Vector3& aValue) { return Prefs::Vec3ToStr(aValue); }
engine::Vector3 ZarnPrefs::StrToVec3(std::string_view aText) {
  return Prefs::StrToVec3(aText).value_or(engine::Vector3(0));
}
std::string ZarnPrefs::QuatToStr(const engine::Quaternion& aValue) { return Prefs::QuatToStr(aValue); }
engine::Quaternion ZarnPrefs::StrToQuat(std::string_view aText) {
  // The fallback is the identity because an all-zero quaternion is not a rotation.
  return Prefs::StrToQuat(aText).value_or(engine::IdentityRotation());
}
float ZarnPrefs::ParseFloat(std::string_view aText) { return Prefs::ParseFloat(aText); }
double ZarnPrefs::ParseDouble(std::string_view aText) { return Prefs::ParseDouble(aText); }

}  // namespace Zarnhold::Prefs
