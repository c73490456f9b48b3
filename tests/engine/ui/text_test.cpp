// Texts laid out in their rectangles in League Spartan: lines wrap at spaces and break long words,
// alignment and margins place the block, sizes from the markup change line heights, inline sprites
// take room, auto-size finds the largest size that fits, and the layout follows the rectangle.

#include "engine/ui/text.h"

#include "engine/base/log.h"
#include "engine/ui/font_library.h"
#include "ui_fixture.h"

namespace {

using engine::Text;
using engine::TextAlignment;
using engine::Vector2;

class TextTest : public vantor::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (!engine::FontLibrary::Current().Has(engine::FontWeight::Bold)) GTEST_SKIP() << "League Spartan is not installed";
  }
  Text& Label(const std::string& s, Vector2 size, TextAlignment a = TextAlignment::TopLeft) {
    engine::RectTransform& r = Box("Label", {414, 896}, size);
    auto t = r.Owner().AddComponent<Text>();
    t->text = s;
    t->fontSize = 40;
    t->alignment = a;
    return *t;
  }
};

TEST_F(TextTest, WordsWrapAtSpacesAndLongWordsBreak) {
  Text& t = Label("one two three four five six", {300, 600});
  const auto& l = t.Layout();
  EXPECT_GT(l.lineCount, 1);
  // No line is wider than the rectangle, and each line starts with a word.
  for (const auto& c : l.chars) EXPECT_LE(c.pen.x + (c.visible ? c.advance : 0), 150 + 1e-3f);
  for (const auto& c : l.chars)
    if (c.pen.x == -150 && c.line > 0) EXPECT_TRUE(c.visible);
  Text& word = Label("Incomprehensibilities", {150, 600});
  EXPECT_GT(word.LineCount(), 1);
  EXPECT_TRUE(word.Layout().fits);
  word.wordWrap = false;
  EXPECT_EQ(word.LineCount(), 1);
  EXPECT_FALSE(word.Layout().fits);
  EXPECT_GT(word.PreferredWidth(), 150);
}

TEST_F(TextTest, AlignmentAndMarginsPlaceTheBlock) {
  struct Case {
    TextAlignment alignment;
    int col, row;  // 0 left/top, 1 middle, 2 right/bottom
  };
  const Case cases[] = {{TextAlignment::TopLeft, 0, 0},     {TextAlignment::Center, 1, 1},
                        {TextAlignment::BottomRight, 2, 2}, {TextAlignment::Top, 1, 0},
                        {TextAlignment::Left, 0, 1},        {TextAlignment::Bottom, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    Text& t = Label("Hi", {400, 300}, c.alignment);
    t.margins = {20, 30, 40, 50};  // left, top, right, bottom
    engine::UiRect b = t.Layout().bounds;
    // The inner box runs from x -180 to 160 and from y -100 to 120.
    float expectX = c.col == 0 ? -180 : c.col == 1 ? (-180 + 160) * 0.5f - b.width * 0.5f : 160 - b.width;
    float expectTop = c.row == 0 ? 120 : c.row == 1 ? (120 - 100) * 0.5f + b.height * 0.5f : -100 + b.height;
    EXPECT_NEAR(b.x, expectX, 1e-2f);
    EXPECT_NEAR(b.y + b.height, expectTop, 1e-2f);
    engine::Destroy(&t.Owner());
    world.Step();
  }
}

TEST_F(TextTest, MarkupSizesSpritesAndBreaksShapeTheLines) {
  Text& t = Label("A<br>B", {800, 800});
  ASSERT_EQ(t.LineCount(), 2);
  float oneLine = Label("A", {800, 800}).PreferredHeight();
  EXPECT_NEAR(t.PreferredHeight(), oneLine * 2, 1e-2f);
  Text& big = Label("<size=80>A</size>", {800, 800});
  EXPECT_NEAR(big.PreferredHeight(), oneLine * 2, 1e-2f);
  Text& plain = Label("+95", {800, 800});
  Text& withSprite = Label("<sprite=0>+95", {800, 800});
  EXPECT_GT(withSprite.PreferredWidth(), plain.PreferredWidth() + 20);
  EXPECT_EQ(withSprite.CharacterCount(), 4);
  {
    // No sprite sheet in this content: the text says so once, and draws the rest.
    engine::LogCapture log;
    engine::UiMesh mesh;
    withSprite.Populate(mesh, {1});
    withSprite.Populate(mesh, {1});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "<sprite=0>"));
    EXPECT_EQ(mesh.quads.size(), 6u);  // "+95" twice
  }
  // An empty text is one empty line tall, and draws nothing.
  Text& empty = Label("", {800, 800});
  EXPECT_GT(empty.PreferredHeight(), 0);
  engine::UiMesh mesh;
  empty.Populate(mesh, {});
  EXPECT_TRUE(mesh.quads.empty());
}

TEST_F(TextTest, AutoSizeFindsTheLargestSizeThatFits) {
  Text& t = Label("Upgrade your plane now", {400, 100});
  t.autoSize = true;
  t.fontSizeMin = 10;
  t.fontSizeMax = 120;
  float chosen = t.FontSizeInEffect();
  EXPECT_TRUE(t.Layout().fits);
  EXPECT_LT(chosen, 120);
  EXPECT_GT(chosen, 10);
  // A little bigger would not fit.
  t.autoSize = false;
  t.fontSize = chosen * 1.1f;
  EXPECT_FALSE(t.Layout().fits);
  // More room, larger text.
  t.autoSize = true;
  t.GetComponent<engine::RectTransform>()->SetSizeDelta({800, 200});
  EXPECT_GT(t.FontSizeInEffect(), chosen);
}

TEST_F(TextTest, CharacterLooksMoveOneLetter) {
  Text& t = Label("AB", {400, 200});
  engine::UiMesh before;
  t.Populate(before, {1});
  ASSERT_EQ(before.quads.size(), 2u);
  t.SetCharacterLook(1, {{0, 30}, 1, true, {1, 0, 0, 1}});
  t.SetCharacterLook(7, {{0, 30}});  // out of range: nothing
  engine::UiMesh after;
  t.Populate(after, {1});
  EXPECT_EQ(after.quads[0].v[0].position, before.quads[0].v[0].position);
  EXPECT_NEAR(after.quads[1].v[0].position.y, before.quads[1].v[0].position.y + 30, 1e-3f);
  EXPECT_EQ(after.quads[1].v[0].color, engine::Color(1, 0, 0, 1));
  t.ResetCharacterLooks();
  engine::UiMesh reset;
  t.Populate(reset, {1});
  EXPECT_EQ(reset.quads[1].v[0].position, before.quads[1].v[0].position);
}

}  // namespace
