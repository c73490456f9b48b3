/*
 * Hashes bytes through a library's init, update and final calls, writes digests as hexadecimal and
 * reduces UTF-8 text to ASCII. Sha1Hex and Sha256Hex chain a digest with HexLower. AsciiBytes
 * stands apart: it decodes each character to learn whether it is well formed and how many question
 * marks replace it.
 */
#include "engine/base/digest.h"

#include <sha1.h>
#include <sha2.h>

namespace engine {

namespace {
const uint8_t* Bytes(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }
}  // namespace

Sha1Digest Sha1(std::string_view bytes) {
  SHA1_CTX ctx;
  SHA1Init(&ctx);
  SHA1Update(&ctx, Bytes(bytes), bytes.size());
  Sha1Digest out;
  SHA1Final(out.data(), &ctx);
  return out;
}

Sha256Digest Sha256(std::string_view bytes) {
  SHA2_CTX ctx;
  SHA256Init(&ctx);
  SHA256Update(&ctx, Bytes(bytes), bytes.size());
  Sha256Digest out;
  SHA256Final(out.data(), &ctx);
  return out;
}

std::string HexLower(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    s.push_back(kDigits[b >> 4]);
    s.push_back(kDigits[b & 15]);
  }
  return s;
}

std::string HexPairs(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s;
  // Without the empty case, 0 * 3 - 1 would wrap round to the largest size_t.
  s.reserve(bytes.empty() ? 0 : bytes.size() * 3 - 1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) s.push_back('-');
    s.push_back(kDigits[bytes[i] >> 4]);
    s.push_back(kDigits[bytes[i] & 15]);
  }
  return s;
}

std::string Sha1Hex(std::string_view bytes) { return HexLower(Sha1(bytes)); }
std::string Sha256Hex(std::string_view bytes) { return HexLower(Sha256(bytes)); }

std::string AsciiBytes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<uint8_t>(utf8[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // Length and smallest code point of a well-formed sequence that starts with this byte.
    size_t len = 0;
    uint32_t cp = 0, min = 0;
    if ((b & 0xE0) == 0xC0) len = 2, cp = b & 0x1F, min = 0x80;
    else if ((b & 0xF0) == 0xE0) len = 3, cp = b & 0x0F, min = 0x800;
    else if ((b & 0xF8) == 0xF0) len = 4, cp = b & 0x07, min = 0x10000;
    // The whole sequence must fit before the loop reads its following bytes.
    bool ok = len != 0 && i + len <= utf8.size();
    for (size_t k = 1; ok && k < len; ++k) {
      auto c = static_cast<uint8_t>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, values past Unicode's end and surrogates. C1 81 decodes to 0x41,
    // below the two-byte minimum of 0x80, so it does not pass as "A".
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back('?');
      // Skips just the one byte, so a broken sequence does not swallow what follows: C3 41 gives
      // "?A".
      ++i;
      continue;
    }
    out.append(cp >= 0x10000 ? "??" : "?");
    i += len;
  }
  return out;
}

}  // namespace engine
