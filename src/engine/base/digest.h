#pragma once
// Message digests and their text forms: SHA-1 and SHA-256 over bytes, hexadecimal in lower case or
// as upper-case byte pairs joined by "-", and the ASCII view of a text that the check values hash
// (every character outside ASCII becomes "?"). MD5, which the check values use, is in md5.h.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using Sha1Digest = std::array<uint8_t, 20>;
using Sha256Digest = std::array<uint8_t, 32>;

Sha1Digest Sha1(std::string_view bytes);
Sha256Digest Sha256(std::string_view bytes);

/// "9e107d9d...": two lower-case hex digits per byte, no separators.
std::string HexLower(std::span<const uint8_t> bytes);
/// "9E-10-7D-...": upper-case hex byte pairs joined by "-" (3 × n - 1 characters).
std::string HexPairs(std::span<const uint8_t> bytes);

/// SHA-1 and SHA-256 of the text's bytes as lower-case hex.
std::string Sha1Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// The text's ASCII bytes: a UTF-8 text keeps its ASCII characters and every other character
/// becomes "?", counted in UTF-16 units (so a character beyond U+FFFF gives "??"). A byte that is
/// not valid UTF-8 becomes one "?".
std::string AsciiBytes(std::string_view utf8);

}  // namespace engine
