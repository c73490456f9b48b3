#pragma once
// The text forms in which saved records keep values the preference store has no type for: vectors
// and quaternions as numbers separated by spaces, number lists joined by " ", text lists joined by
// "|", 64-bit values as decimal text. Numbers are written the same in every locale ("." and no
// exponent) and read back leniently (a decimal comma from another device included), so that what
// one device writes every device reads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Zarnhold::Prefs {

std::string Vec2ToStr(const engine::Vector2& v);
std::string Vec3ToStr(const engine::Vector3& v);
std::string QuatToStr(const engine::Quaternion& q);

/// The first `count` space-separated parts as numbers; nothing when there are fewer parts.
std::optional<std::vector<float>> SplitFloats(std::string_view text, size_t count);
std::optional<engine::Vector2> StrToVec2(std::string_view text);
std::optional<engine::Vector3> StrToVec3(std::string_view text);
std::optional<engine::Quaternion> StrToQuat(std::string_view text);

/// "," becomes ".", then en-US number rules; 0 when the text does not parse.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

std::string JoinInts(const std::vector<int32_t>& list);
/// Empty text gives an empty list; a part that does not parse becomes 0.
std::vector<int32_t> SplitInts(std::string_view text);
std::string JoinFloats(const std::vector<float>& list);
/// Empty text gives an empty list; each part through ParseFloat.
std::vector<float> SplitFloats(std::string_view text);
std::string JoinStrings(const std::vector<std::string>& list);
/// Empty text gives an empty list; otherwise the parts between "|".
std::vector<std::string> SplitStrings(std::string_view text);

std::string Int64ToStr(int64_t v);
/// Nothing when the text is not a whole number that fits.
std::optional<int64_t> StrToInt64(std::string_view text);

/// Six upper-case hex digits, no "#", no alpha.
std::string ColorToStr(const engine::Color& c);
/// Reads what ColorToStr writes, with or without "#", and eight digits with alpha.
std::optional<engine::Color> StrToColor(std::string_view text);

}  // namespace Zarnhold::Prefs
