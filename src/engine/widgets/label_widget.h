#pragma once
// A label: a widget that shows a text in League Spartan with the rich-text markup of the canvas
// texts (colours, sizes, bold, line breaks, inline sprites of a sprite sheet), laid out inside its
// rectangle, wrapped and aligned, optionally shrunk or grown to fit, with an outline that keeps it
// readable over a bright sky. It lays out and draws exactly as a canvas text would.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/text.h"
#include "engine/widgets/widget.h"

namespace engine {

class SpriteSheet;

class LabelWidget : public Widget {
 public:
  static void Describe(Fields<LabelWidget>& f);

  std::string text;
  /// UI units from line to line are about 1.2 times this.
  float fontSize = 36;
  FontWeight fontWeight = FontWeight::Bold;
  TextAlignment alignment = TextAlignment::Center;
  bool richText = true;
  bool wordWrap = true;
  float lineSpacing = 0;
  /// The size is chosen between the limits so that the text fits the rectangle.
  bool autoSize = false;
  float fontSizeMin = 18;
  float fontSizeMax = 72;
  /// UI units of outline around each letter (0: none).
  float outlineWidth = 0;
  Color outlineColor{0.1f, 0.13f, 0.25f, 1};
  /// The sheet of `<sprite=N>`; none: the first sprite sheet in content.
  Ref<SpriteSheet> spriteSheet;

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  /// The laid-out text as it is now (laid again when anything it depends on changed).
  const TextLayoutResult& Layout() const;
  /// Characters after the markup is read.
  const std::vector<RichChar>& Chars() const;

  void Populate(UiMesh& mesh, const UiDrawContext& context) const override;

 private:
  const SpriteSheet* Sheet() const;
  TextLayoutSettings Settings() const;

  mutable std::vector<RichChar> _chars;
  mutable std::string _parsedText;
  mutable bool _parsedRich = true;
  mutable bool _parsed = false;
  // What the last layout was made from.
  mutable bool _laid = false;
  mutable std::string _laidText;
  mutable TextLayoutSettings _laidSettings;
  mutable UiRect _laidRect;
  mutable const SpriteSheet* _laidSheet = nullptr;
  mutable TextLayoutResult _layout;
  mutable bool _warnedSprite = false;
};

}  // namespace engine
