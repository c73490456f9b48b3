/*
 * Turns a marked-up string into quads in stages: Chars parses the text, Layout places the
 * characters in the rectangle, and Populate draws them. The first two keep their results in
 * mutable members beside a copy of the inputs, and compare those on the next call instead of being
 * told of changes. That is why the public fields can be written directly, with no setter to mark
 * anything dirty.
 */
#include "engine/widgets/label_widget.h"

#include "engine/ui/sprite_sheet.h"

namespace engine {

void LabelWidget::Describe(Fields<LabelWidget>& f) {
  f.Edit("text", &LabelWidget::text)
      .Edit("fontSize", &LabelWidget::fontSize)
      .Edit("fontWeight", &LabelWidget::fontWeight)
      .Edit("alignment", &LabelWidget::alignment)
      .Edit("richText", &LabelWidget::richText)
      .Edit("wordWrap", &LabelWidget::wordWrap)
      .Edit("lineSpacing", &LabelWidget::lineSpacing)
      .Edit("autoSize", &LabelWidget::autoSize)
      .Edit("fontSizeMin", &LabelWidget::fontSizeMin)
      .Edit("fontSizeMax", &LabelWidget::fontSizeMax)
      .Edit("outlineWidth", &LabelWidget::outlineWidth)
      .Edit("outlineColor", &LabelWidget::outlineColor)
      .Edit("spriteSheet", &LabelWidget::spriteSheet);
}

// The fallback is looked up on each call, and Layout and Populate both come here, so they agree on
// the sheet.
const SpriteSheet* LabelWidget::Sheet() const {
  return spriteSheet ? spriteSheet.Get() : engine::Text::FirstSheetInContent();
}

// The reference points at the cache, so its contents are replaced by the next call that finds the
// text or the markup switch changed.
const std::vector<RichChar>& LabelWidget::Chars() const {
  if (!_parsed || _parsedText != text || _parsedRich != richText) {
    _chars = RichText::Parse(text, richText);
    _parsedText = text;
    _parsedRich = richText;
    _parsed = true;
  }
  return _chars;
}

// A setting added here also needs a line in the comparison in Layout, or changing it would leave
// the old layout in use.
TextLayoutSettings LabelWidget::Settings() const {
  TextLayoutSettings s;
  s.fontSize = fontSize;
  s.weight = fontWeight;
  s.alignment = alignment;
  s.wrap = wordWrap;
  s.lineSpacing = lineSpacing;
  s.autoSize = autoSize;
  s.fontSizeMin = fontSizeMin;
  s.fontSizeMax = fontSizeMax;
  return s;
}

const TextLayoutResult& LabelWidget::Layout() const {
  TextLayoutSettings s = Settings();
  UiRect rect = LocalRect();
  const SpriteSheet* sheet = Sheet();
  const TextLayoutSettings& l = _laidSettings;
  // The sheet is compared by address only. Colour and outline are left out because they reach the
  // drawing through the style in Populate, so a fade or a recolour does not lay the text out
  // again.
  bool same = _laid && _laidText == text && _parsedRich == richText && _laidRect == rect && _laidSheet == sheet &&
              l.fontSize == s.fontSize && l.weight == s.weight && l.alignment == s.alignment && l.wrap == s.wrap &&
              l.lineSpacing == s.lineSpacing && l.autoSize == s.autoSize && l.fontSizeMin == s.fontSizeMin &&
              l.fontSizeMax == s.fontSizeMax;
  if (same) return _layout;
  _layout = engine::Text::LayOut(Chars(), s, rect, sheet);
  _laid = true;
  _laidText = text;
  _laidSettings = s;
  _laidRect = rect;
  _laidSheet = sheet;
  return _layout;
}

void LabelWidget::Populate(UiMesh& mesh, const UiDrawContext& context) const {
  // Leaves before the sheet lookup, the parse and the layout, so an empty label costs nothing.
  if (text.empty()) return;
  TextDrawStyle style;
  style.color = color;
  style.outlineWidth = outlineWidth;
  style.outlineColor = outlineColor;
  style.sheet = Sheet();
  engine::Text::AppendQuads(mesh, Layout(), Chars(), style, context.pixelsPerUnit, *this, _warnedSprite);
}

}  // namespace engine
