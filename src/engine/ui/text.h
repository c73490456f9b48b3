#pragma once
// A text on the canvas, in League Spartan, with the markup of rich text (colours, sizes, bold, line
// breaks, inline sprites from a sprite sheet), laid out in its rectangle inside its margins, wrapped
// and aligned, optionally sized to fit. An outline of its own colour keeps it readable over a bright
// sky. Single characters can be moved, scaled and recoloured (for animated texts) without changing
// the text. Layout works without GL; only drawing needs it. The widget labels lay out and draw
// their texts through the same static helpers.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class SpriteSheet;

/// How one character is drawn on top of where the layout put it.
struct CharacterLook {
  Vector2 offset{0, 0};  ///< canvas units
  float scale = 1;       ///< about the character's middle
  bool overrideColor = false;
  Color color = Color::White();
};

/// What a laid-out text is drawn with, apart from where.
struct TextDrawStyle {
  Color color = Color::White();
  /// Units of outline around each letter (0: none).
  float outlineWidth = 0;
  Color outlineColor{0.1f, 0.13f, 0.25f, 1};
  /// The sheet of `<sprite=N>` (null: sprites draw nothing).
  const SpriteSheet* sheet = nullptr;
  /// Per-character looks by index; null for none.
  const std::vector<CharacterLook>* looks = nullptr;
};

class Text : public Graphic {
 public:
  static void Describe(Fields<Text>& f);

  /// The first sprite sheet in content, or null.
  static const SpriteSheet* FirstSheetInContent();
  /// Lays `chars` into `rect`, sizing inline sprites from `sheet`.
  static TextLayoutResult LayOut(const std::vector<RichChar>& chars, TextLayoutSettings settings, const UiRect& rect,
                                 const SpriteSheet* sheet);
  /// Appends the quads of a laid-out text, `pixelsPerUnit` sharp. A sprite that `style.sheet` lacks
  /// is warned about once per `warned` flag, naming `user`.
  static void AppendQuads(UiMesh& mesh, const TextLayoutResult& layout, const std::vector<RichChar>& chars,
                          const TextDrawStyle& style, float pixelsPerUnit, const Object& user, bool& warned);

  std::string text;
  /// Canvas units from line to line are about 1.2 times this.
  float fontSize = 36;
  FontWeight fontWeight = FontWeight::Bold;
  TextAlignment alignment = TextAlignment::Center;
  bool richText = true;
  bool wordWrap = true;
  float lineSpacing = 0;
  /// Left, top, right, bottom, in canvas units.
  Vector4 margins{0, 0, 0, 0};
  /// The size is chosen between the limits so that the text fits its rectangle.
  bool autoSize = false;
  float fontSizeMin = 18;
  float fontSizeMax = 72;
  /// Canvas units of outline around each letter (0: none).
  float outlineWidth = 0;
  Color outlineColor{0.1f, 0.13f, 0.25f, 1};
  /// The sheet of `<sprite=N>`; none: the first sprite sheet in content.
  Ref<SpriteSheet> spriteSheet;

  void SetText(std::string value) { text = std::move(value); }

  /// The laid-out text as it is now (laid again when anything it depends on changed).
  const TextLayoutResult& Layout() const;
  float PreferredWidth() const { return Layout().preferredWidth; }
  float PreferredHeight() const { return Layout().preferredHeight; }
  /// The size the text is drawn at (differs from fontSize when auto-sized).
  float FontSizeInEffect() const { return Layout().fontSize; }
  int LineCount() const { return Layout().lineCount; }
  /// Characters after the markup is read: letters, spaces, breaks and sprites.
  int CharacterCount() const { return static_cast<int>(Chars().size()); }
  const std::vector<RichChar>& Chars() const;

  /// Draws character `index` moved, scaled or recoloured; out of range does nothing.
  void SetCharacterLook(int index, const CharacterLook& look);
  CharacterLook GetCharacterLook(int index) const;
  /// Every character back to its plain look.
  void ResetCharacterLooks() { _looks.clear(); }

  void Populate(UiMesh& mesh, const UiDrawContext& context) const override;

 private:
  const SpriteSheet* Sheet() const;

  struct Key {
    std::string text;
    bool rich = true;
    TextLayoutSettings settings;
    UiRect rect;
    const SpriteSheet* sheet = nullptr;
  };
  bool SameKey(const Key& k) const;

  mutable Key _key;
  mutable bool _laid = false;
  mutable std::vector<RichChar> _chars;
  mutable std::string _parsedText;
  mutable bool _parsedRich = true;
  mutable bool _parsed = false;
  mutable TextLayoutResult _layout;
  std::vector<CharacterLook> _looks;
  mutable bool _warnedSprite = false;
};

}  // namespace engine
