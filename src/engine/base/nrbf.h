#pragma once
// The binary object stream ([MS-NRBF]) of a boxed System.Boolean or System.Single, the form in which
// the sound settings are saved (as Base64 text). Only these two exact streams are written and read:
// the header, one system class record with the single primitive member "m_value", and the end
// record. Any other stream (another class or member, another type, a truncated or longer stream) is
// bad input and reads as false; this is not a general object reader.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Nrbf {

std::vector<uint8_t> Write(bool value);
std::vector<uint8_t> Write(float value);

/// True when `bytes` is exactly the stream of a boxed value of that type; `out` is set only then.
/// A boolean's value byte must be 0 or 1.
bool Read(std::span<const uint8_t> bytes, bool& out);
bool Read(std::span<const uint8_t> bytes, float& out);

/// The stream as Base64 text, and back (false on bad Base64 as on a bad stream).
std::string WriteBase64(bool value);
std::string WriteBase64(float value);
bool ReadBase64(std::string_view text, bool& out);
bool ReadBase64(std::string_view text, float& out);

}  // namespace engine::Nrbf
