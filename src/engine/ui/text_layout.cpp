/*
 * Places parsed characters in a rectangle: measures each one, splits them into lines, and gives
 * every character a pen position on its line's baseline. Lay chooses the font size and calls
 * LayAt, once for a fixed size or repeatedly for auto-size, steered by the fits flag that LayAt
 * returns. Heights grow upwards, so lines are placed from the top of the block by subtracting. The
 * result holds one entry per input character in the same order, invisible ones included, so
 * indexes match the input list.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Measured {
  RichChar::Kind kind;
  uint32_t glyph = 0;
  FontWeight weight;
  float size = 0;
  float advance = 0;
  // Metrics are per unit of font size and are multiplied by the character's size where they are
  // used.
  FontLibrary::Metrics metrics;
  bool space = false;
};

struct Line {
  size_t begin = 0, end = 0;  // [begin, end) of the measured characters
  float width = 0;
  // Descent is zero or negative, measured from the baseline, so ascent minus descent is the full
  // extent of the letters.
  float ascent = 0, descent = 0, height = 0;
};

}  // namespace

TextLayoutResult TextLayout::Lay(const std::vector<RichChar>& chars, const TextLayoutSettings& settings,
                                 const UiRect& rect) {
  if (!settings.autoSize) return LayAt(chars, settings, rect, settings.fontSize);
  // Limits given in the wrong order collapse to the smaller one, and the size never goes below
  // 0.5.
  float lo = std::max(0.5f, std::min(settings.fontSizeMin, settings.fontSizeMax));
  float hi = std::max(lo, settings.fontSizeMax);
  // The largest size is tried first, so a text with room to spare costs a single layout.
  TextLayoutResult best = LayAt(chars, settings, rect, hi);
  if (best.fits) return best;
  best = LayAt(chars, settings, rect, lo);
  if (!best.fits) return best;  // too much text even at the smallest size: the smallest it is
  // Halves the range, keeping lo at a size that fits and best as its layout. From 18..72 the gap
  // of 54 drops below 0.05 after 11 rounds.
  for (int i = 0; i < 12 && hi - lo > 0.05f; ++i) {
    float mid = (lo + hi) * 0.5f;
    TextLayoutResult r = LayAt(chars, settings, rect, mid);
    if (r.fits) {
      lo = mid;
      best = std::move(r);
    } else {
      hi = mid;
    }
  }
  return best;
}

TextLayoutResult TextLayout::LayAt(const std::vector<RichChar>& chars, const TextLayoutSettings& s, const UiRect& rect,
                                   float fontSize) {
  FontLibrary& fonts = FontLibrary::Current();
  TextLayoutResult out;
  out.fontSize = fontSize;
  // Margins are left, top, right, bottom. A 200 by 100 rectangle at the origin with margins 10, 5,
  // 10, 15 leaves 180 by 80 starting at (10, 15).
  UiRect inner{rect.x + s.margins.x, rect.y + s.margins.w, rect.width - s.margins.x - s.margins.z,
               rect.height - s.margins.y - s.margins.w};

  std::vector<Measured> m(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    const RichChar& c = chars[i];
    Measured& x = m[i];
    x.kind = c.kind;
    // An absolute size from the markup is not touched by auto-size; a relative one scales with the
    // size being tried.
    x.size = c.absoluteSize > 0 ? c.absoluteSize : fontSize * c.sizeFactor;
    x.weight = c.bold ? Bolder(s.weight) : s.weight;
    x.metrics = fonts.VerticalMetrics(x.weight);
    if (c.kind == RichChar::Kind::Glyph) {
      x.glyph = fonts.GlyphIndex(x.weight, c.code);
      x.advance = fonts.Advance(x.weight, x.glyph) * x.size;
      x.space = c.code == ' ' || c.code == '\t' || c.code == 0xA0 || c.code == 0x3000;
    } else if (c.kind == RichChar::Kind::Sprite) {
      float aspect = s.spriteAspect ? s.spriteAspect(c.sprite) : 1.0f;
      // As tall as the font from descender to ascender, with the width following from the aspect;
      // a negative aspect is taken as 0.
      x.advance = std::max(0.0f, aspect) * x.size * (x.metrics.ascender - x.metrics.descender);
    }
  }

  // Lines: break at explicit breaks; wrap at the last space that fits, else between letters.
  std::vector<Line> lines;
  const float limit = inner.width;
  auto widthOf = [&](size_t b, size_t e) {
    float w = 0;
    size_t last = e;
    while (last > b && m[last - 1].space) --last;  // trailing spaces take no room
    for (size_t k = b; k < last; ++k) w += m[k].advance;
    return w;
  };
  size_t begin = 0;
  // The widest line if only explicit breaks counted, which becomes the preferred width whatever
  // the rectangle's own width.
  float unwrappedWidest = 0;
  {
    float run = 0;
    for (size_t i = 0; i < m.size(); ++i) {
      if (m[i].kind == RichChar::Kind::LineBreak) {
        unwrappedWidest = std::max(unwrappedWidest, run);
        run = 0;
      } else {
        run += m[i].advance;
      }
    }
    unwrappedWidest = std::max(unwrappedWidest, run);
  }
  float width = 0;
  size_t lastBreak = SIZE_MAX;  // index just after a space where the line may end
  for (size_t i = 0; i < m.size(); ++i) {
    if (m[i].kind == RichChar::Kind::LineBreak) {
      // The break stays at the end of its line, so every character belongs to exactly one line.
      lines.push_back({begin, i + 1});
      begin = i + 1;
      width = 0;
      lastBreak = SIZE_MAX;
      continue;
    }
    // Spaces never cause a wrap and may hang over the edge. Requiring i > begin leaves at least
    // one character on each line, even when the rectangle is narrower than a letter.
    if (s.wrap && !m[i].space && width + m[i].advance > limit + 1e-3f && i > begin) {
      size_t cut = lastBreak != SIZE_MAX && lastBreak > begin ? lastBreak : i;
      lines.push_back({begin, cut});
      begin = cut;
      width = 0;
      // Characters after the cut move to the new line and are counted again. With a limit of 100
      // and advances of 10, "hello world" overflows at the "d": the cut falls after the space, and
      // "worl" starts the new line with a width of 40.
      for (size_t k = begin; k < i; ++k) width += m[k].advance;
      lastBreak = SIZE_MAX;
    }
    width += m[i].advance;
    if (m[i].space) lastBreak = i + 1;
  }
  // An empty text still gets one line, and a text ending in a break gets an empty last one.
  // Testing lines.empty() first keeps m.back() from being reached with no characters.
  if (begin < m.size() || lines.empty() || m.back().kind == RichChar::Kind::LineBreak) lines.push_back({begin, m.size()});

  FontLibrary::Metrics base = fonts.VerticalMetrics(s.weight);
  float blockHeight = 0;
  float widest = 0;
  for (Line& l : lines) {
    l.width = widthOf(l.begin, l.end);
    bool any = false;
    for (size_t k = l.begin; k < l.end; ++k) {
      if (m[k].kind == RichChar::Kind::LineBreak) continue;
      any = true;
      l.ascent = std::max(l.ascent, m[k].size * m[k].metrics.ascender);
      l.descent = std::min(l.descent, m[k].size * m[k].metrics.descender);
      l.height = std::max(l.height, m[k].size * m[k].metrics.lineHeight);
    }
    if (!any) {
      // A line without characters takes its height from the base font, so blank lines keep their
      // room.
      l.ascent = fontSize * base.ascender;
      l.descent = fontSize * base.descender;
      l.height = fontSize * base.lineHeight;
    }
    blockHeight += l.height;
    widest = std::max(widest, l.width);
  }
  blockHeight += s.lineSpacing * static_cast<float>(lines.size() > 0 ? lines.size() - 1 : 0);

  int row = static_cast<int>(s.alignment) / 3;  // 0 top, 1 middle, 2 bottom
  int col = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
  // The top edge of the block. In an area 100 tall starting at 0, a block of 40 has its top at
  // 100, 70 or 40.
  float top = row == 0 ? inner.y + inner.height
              : row == 1 ? inner.y + inner.height * 0.5f + blockHeight * 0.5f
                         : inner.y + blockHeight;
  float y = top;
  out.chars.reserve(m.size());
  float left = inner.x + inner.width, right = inner.x;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    // Spare line height is split evenly above and below: with height 44, ascent 30 and descent
    // -10, 4 are spare, so the baseline lies 2 + 30 below the line's top.
    float baseline = y - (l.height - (l.ascent - l.descent)) * 0.5f - l.ascent;
    float x = col == 0 ? inner.x : col == 1 ? inner.x + (inner.width - l.width) * 0.5f : inner.x + inner.width - l.width;
    left = std::min(left, x);
    right = std::max(right, x + l.width);
    for (size_t k = l.begin; k < l.end; ++k) {
      PlacedChar p;
      p.index = static_cast<int>(k);
      p.kind = m[k].kind;
      p.glyph = m[k].glyph;
      p.weight = m[k].weight;
      p.size = m[k].size;
      p.pen = {x, baseline};
      p.advance = m[k].advance;
      p.ascender = m[k].size * m[k].metrics.ascender;
      p.descender = m[k].size * m[k].metrics.descender;
      p.line = static_cast<int>(li);
      // Spaces and breaks keep their entry and position but are not drawn.
      p.visible = m[k].kind == RichChar::Kind::Sprite || (m[k].kind == RichChar::Kind::Glyph && !m[k].space);
      out.chars.push_back(p);
      x += m[k].advance;
    }
    y -= l.height + s.lineSpacing;
  }
  out.lineCount = static_cast<int>(lines.size());
  if (right < left) left = right = inner.x;
  out.bounds = {left, top - blockHeight, right - left, blockHeight};
  out.preferredWidth = unwrappedWidest + s.margins.x + s.margins.z;
  out.preferredHeight = blockHeight + s.margins.y + s.margins.w;
  // The small tolerance keeps rounding errors from rejecting a text that fills its rectangle
  // exactly.
  out.fits = blockHeight <= inner.height + 1e-3f && widest <= inner.width + 1e-3f;
  return out;
}

}  // namespace engine
