// The markup of UI texts: colours, sizes and bold apply to what they enclose, breaks break, inline
// sprites take their place in the line, and whatever is not a known tag (or is a malformed one)
// stays as written.

#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

namespace {

using engine::RichChar;
using engine::RichText;

std::string Codes(const std::vector<RichChar>& chars) {
  std::string s;
  for (const RichChar& c : chars) {
    if (c.kind == RichChar::Kind::LineBreak) s += '|';
    else if (c.kind == RichChar::Kind::Sprite) s += "[" + std::to_string(c.sprite) + "]";
    else s += static_cast<char>(c.code < 128 ? c.code : '?');
  }
  return s;
}

TEST(RichText, TagsAreReadAndTheRestStaysAsWritten) {
  struct Case {
    const char* markup;
    const char* shown;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"<color=red>Hot</color> cold", "Hot cold"},
      {"<b>Big</b> win<br>next", "Big win|next"},
      {"a\nb", "a|b"},
      {"<sprite=0>+95", "[0]+95"},
      {"<sprite=1> +3", "[1] +3"},
      {"<size=50%>small</size>", "small"},
      {"<i>unknown</i>", "<i>unknown</i>"},
      {"<color=nope>x</color>", "<color=nope>x"},   // a colour that is none stays; the closing tag is read
      {"<sprite=-1>", "<sprite=-1>"},
      {"<sprite=two>", "<sprite=two>"},
      {"a < b > c", "a < b > c"},
      {"x<", "x<"},
      {"<<b>b</b>", "<b"},
      {"</b>stray close", "stray close"},
      {"<size=0>zero</size>", "<size=0>zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(Codes(RichText::Parse(c.markup)), c.shown);
  }
  // Without rich text every character is literal.
  EXPECT_EQ(Codes(RichText::Parse("<b>x</b>", false)), "<b>x</b>");
}

TEST(RichText, StylesNestAndUnwind) {
  auto chars = RichText::Parse("<color=#00FF00>g<size=80>G<b>B</b></size></color>n<size=150%>p</size>");
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_TRUE(chars[0].hasColor);
  EXPECT_EQ(chars[0].color, engine::Color(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(chars[1].absoluteSize, 80);
  EXPECT_TRUE(chars[2].bold);
  EXPECT_TRUE(chars[2].hasColor);
  EXPECT_FLOAT_EQ(chars[2].absoluteSize, 80);
  EXPECT_FALSE(chars[3].hasColor);
  EXPECT_FALSE(chars[3].bold);
  EXPECT_FLOAT_EQ(chars[3].absoluteSize, 0);
  EXPECT_FLOAT_EQ(chars[4].sizeFactor, 1.5f);
  auto alpha = RichText::Parse("<color=#FF000080>a");
  EXPECT_NEAR(alpha[0].color.a, 128 / 255.0f, 1e-3f);
  auto quoted = RichText::Parse("<color=\"yellow\">a");
  EXPECT_EQ(quoted[0].color, engine::Color(1, 1, 0, 1));
}

TEST(RichText, Utf8IsDecodedAndBrokenBytesShowAsReplacements) {
  auto chars = RichText::Parse("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80\xFF");
  ASSERT_EQ(chars.size(), 7u);
  EXPECT_EQ(chars[0].code, U'\u00E9');
  EXPECT_EQ(chars[4].code, U'\u20AC');
  EXPECT_EQ(chars[5].code, U'\U0001F600');
  EXPECT_EQ(chars[6].code, U'\uFFFD');
  EXPECT_EQ(RichText::PlainText("<b>\xC3\xA9</b><br>x"), "\xC3\xA9\nx");
  auto cut = RichText::Parse("a\xE2\x82");  // a character cut short at the end
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_EQ(cut[1].code, U'\uFFFD');
}

}  // namespace
