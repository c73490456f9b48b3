#include "engine/base/nrbf.h"

#include <algorithm>
#include <bit>

#include "engine/base/base64.h"

namespace engine::Nrbf {

namespace {

// Record types and primitive types of the format.
constexpr uint8_t kSerializedStreamHeader = 0;
constexpr uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr uint8_t kMessageEnd = 11;
constexpr uint8_t kBinaryTypePrimitive = 0;
constexpr uint8_t kPrimitiveBoolean = 1;
constexpr uint8_t kPrimitiveSingle = 11;

void PutInt32(std::vector<uint8_t>& out, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

/// A length-prefixed string; the names here are short, so the 7-bit length is one byte.
void PutString(std::vector<uint8_t>& out, std::string_view s) {
  out.push_back(static_cast<uint8_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

/// Everything before the member's value: the header and the class record of `className`.
std::vector<uint8_t> Prefix(std::string_view className, uint8_t primitive) {
  std::vector<uint8_t> out;
  out.push_back(kSerializedStreamHeader);
  PutInt32(out, 1);   // root object id
  PutInt32(out, -1);  // header id
  PutInt32(out, 1);   // major version
  PutInt32(out, 0);   // minor version
  out.push_back(kSystemClassWithMembersAndTypes);
  PutInt32(out, 1);  // object id
  PutString(out, className);
  PutInt32(out, 1);  // member count
  PutString(out, "m_value");
  out.push_back(kBinaryTypePrimitive);
  out.push_back(primitive);
  return out;
}

const std::vector<uint8_t>& BooleanPrefix() {
  static const std::vector<uint8_t> p = Prefix("System.Boolean", kPrimitiveBoolean);
  return p;
}
const std::vector<uint8_t>& SinglePrefix() {
  static const std::vector<uint8_t> p = Prefix("System.Single", kPrimitiveSingle);
  return p;
}

/// The value bytes between the expected prefix and the end record, when the stream has that shape.
bool Payload(std::span<const uint8_t> bytes, const std::vector<uint8_t>& prefix, size_t size,
             std::span<const uint8_t>& value) {
  if (bytes.size() != prefix.size() + size + 1) return false;
  if (!std::equal(prefix.begin(), prefix.end(), bytes.begin())) return false;
  if (bytes.back() != kMessageEnd) return false;
  value = bytes.subspan(prefix.size(), size);
  return true;
}

}  // namespace

std::vector<uint8_t> Write(bool value) {
  std::vector<uint8_t> out = BooleanPrefix();
  out.push_back(value ? 1 : 0);
  out.push_back(kMessageEnd);
  return out;
}

std::vector<uint8_t> Write(float value) {
  std::vector<uint8_t> out = SinglePrefix();
  auto bits = std::bit_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  out.push_back(kMessageEnd);
  return out;
}

bool Read(std::span<const uint8_t> bytes, bool& out) {
  std::span<const uint8_t> v;
  if (!Payload(bytes, BooleanPrefix(), 1, v) || v[0] > 1) return false;
  out = v[0] == 1;
  return true;
}

bool Read(std::span<const uint8_t> bytes, float& out) {
  std::span<const uint8_t> v;
  if (!Payload(bytes, SinglePrefix(), 4, v)) return false;
  uint32_t bits = uint32_t{v[0]} | (uint32_t{v[1]} << 8) | (uint32_t{v[2]} << 16) | (uint32_t{v[3]} << 24);
  out = std::bit_cast<float>(bits);
  return true;
}

std::string WriteBase64(bool value) { return Base64Encode(Write(value)); }
std::string WriteBase64(float value) { return Base64Encode(Write(value)); }

bool ReadBase64(std::string_view text, bool& out) {
  std::vector<uint8_t> bytes;
  return Base64Decode(text, bytes) && Read(bytes, out);
}

bool ReadBase64(std::string_view text, float& out) {
  std::vector<uint8_t> bytes;
  return Base64Decode(text, bytes) && Read(bytes, out);
}

}  // namespace engine::Nrbf
