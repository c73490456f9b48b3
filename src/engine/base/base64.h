#pragma once
// Base64 with the standard alphabet and "=" padding, as saved audio values are stored. Decoding is
// strict, since the text comes from a store that a person can edit: any character outside the
// alphabet, a length that is not a multiple of four, misplaced padding or stray bits in the last
// group make it fail with false, never an exception.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

/// Replaces `out` with the decoded bytes; on false `out` is left empty. Empty text decodes to no bytes.
bool Base64Decode(std::string_view text, std::vector<uint8_t>& out);

}  // namespace engine
