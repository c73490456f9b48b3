#pragma once
// The markup of UI texts: a text is read into characters, each with the style it is drawn in.
// Tags: <color=#RRGGBB> or <color=#RRGGBBAA> or a colour name (black, blue, green, orange, purple,
// red, white, yellow) up to </color>; <size=N> (canvas units) or <size=N%> up to </size>; <b> up to
// </b>; <br> and a newline break the line; <sprite=N> puts sprite N of the text's sheet in the line.
// A tag that is not one of these, or is malformed, stays in the text as it was written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct RichChar {
  enum class Kind { Glyph, Sprite, LineBreak };
  Kind kind = Kind::Glyph;
  char32_t code = 0;
  int sprite = -1;
  /// The colour of the tags around it; `hasColor` false: the text's own colour.
  Color color = Color::White();
  bool hasColor = false;
  /// The size as a factor of the text's font size, or an absolute size in canvas units when > 0.
  float sizeFactor = 1;
  float absoluteSize = 0;
  bool bold = false;
};

class RichText {
 public:
  /// Reads `text` (UTF-8); without `rich` every character is literal but newlines still break.
  static std::vector<RichChar> Parse(std::string_view text, bool rich = true);
  /// The characters without the markup, as the reader sees them (sprites as U+FFFC, breaks as '\n').
  static std::string PlainText(std::string_view text);
  /// A colour name of the markup or "#RRGGBB[AA]"; false when it is neither.
  static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace engine
