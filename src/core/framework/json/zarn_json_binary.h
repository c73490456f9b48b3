#pragma once
// The binary tagged form of a JSON tree, little-endian: a tag byte per node, 32-bit counts, texts
// as a length in 7-bit groups (low group first, high bit set while more follow) and that many UTF-8
// bytes. The reader trusts nothing it is given: every count and length is checked against the bytes
// that are left, so a truncated or hostile asset fails with an error instead of reading past its end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarnhold::Json {

enum class ZarnJSONBinaryTag : uint8_t {
  Array = 1,
  Object = 2,
  Value = 3,
  IntValue = 4,
  DoubleValue = 5,
  BoolValue = 6,
  FloatValue = 7,
};

/// Appends the primitives of the binary form to a byte buffer.
class ZarnJSONBinaryWriter {
 public:
  void WriteTag(ZarnJSONBinaryTag aTag) { WriteByte(static_cast<uint8_t>(aTag)); }
  void WriteByte(uint8_t aValue) { _bytes.push_back(aValue); }
  void WriteInt32(int32_t aValue);
  void WriteFloat(float aValue);
  void WriteDouble(double aValue);
  void WriteBool(bool aValue) { WriteByte(aValue ? 1 : 0); }
  void WriteString(std::string_view aText);

  const std::vector<uint8_t>& Bytes() const { return _bytes; }
  std::vector<uint8_t> TakeBytes() { return std::move(_bytes); }

 private:
  std::vector<uint8_t> _bytes;
};

/// Reads the primitives of the binary form from bytes that it does not own; every read past the
/// end, and every count or length that the rest cannot hold, throws ZarnJSONException.
class ZarnJSONBinaryReader {
 public:
  explicit ZarnJSONBinaryReader(std::span<const uint8_t> aBytes) : _bytes(aBytes) {}

  uint8_t ReadByte();
  int32_t ReadInt32();
  float ReadFloat();
  double ReadDouble();
  /// Any byte but 0 reads as true.
  bool ReadBool() { return ReadByte() != 0; }
  /// Bytes that are not valid UTF-8 read as U+FFFD, one for each bad byte.
  std::string ReadString();
  /// A count of items that take at least `aMinItemBytes` each: negative, or more than the bytes
  /// left can hold, fails.
  int32_t ReadCount(size_t aMinItemBytes);

  size_t Position() const { return _position; }
  size_t Remaining() const { return _bytes.size() - _position; }

  /// Nesting of the node being read; entering deeper than ZarnJSONItem::kMaxDepth fails.
  void Enter();
  void Leave() { --_depth; }

 private:
  std::span<const uint8_t> Take(size_t aCount);

  std::span<const uint8_t> _bytes;
  size_t _position = 0;
  int _depth = 0;
};

}  // namespace Zarnhold::Json
