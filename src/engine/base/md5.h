#pragma once
// MD5, which the saved check values are made with: a check value is the digest of a value's text
// (with a fixed key appended by the caller) written as 16 upper-case hex byte pairs joined by "-",
// 47 characters. The text is hashed as ASCII: every character outside ASCII counts as "?".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest Md5(std::string_view bytes);

/// "9E-10-7D-9D-...": MD5 of the text's ASCII bytes (see AsciiBytes in digest.h) as hex pairs.
std::string Md5CheckText(std::string_view text);

}  // namespace engine
