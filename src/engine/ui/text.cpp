/*
 * Parses a text into characters, has them laid out in the component's rectangle, and turns the
 * placed characters into quads for glyphs and inline sprites. Populate drives this: Layout and
 * Chars each return a cached result and redo the work only when their inputs differ from those of
 * the last run. LayOut and AppendQuads are static and take all they need as arguments, so they can
 * serve callers that are not a Text. Placed characters refer back to the parsed ones by index, so
 * a layout must be drawn with the list it was made from.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/sprite_sheet.h"

namespace engine {

void Text::Describe(Fields<Text>& f) {
  f.Edit("text", &Text::text)
      .Edit("fontSize", &Text::fontSize)
      .Edit("fontWeight", &Text::fontWeight)
      .Edit("alignment", &Text::alignment)
      .Edit("richText", &Text::richText)
      .Edit("wordWrap", &Text::wordWrap)
      .Edit("lineSpacing", &Text::lineSpacing)
      .Edit("margins", &Text::margins)
      .Edit("autoSize", &Text::autoSize)
      .Edit("fontSizeMin", &Text::fontSizeMin)
      .Edit("fontSizeMax", &Text::fontSizeMax)
      .Edit("outlineWidth", &Text::outlineWidth)
      .Edit("outlineColor", &Text::outlineColor)
      .Edit("spriteSheet", &Text::spriteSheet);
}

namespace {

// The first sprite sheet in content, looked up once per run (content does not change).
struct DefaultSheet {
  // Tells a search that found no sheet from one not made yet, so content without a sheet is not
  // searched again for every text.
  bool looked = false;
  const SpriteSheet* sheet = nullptr;
};

}  // namespace

const SpriteSheet* Text::FirstSheetInContent() {
  Engine* e = Engine::CurrentOrNull();
  // Without an engine nothing is recorded, so a later call can still search.
  if (!e) return nullptr;
  DefaultSheet& d = e->Slot<DefaultSheet>();
  if (!d.looked) {
    d.looked = true;
    for (DataAsset* a : e->GetContent().Assets())
      if (auto* s = dynamic_cast<SpriteSheet*>(a)) {
        d.sheet = s;
        break;
      }
  }
  return d.sheet;
}

const SpriteSheet* Text::Sheet() const { return spriteSheet ? spriteSheet.Get() : FirstSheetInContent(); }

TextLayoutResult Text::LayOut(const std::vector<RichChar>& chars, TextLayoutSettings settings, const UiRect& rect,
                              const SpriteSheet* sheet) {
  // Gives layout the width of a sprite relative to its height: a 60 by 40 picture gives 1.5. A
  // sprite that is missing or unusable takes up a square.
  settings.spriteAspect = [sheet](int index) {
    if (!sheet || sheet->At(index).empty()) return 1.0f;
    const SpriteInfo& info = SpriteLibrary::Current().Info(sheet->At(index), sheet->Name());
    return info.ok && info.size.y > 0 ? info.size.x / info.size.y : 1.0f;
  };
  return TextLayout::Lay(chars, settings, rect);
}

const std::vector<RichChar>& Text::Chars() const {
  // The fields are public and can change without a setter, so the inputs are compared on each
  // call. A new parse replaces the list, so references into the old one must not be kept.
  if (!_parsed || _parsedText != text || _parsedRich != richText) {
    _chars = RichText::Parse(text, richText);
    _parsedText = text;
    _parsedRich = richText;
    _parsed = true;
  }
  return _chars;
}

// Compares each input of the layout with the current fields. A new field that affects layout must
// be added here and in Layout(), or changes to it would leave the old layout in use. Colours,
// outline and character looks are left out because they only matter when drawing.
bool Text::SameKey(const Key& k) const {
  const TextLayoutSettings& a = k.settings;
  return k.text == text && k.rich == richText && a.fontSize == fontSize && a.weight == fontWeight &&
         a.alignment == alignment && a.wrap == wordWrap && a.lineSpacing == lineSpacing && a.margins == margins &&
         a.autoSize == autoSize && a.fontSizeMin == fontSizeMin && a.fontSizeMax == fontSizeMax && k.sheet == Sheet() &&
         k.rect == (Rect() ? Rect()->Rect() : UiRect{});
}

const TextLayoutResult& Text::Layout() const {
  if (_laid && SameKey(_key)) return _layout;
  Key k;
  k.text = text;
  k.rich = richText;
  k.sheet = Sheet();
  k.rect = Rect() ? Rect()->Rect() : UiRect{};
  TextLayoutSettings& s = k.settings;
  s.fontSize = fontSize;
  s.weight = fontWeight;
  s.alignment = alignment;
  s.wrap = wordWrap;
  s.lineSpacing = lineSpacing;
  s.margins = margins;
  s.autoSize = autoSize;
  s.fontSizeMin = fontSizeMin;
  s.fontSizeMax = fontSizeMax;
  _layout = LayOut(Chars(), s, k.rect, k.sheet);
  // The key is moved only after LayOut has used its rectangle and sheet.
  _key = std::move(k);
  _laid = true;
  return _layout;
}

void Text::SetCharacterLook(int index, const CharacterLook& look) {
  // Checked against the parsed characters, so markup does not count towards the index.
  if (index < 0 || index >= CharacterCount()) return;
  // Grows only as far as needed; characters skipped over get the default look. Looks belong to
  // positions, not letters, and stay in place when the text changes until ResetCharacterLooks is
  // called.
  if (_looks.size() <= static_cast<size_t>(index)) _looks.resize(static_cast<size_t>(index) + 1);
  _looks[static_cast<size_t>(index)] = look;
}

CharacterLook Text::GetCharacterLook(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _looks.size()) return {};
  return _looks[static_cast<size_t>(index)];
}

void Text::Populate(UiMesh& mesh, const UiDrawContext& context) const {
  if (!Rect() || text.empty()) return;
  TextDrawStyle style;
  style.color = color;
  style.outlineWidth = outlineWidth;
  style.outlineColor = outlineColor;
  style.sheet = Sheet();
  style.looks = &_looks;
  AppendQuads(mesh, Layout(), Chars(), style, context.pixelsPerUnit, *this, _warnedSprite);
}

void Text::AppendQuads(UiMesh& mesh, const TextLayoutResult& layout, const std::vector<RichChar>& chars,
                       const TextDrawStyle& style, float pixelsPerUnit, const Object& user, bool& warned) {
  FontLibrary& fonts = FontLibrary::Current();
  const SpriteSheet* sheet = style.sheet;
  const Color& color = style.color;
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
  // A wanted outline never rounds away: 0.2 units at 2 pixels per unit is 0.4 pixels, which rounds
  // to 0 and is raised to 1.
  int outlinePx = style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * ppu))) : 0;

  // The list of looks may be shorter than the text; characters beyond its end are drawn plainly.
  auto lookOf = [&](int index) -> const CharacterLook* {
    const std::vector<CharacterLook>* looks = style.looks;
    return looks && index >= 0 && static_cast<size_t>(index) < looks->size() ? &(*looks)[static_cast<size_t>(index)]
                                                                             : nullptr;
  };
  // Moves a quad's corners by a character's look, about the middle of its box.
  auto shape = [&](UiQuad& q, const PlacedChar& p, const CharacterLook* look) {
    if (!look) return;
    Vector2 mid{p.pen.x + p.advance * 0.5f, p.pen.y + (p.ascender + p.descender) * 0.5f};
    for (UiVertex& v : q.v) {
      // Scales about the middle first and then adds the offset, so the offset is not scaled. A
      // letter and its outline share that middle and so move together.
      v.position = mid + (v.position - mid) * look->scale + look->offset;
      if (look->overrideColor) v.color = Color(look->color.r, look->color.g, look->color.b, look->color.a * v.color.a);
    }
  };
  auto glyphQuad = [&](const PlacedChar& p, int outline, const Color& col, const CharacterLook* look) {
    int px = static_cast<int>(std::lround(p.size * ppu));
    if (px < 1) return;
    // Very large letters are rasterised at 512 pixels at most and stretched to their full size by
    // the quad.
    int rasterPx = std::min(px, 512);
    uint64_t key = fonts.GlyphKey(p.weight, rasterPx, p.glyph, outline);
    const GlyphBitmap* bm = key ? fonts.Bitmap(key) : nullptr;
    if (!bm) return;
    // At size 36 and 2 pixels per unit the raster is 72 pixels, so each pixel covers 0.5 units and
    // a bitmap 40 pixels wide makes a quad 20 units wide.
    float upp = p.size / static_cast<float>(rasterPx);  // canvas units per raster pixel
    Vector2 min{p.pen.x + static_cast<float>(bm->left) * upp, p.pen.y + static_cast<float>(bm->top - bm->height) * upp};
    Vector2 max = min + Vector2(static_cast<float>(bm->width), static_cast<float>(bm->height)) * upp;
    UiSource src;
    src.kind = UiSource::Kind::Glyph;
    src.glyph = key;
    size_t before = mesh.quads.size();
    mesh.AddRect(min, max, {0, 0, 1, 1}, col, src);
    // AddRect may add nothing; without this check the look would be applied to the quad of an
    // earlier character.
    if (mesh.quads.size() > before) shape(mesh.quads.back(), p, look);
  };

  // All outlines go in before any letter, so that the outline of one letter does not cover its
  // neighbour.
  if (outlinePx > 0) {
    for (const PlacedChar& p : layout.chars) {
      if (!p.visible || p.kind != RichChar::Kind::Glyph) continue;
      const RichChar& rc = chars[static_cast<size_t>(p.index)];
      Color col = style.outlineColor;
      // The outline fades with its letter, whose alpha comes from the markup colour if it has one.
      col.a *= (rc.hasColor ? rc.color.a : color.a);
      glyphQuad(p, outlinePx, col, lookOf(p.index));
    }
  }
  for (const PlacedChar& p : layout.chars) {
    if (!p.visible) continue;
    const RichChar& rc = chars[static_cast<size_t>(p.index)];
    const CharacterLook* look = lookOf(p.index);
    if (p.kind == RichChar::Kind::Glyph) {
      Color col = color;
      // Markup replaces the colour but multiplies the alpha: 0.5 in the markup on a text at 0.5
      // gives 0.25.
      if (rc.hasColor) col = Color(rc.color.r, rc.color.g, rc.color.b, rc.color.a * color.a);
      glyphQuad(p, 0, col, look);
    } else if (p.kind == RichChar::Kind::Sprite) {
      static const std::string none;
      const std::string& name = sheet ? sheet->At(rc.sprite) : none;
      if (name.empty()) {
        if (!warned) {
          warned = true;
          Log::Warning(user.DebugName() + " shows <sprite=" + std::to_string(rc.sprite) + ">, but " +
                       (sheet ? "its sprite sheet `" + sheet->Name() + "` has no sprite of that number"
                              : std::string("there is no sprite sheet in content")));
        }
        continue;
      }
      const SpriteInfo& info = SpriteLibrary::Current().Info(name, user.DebugName());
      if (!info.ok) continue;
      float h = p.ascender - p.descender;
      UiSource src;
      src.kind = UiSource::Kind::Sprite;
      src.sprite = name;
      // A box from -8 to 28 is 36 units tall; at 2 pixels per unit that is 72, which RasterHeight
      // rounds up to 80.
      src.pixels = SpriteLibrary::RasterHeight(h * ppu);
      size_t before = mesh.quads.size();
      // White keeps the sprite's own colours, while the text's alpha still fades it.
      mesh.AddRect({p.pen.x, p.pen.y + p.descender}, {p.pen.x + p.advance, p.pen.y + p.ascender}, {0, 0, 1, 1},
                   Color(1, 1, 1, color.a), src);
      if (mesh.quads.size() > before) shape(mesh.quads.back(), p, look);
    }
  }
}

}  // namespace engine
