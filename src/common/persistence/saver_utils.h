#pragma once
// The text conversions of the saved data assets: vectors and quaternions as space-separated
// numbers. A text with too few parts reads as the zero vector (the identity quaternion).

#include <string>
#include <string_view>

#include "core/framework/prefs/prefs_text.h"

class SaverUtils {
 public:
  static std::string Vec2ToStr(const engine::Vector2& v) { return Zarnhold::Prefs::Vec2ToStr(v); }
  static engine::Vector2 StrToVec2(std::string_view s) {
    return Zarnhold::Prefs::StrToVec2(s).value_or(engine::Vector2(0));
  }
  static std::string Vec3ToStr(const engine::Vector3& v) { return Zarnhold::Prefs::Vec3ToStr(v); }
  static engine::Vector3 StrToVec3(std::string_view s) {
    return Zarnhold::Prefs::StrToVec3(s).value_or(engine::Vector3(0));
  }
  static std::string QuaternionToStr(const engine::Quaternion& q) { return Zarnhold::Prefs::QuatToStr(q); }
  static engine::Quaternion StrToQuaternion(std::string_view s) {
    return Zarnhold::Prefs::StrToQuat(s).value_or(engine::IdentityRotation());
  }
  static float ParseFloat(std::string_view s) { return Zarnhold::Prefs::ParseFloat(s); }
};
