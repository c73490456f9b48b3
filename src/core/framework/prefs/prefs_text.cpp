/*
 * Turns vectors, quaternions, colours, 64-bit values and lists into text, and back. The fixed-size
 * readers share the counted SplitFloats and give nothing when parts are missing, which leaves the
 * fallback to the caller. The list readers instead accept what they get and put 0 in place of a
 * bad number. Each reader relies on the separator and part order of its matching writer, so the
 * two must change together or stored values stop reading back.
 */
#include "core/framework/prefs/prefs_text.h"

#include "core/framework/utils/color_extension.h"
#include "engine/base/number_text.h"
#include "engine/base/split.h"

namespace Zarnhold::Prefs {

namespace {
std::string F(float v) { return engine::NumberText::Format(v); }
}  // namespace

std::string Vec2ToStr(const engine::Vector2& v) { return F(v.x) + " " + F(v.y); }
std::string Vec3ToStr(const engine::Vector3& v) { return F(v.x) + " " + F(v.y) + " " + F(v.z); }
std::string QuatToStr(const engine::Quaternion& q) { return F(q.x) + " " + F(q.y) + " " + F(q.z) + " " + F(q.w); }

// Parts beyond count are ignored: "1 2 3 4" with a count of 3 gives 1, 2, 3. Only a missing part
// fails the read; a part that is present but not a number becomes 0 through ParseFloat.
std::optional<std::vector<float>> SplitFloats(std::string_view text, size_t count) {
  auto parts = engine::Split(text, ' ');
  if (parts.size() < count) return std::nullopt;
  std::vector<float> out;
  for (size_t i = 0; i < count; ++i) out.push_back(ParseFloat(parts[i]));
  return out;
}

std::optional<engine::Vector2> StrToVec2(std::string_view text) {
  auto f = SplitFloats(text, 2);
  if (!f) return std::nullopt;
  return engine::Vector2((*f)[0], (*f)[1]);
}
std::optional<engine::Vector3> StrToVec3(std::string_view text) {
  auto f = SplitFloats(text, 3);
  if (!f) return std::nullopt;
  return engine::Vector3((*f)[0], (*f)[1], (*f)[2]);
}
std::optional<engine::Quaternion> StrToQuat(std::string_view text) {
  auto f = SplitFloats(text, 4);
  if (!f) return std::nullopt;
  // The text holds x y z w but this constructor takes w first, hence index 3 in front: "0 0 0 1"
  // gives w = 1.
  return engine::Quaternion((*f)[3], (*f)[0], (*f)[1], (*f)[2]);
}

float ParseFloat(std::string_view text) { return engine::NumberText::ParseFloat(text); }
double ParseDouble(std::string_view text) { return engine::NumberText::ParseDouble(text); }

std::string JoinInts(const std::vector<int32_t>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? " " : "") + engine::NumberText::Format(list[i]);
  return out;
}

std::vector<int32_t> SplitInts(std::string_view text) {
  std::vector<int32_t> out;
  // An empty list is written as empty text, so it has to come back as an empty list whatever Split
  // makes of it.
  if (text.empty()) return out;
  for (auto part : engine::Split(text, ' ')) {
    int32_t v = 0;
    // A bad part keeps its place, so later entries don't shift: "4 x 6" gives 4, 0, 6.
    out.push_back(engine::NumberText::TryParseInt(part, v) ? v : 0);
  }
  return out;
}

std::string JoinFloats(const std::vector<float>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? " " : "") + F(list[i]);
  return out;
}

std::vector<float> SplitFloats(std::string_view text) {
  std::vector<float> out;
  if (text.empty()) return out;
  for (auto part : engine::Split(text, ' ')) out.push_back(ParseFloat(part));
  return out;
}

// Nothing is escaped, so an entry must not contain "|": the single entry "a|b" reads back as two.
std::string JoinStrings(const std::vector<std::string>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? "|" : "") + list[i];
  return out;
}

std::vector<std::string> SplitStrings(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  for (auto part : engine::Split(text, '|')) out.emplace_back(part);
  return out;
}

std::string Int64ToStr(int64_t v) { return engine::NumberText::Format(v); }

// Unlike SplitInts this reports failure, so the caller can tell a damaged text from a stored 0.
std::optional<int64_t> StrToInt64(std::string_view text) {
  int64_t v = 0;
  if (!engine::NumberText::TryParseInt(text, v)) return std::nullopt;
  return v;
}

// Alpha is dropped here, because ToHex leaves it out by default.
std::string ColorToStr(const engine::Color& c) { return Extensions::ColorExtension::ToHex(c); }

std::optional<engine::Color> StrToColor(std::string_view text) {
  engine::Color c;
  if (!engine::ColorFromHex(text, c)) return std::nullopt;
  return c;
}

}  // namespace Zarnhold::Prefs
