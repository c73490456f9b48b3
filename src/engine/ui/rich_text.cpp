/*
 * Turns marked-up UTF-8 text into a flat list of styled characters in one pass. Parse walks the
 * string and hands what lies between '<' and '>' to ApplyTag, which changes the running Style or
 * appends a character of its own. Other text is decoded one code point at a time and stamped by
 * Styled with the style in force there. PlainText runs the same parse and encodes the result back
 * to UTF-8, so both agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

namespace engine {

namespace {

// One code point of UTF-8 at `i`; malformed bytes read as U+FFFD, one byte each.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  // The top bits of the lead byte tell how many bytes follow: 0xE2 >> 4 is 14, so two. A stray
  // continuation byte such as 0x80 fits no pattern and gets -1.
  int extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask drops the length bits: 0x1F, 0x0F or 0x07 for one, two or three extra bytes. E2 82 AC
  // gives 0x2, then 0x82, then 0x20AC.
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((n >> 6) != 2) {
      // Only the lead byte is used up, so the byte that broke the sequence is read afresh and can
      // still open a tag.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (n & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return c;
}

bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character it can't use, so the pointer test is what rejects
  // "12px".
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string_view Unquote(std::string_view v) {
  // The length test keeps a lone quote from counting as both ends of a pair.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Stacks let a closing tag bring back the enclosing value. Bold needs only a depth: in
// <b><b>x</b>y</b> the y is still bold. Each kind is tracked apart, so different tags may overlap
// without nesting.
struct Style {
  std::vector<Color> colors;
  std::vector<std::pair<float, float>> sizes;  // factor, absolute
  int bold = 0;
};

// Applies one tag's text (between < and >) to the style; false when it is not a known tag.
bool ApplyTag(std::string_view tag, Style& st, std::vector<RichChar>& out, const RichChar& base) {
  auto eq = tag.find('=');
  std::string_view name = tag.substr(0, eq);
  std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(tag.substr(eq + 1));
  bool hasValue = eq != std::string_view::npos;
  if (name == "br" && !hasValue) {
    RichChar c = base;
    c.kind = RichChar::Kind::LineBreak;
    c.code = '\n';
    out.push_back(c);
    return true;
  }
  if (name == "b" && !hasValue) {
    ++st.bold;
    return true;
  }
  if (name == "/b" && !hasValue) {
    if (st.bold > 0) --st.bold;
    return true;
  }
  if (name == "color" && hasValue) {
    Color c;
    // A refusal must come before the style or the output is touched, because Parse then reads the
    // same tag as literal text.
    if (!RichText::ParseColor(value, c)) return false;
    st.colors.push_back(c);
    return true;
  }
  if (name == "/color" && !hasValue) {
    // A closing tag with nothing open changes nothing but still counts as a tag, so it doesn't
    // show in the text.
    if (!st.colors.empty()) st.colors.pop_back();
    return true;
  }
  if (name == "size" && hasValue) {
    float v = 0;
    if (!value.empty() && value.back() == '%') {
      if (!ParseFloat(value.substr(0, value.size() - 1), v) || v < 0) return false;
      // An absolute size of 0 leaves the factor in charge: "50%" is stored as {0.5, 0}, while "24"
      // becomes {1, 24}.
      st.sizes.push_back({v / 100.0f, 0});
    } else {
      if (!ParseFloat(value, v) || v <= 0) return false;
      st.sizes.push_back({1, v});
    }
    return true;
  }
  if (name == "/size" && !hasValue) {
    if (!st.sizes.empty()) st.sizes.pop_back();
    return true;
  }
  if (name == "sprite" && hasValue) {
    int index = 0;
    if (!ParseInt(value, index) || index < 0) return false;
    RichChar c = base;
    c.kind = RichChar::Kind::Sprite;
    c.code = 0xFFFC;
    c.sprite = index;
    out.push_back(c);
    return true;
  }
  return false;
}

RichChar Styled(const Style& st) {
  RichChar c;
  if (!st.colors.empty()) {
    c.color = st.colors.back();
    c.hasColor = true;
  }
  // Only the innermost size counts; factors don't multiply. Two nested <size=50%> give 0.5, not
  // 0.25.
  if (!st.sizes.empty()) {
    c.sizeFactor = st.sizes.back().first;
    c.absoluteSize = st.sizes.back().second;
  }
  c.bold = st.bold > 0;
  return c;
}

}  // namespace

bool RichText::ParseColor(std::string_view text, Color& out) {
  static const std::pair<const char*, Color> kNames[] = {
      {"black", {0, 0, 0, 1}},          {"blue", {0, 0, 1, 1}},    {"green", {0, 0.5f, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}},      {"purple", {0.63f, 0.13f, 0.94f, 1}},
      {"red", {1, 0, 0, 1}},            {"white", {1, 1, 1, 1}},   {"yellow", {1, 1, 0, 1}}};
  for (auto& [n, c] : kNames) {
    if (text == n) {
      out = c;
      return true;
    }
  }
  if (text.empty() || text.front() != '#') return false;
  return ColorFromHex(text, out);
}

std::vector<RichChar> RichText::Parse(std::string_view text, bool rich) {
  std::vector<RichChar> out;
  // Each character takes at least one byte of input, so this is enough room for the whole result.
  out.reserve(text.size());
  Style st;
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      auto close = text.find('>', i + 1);
      auto nextOpen = text.find('<', i + 1);
      // A second '<' before the '>' makes the first one literal: in "a < b <b>c" the <b> is still
      // found.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (ApplyTag(tag, st, out, Styled(st))) {
          i = close + 1;
          continue;
        }
      }
    }
    // For a refused tag this consumes just the '<'; the loop then reads the rest as ordinary
    // characters.
    char32_t code = NextCodePoint(text, i);
    RichChar c = Styled(st);
    if (code == '\n') {
      c.kind = RichChar::Kind::LineBreak;
    } else if (code == '\r') {
      // Dropping '\r' makes "\r\n" a single break. NextCodePoint has already moved i, so the loop
      // still advances.
      continue;
    }
    c.code = code;
    out.push_back(c);
  }
  return out;
}

std::string RichText::PlainText(std::string_view text) {
  std::string out;
  for (const RichChar& c : Parse(text)) {
    char32_t code = c.kind == RichChar::Kind::LineBreak ? U'\n' : c.code;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

}  // namespace engine
