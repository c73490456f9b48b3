/*
 * Turns folded Base64 text into bytes and serves an asset's content as one byte view, in which
 * decoded bytes win over plain text.
 */
#include "engine/content/text_asset.h"

#include "engine/base/base64.h"

namespace engine {

bool Base64Bytes::FromText(std::string_view text, Base64Bytes& out) {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') packed += c;
  out.problem.clear();
  if (!Base64Decode(packed, out.data)) {
    out.problem = "this is not Base64 text (A-Z, a-z, 0-9, + and /, padded with = to a multiple of four characters)";
  }
  return true;
}

std::span<const uint8_t> TextAsset::Bytes() const {
  if (!bytes.data.empty()) return bytes.data;
  // The view points into this asset's own storage, so it holds only while the asset lives and
  // neither field changes.
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view TextAsset::Text() const {
  std::span<const uint8_t> b = Bytes();
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

}  // namespace engine
