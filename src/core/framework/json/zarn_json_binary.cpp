/*
 * Packs integers, floats, doubles and texts into little-endian bytes and unpacks them again. The
 * writer appends to one growing buffer, while the reader moves a position through a borrowed span
 * whose bytes must outlive it. Each read goes through Take, which checks the bytes left before it
 * moves the position. Failures leave through Fail as a ZarnJSONException. Enter and Leave only
 * keep the nesting depth; the code that walks the nodes has to pair them.
 */
#include "core/framework/json/zarn_json_binary.h"

#include <bit>
#include <string>

#include "core/framework/json/zarn_json_item.h"

namespace Zarnhold::Json {

namespace {

[[noreturn]] void Fail(const std::string& aWhat) { throw ZarnJSONException("ZarnJSON Deserialize: " + aWhat); }

/// Length of the UTF-8 sequence that starts at `at`, or 0 when it is not a valid one (overlong
/// forms, surrogates and code points beyond U+10FFFF included).
size_t Utf8SequenceLength(std::span<const uint8_t> s, size_t at) {
  uint8_t b = s[at];
  if (b < 0x80) return 1;
  size_t len;
  uint32_t cp;
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1Fu;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0Fu;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07u;
  } else {
    return 0;
  }
  // Tested before the loop so that s[at + k] stays inside the span; a sequence cut off by the end
  // of the text counts as invalid.
  if (at + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    uint8_t c = s[at + k];
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3Fu);
  }
  // Indexed by length: the smallest code point that needs that many bytes. C0 80 decodes to 0 with
  // length 2, which is below 0x80, so it is refused as overlong.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

void ZarnJSONBinaryWriter::WriteInt32(int32_t aValue) {
  // Shifting an unsigned copy moves plain bits for negative values too: -2 is FFFFFFFE and goes
  // out as FE FF FF FF.
  auto u = static_cast<uint32_t>(aValue);
  for (int i = 0; i < 4; ++i) WriteByte(static_cast<uint8_t>(u >> (8 * i)));
}

void ZarnJSONBinaryWriter::WriteFloat(float aValue) { WriteInt32(std::bit_cast<int32_t>(aValue)); }

void ZarnJSONBinaryWriter::WriteDouble(double aValue) {
  auto u = std::bit_cast<uint64_t>(aValue);
  for (int i = 0; i < 8; ++i) WriteByte(static_cast<uint8_t>(u >> (8 * i)));
}

void ZarnJSONBinaryWriter::WriteString(std::string_view aText) {
  auto length = static_cast<uint32_t>(aText.size());
  // 300 is 0x12C: the low seven bits go out first as AC, then 300 >> 7 = 2 goes out as 02. An
  // empty text is the single byte 0.
  while (length >= 0x80) {
    WriteByte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  WriteByte(static_cast<uint8_t>(length));
  _bytes.insert(_bytes.end(), aText.begin(), aText.end());
}

std::span<const uint8_t> ZarnJSONBinaryReader::Take(size_t aCount) {
  // Comparing with what is left, rather than adding to the position, cannot overflow for a huge
  // count.
  if (aCount > Remaining()) {
    Fail("the data ends at byte " + std::to_string(_bytes.size()) + ", " + std::to_string(aCount) +
         " more bytes were expected at byte " + std::to_string(_position));
  }
  auto part = _bytes.subspan(_position, aCount);
  _position += aCount;
  return part;
}

uint8_t ZarnJSONBinaryReader::ReadByte() { return Take(1)[0]; }

int32_t ZarnJSONBinaryReader::ReadInt32() {
  auto b = Take(4);
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[static_cast<size_t>(i)]) << (8 * i);
  return static_cast<int32_t>(u);
}

float ZarnJSONBinaryReader::ReadFloat() { return std::bit_cast<float>(ReadInt32()); }

double ZarnJSONBinaryReader::ReadDouble() {
  auto b = Take(8);
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(b[static_cast<size_t>(i)]) << (8 * i);
  return std::bit_cast<double>(u);
}

std::string ZarnJSONBinaryReader::ReadString() {
  size_t start = _position;
  uint32_t length = 0;
  // At most five groups; the fifth holds the top four bits and ends the length.
  for (int shift = 0;; shift += 7) {
    uint8_t b = ReadByte();
    // The mask covers the continuation bit as well, so a fifth byte that asks for a sixth fails
    // here and the shift never reaches 35.
    if (shift == 28 && (b & 0xF0) != 0) Fail("the text length at byte " + std::to_string(start) + " does not fit in 32 bits");
    length |= static_cast<uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
  }
  if (length > Remaining()) {
    Fail("the text at byte " + std::to_string(start) + " is " + std::to_string(length) + " bytes long, but only " +
         std::to_string(Remaining()) + " are left");
  }
  auto bytes = Take(length);
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    size_t len = Utf8SequenceLength(bytes, i);
    if (len == 0) {
      text += "\xEF\xBF\xBD";
      // Stepping one byte, not the length the lead byte claimed, keeps a good character behind a
      // broken one: E2 41 becomes U+FFFD and then "A".
      ++i;
      continue;
    }
    text.append(reinterpret_cast<const char*>(bytes.data() + i), len);
    i += len;
  }
  return text;
}

int32_t ZarnJSONBinaryReader::ReadCount(size_t aMinItemBytes) {
  size_t at = _position;
  int32_t count = ReadInt32();
  if (count < 0) Fail("the count " + std::to_string(count) + " at byte " + std::to_string(at) + " is negative");
  // Dividing avoids an overflowing product; `aMinItemBytes` must not be 0. With 10 bytes left and
  // 3 per item, a count of 3 passes and 4 fails before the caller loops.
  if (static_cast<size_t>(count) > Remaining() / aMinItemBytes) {
    Fail("the count " + std::to_string(count) + " at byte " + std::to_string(at) + " is more than the " +
         std::to_string(Remaining()) + " bytes left can hold");
  }
  return count;
}

void ZarnJSONBinaryReader::Enter() {
  // A depth of 256 is accepted; the 257th Enter without a Leave throws.
  if (++_depth > ZarnJSONItem::kMaxDepth) {
    Fail("the nodes are nested deeper than " + std::to_string(ZarnJSONItem::kMaxDepth) + " levels at byte " +
         std::to_string(_position));
  }
}

}  // namespace Zarnhold::Json
