#pragma once
// Lays the characters of a rich text into lines inside a rectangle: sizes and weights from the
// markup, words wrapped at spaces (a word longer than the line breaks between letters), lines
// aligned left, centred or right, the block aligned to the top, middle or bottom, margins kept
// clear. Optionally the font size shrinks or grows, within limits, until the text fits. Everything
// is in canvas units and needs no GL; the font library gives the metrics.

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAlignment {
  TopLeft = 0, Top = 1, TopRight = 2,
  Left = 3, Center = 4, Right = 5,
  BottomLeft = 6, Bottom = 7, BottomRight = 8,
};

struct TextLayoutSettings {
  float fontSize = 36;
  FontWeight weight = FontWeight::Bold;
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = true;
  /// Extra canvas units between lines.
  float lineSpacing = 0;
  /// Clear space inside the rectangle: left, top, right, bottom.
  Vector4 margins{0, 0, 0, 0};
  bool autoSize = false;
  float fontSizeMin = 18;
  float fontSizeMax = 72;
  /// Width over height of sprite N of the text's sheet (1 when unknown).
  std::function<float(int)> spriteAspect;
};

/// One character where the layout put it.
struct PlacedChar {
  int index = 0;  ///< in the parsed characters
  RichChar::Kind kind = RichChar::Kind::Glyph;
  uint32_t glyph = 0;
  FontWeight weight = FontWeight::Bold;
  float size = 0;
  Vector2 pen{0, 0};  ///< on the baseline, where the character starts
  float advance = 0;
  float ascender = 0;   ///< of its font at its size, for boxes around it
  float descender = 0;
  int line = 0;
  bool visible = true;  ///< false for spaces and breaks
};

struct TextLayoutResult {
  std::vector<PlacedChar> chars;
  int lineCount = 0;
  float fontSize = 0;  ///< the size used (after auto-size)
  /// The block of lines, in the rectangle's local space.
  UiRect bounds;
  /// Width of the longest line unwrapped, and height of the block at the rectangle's width, margins included.
  float preferredWidth = 0;
  float preferredHeight = 0;
  /// True when the lines fit the rectangle inside its margins.
  bool fits = true;
};

class TextLayout {
 public:
  static TextLayoutResult Lay(const std::vector<RichChar>& chars, const TextLayoutSettings& settings, const UiRect& rect);
  static FontWeight Bolder(FontWeight w) { return w >= FontWeight::Bold ? FontWeight::Black : FontWeight::Bold; }

 private:
  static TextLayoutResult LayAt(const std::vector<RichChar>& chars, const TextLayoutSettings& settings,
                                const UiRect& rect, float fontSize);
};

}  // namespace engine
