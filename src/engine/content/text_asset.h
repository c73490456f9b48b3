#pragma once
// A text asset: raw bytes that content carries for code to read as it likes, such as the name
// lists of the leaderboard in the framework's binary JSON form. Content is all text, so bytes are
// written as Base64 (`bytes`); a plain text can be written as it is (`text`). Text that is not Base64
// is an error naming file, line and field.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"
#include "engine/content/data_asset.h"

namespace engine {

/// Bytes written in content as Base64 text. White space between the characters is ignored, so a
/// long text may be folded over several lines.
struct Base64Bytes {
  static void Describe(Fields<Base64Bytes>& f) {}
  /// Always takes the text; what is wrong with it is kept for ContentProblem, so that the error
  /// says why rather than repeating the whole text.
  static bool FromText(std::string_view text, Base64Bytes& out);
  std::string ContentProblem() const { return problem; }

  std::vector<uint8_t> data;
  std::string problem;
};

class TextAsset : public DataAsset {
 public:
  static void Describe(Fields<TextAsset>& f) { f.Edit("bytes", &TextAsset::bytes).Edit("text", &TextAsset::text); }

  /// The decoded `bytes` when there are any, else the UTF-8 bytes of `text`.
  std::span<const uint8_t> Bytes() const;
  /// The same bytes read as text.
  std::string_view Text() const;

  Base64Bytes bytes;
  std::string text;
};

}  // namespace engine
