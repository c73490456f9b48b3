/*
 * Loads one font face per weight on first request and derives metrics, glyph numbers and bitmaps
 * from it, keeping glyph results in maps. These lookups go through FaceOf, which gives null when a
 * weight cannot be loaded; callers then fall back to default metrics or zero. Measurements are
 * fractions of the font size, while bitmaps are made at whole pixel sizes. Bitmap only looks up
 * what GlyphKey has made, so the key has to be obtained first.
 */
#include "engine/ui/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/content_locator.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

const char* WeightName(FontWeight w) {
  switch (w) {
    case FontWeight::Light: return "Light";
    case FontWeight::Regular: return "Regular";
    case FontWeight::Medium: return "Medium";
    case FontWeight::SemiBold: return "SemiBold";
    case FontWeight::Bold: return "Bold";
    case FontWeight::ExtraBold: return "ExtraBold";
    case FontWeight::Black: return "Black";
  }
  return "Bold";
}

}  // namespace

// One weight's face with its caches. A slot whose ok is false records a load that failed.
struct FontLibrary::Face {
  FT_Face face = nullptr;
  bool ok = false;
  Metrics metrics;
  float unitsPerEm = 1000;
  std::map<uint32_t, float> advances;
  std::map<char32_t, uint32_t> glyphs;
};

FontLibrary& FontLibrary::Current() { return Engine::Current().Slot<FontLibrary>(); }

FontLibrary::FontLibrary() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) == 0) {
    _library = lib;
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(lib, &stroker) == 0) _stroker = stroker;
  } else {
    Log::Error("FreeType does not start: texts will be empty");
  }
}

FontLibrary::~FontLibrary() {
  // Faces and the stroker depend on the library instance, so they are released before it.
  for (auto& [w, f] : _faces)
    if (f->face) FT_Done_Face(f->face);
  _faces.clear();
  if (_stroker) FT_Stroker_Done(static_cast<FT_Stroker>(_stroker));
  if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

std::vector<std::filesystem::path> FontLibrary::SearchFolders() {
  return {ExecutableFolder() / "fonts", "/usr/share/fonts/opentype/league-spartan"};
}

FontLibrary::Face* FontLibrary::FaceOf(FontWeight weight) {
  auto& slot = _faces[static_cast<int>(weight)];
  // A failed weight is remembered as well, so later calls return null without searching the disk
  // again.
  if (slot) return slot->ok ? slot.get() : nullptr;
  slot = std::make_unique<Face>();
  if (!_library) return nullptr;
  std::string file = std::string("LeagueSpartan-") + WeightName(weight) + ".otf";
  std::error_code ec;
  for (const auto& folder : SearchFolders()) {
    auto path = folder / file;
    // With the error_code form a folder that is missing or cannot be read counts as no file
    // instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(_library), path.c_str(), 0, &face) != 0) {
      Log::Error("The font " + path.string() + " cannot be read");
      continue;
    }
    slot->face = face;
    slot->ok = true;
    slot->unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    float em = slot->unitsPerEm;
    // FreeType gives these in font units: an ascender of 700 in an em of 1000 becomes 0.7, which
    // is 14 at size 20.
    slot->metrics.ascender = static_cast<float>(face->ascender) / em;
    slot->metrics.descender = static_cast<float>(face->descender) / em;
    slot->metrics.lineHeight = static_cast<float>(face->height) / em;
    return slot.get();
  }
  if (!_reportedMissing) {
    _reportedMissing = true;
    Log::Error("The font file " + file + " is in none of " + SearchFolders()[0].string() + " and " +
               SearchFolders()[1].string() + " (the build copies it from Debian's fonts-league-spartan): texts stay empty");
  }
  return nullptr;
}

bool FontLibrary::Has(FontWeight weight) { return FaceOf(weight) != nullptr; }

FontLibrary::Metrics FontLibrary::VerticalMetrics(FontWeight weight) {
  Face* f = FaceOf(weight);
  return f ? f->metrics : Metrics{};
}

uint32_t FontLibrary::GlyphIndex(FontWeight weight, char32_t code) {
  Face* f = FaceOf(weight);
  if (!f) return 0;
  auto it = f->glyphs.find(code);
  if (it != f->glyphs.end()) return it->second;
  uint32_t g = FT_Get_Char_Index(f->face, static_cast<FT_ULong>(code));
  f->glyphs[code] = g;
  return g;
}

float FontLibrary::Advance(FontWeight weight, uint32_t glyph) {
  Face* f = FaceOf(weight);
  if (!f) return 0;
  auto it = f->advances.find(glyph);
  if (it != f->advances.end()) return it->second;
  float advance = 0;
  // Unscaled loading gives the advance in font units, whatever pixel size GlyphKey last set on the
  // same face; 600 in an em of 1000 gives 0.6.
  if (FT_Load_Glyph(f->face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
    advance = static_cast<float>(f->face->glyph->advance.x) / f->unitsPerEm;
  f->advances[glyph] = advance;
  return advance;
}

uint64_t FontLibrary::GlyphKey(FontWeight weight, int pixels, uint32_t glyph, int outline) {
  // Clamped before the lookup tuple is built, so sizes 600 and 512 share one entry.
  pixels = std::clamp(pixels, 1, 512);
  outline = std::clamp(outline, 0, 64);
  auto id = std::make_tuple(static_cast<int>(weight), pixels, glyph, outline);
  auto it = _keys.find(id);
  if (it != _keys.end()) return it->second;
  uint64_t key = 0;
  Face* f = FaceOf(weight);
  if (f && FT_Set_Pixel_Sizes(f->face, 0, static_cast<FT_UInt>(pixels)) == 0 &&
      FT_Load_Glyph(f->face, glyph, FT_LOAD_NO_HINTING) == 0) {
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(f->face->glyph, &g) == 0) {
      if (outline > 0 && _stroker && g->format == FT_GLYPH_FORMAT_OUTLINE) {
        auto s = static_cast<FT_Stroker>(_stroker);
        // The radius is in 64ths of a pixel: an outline of 2 becomes 128, two pixels to either
        // side of the contour.
        FT_Stroker_Set(s, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&g, s, 1);
      }
      // The final 1 frees the source glyph once g holds the bitmap. On failure g still holds the
      // source, so FT_Done_Glyph releases the right one either way.
      if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
        const FT_Bitmap& bm = bg->bitmap;
        // A space has no pixels, so it stops here and keeps key 0.
        if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
          GlyphBitmap out;
          out.width = static_cast<int>(bm.width);
          out.height = static_cast<int>(bm.rows);
          out.left = bg->left;
          out.top = bg->top;
          out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
          // Copied row by row because a source row can be longer than the glyph is wide: with
          // width 5 and pitch 8, row 1 is read from byte 8 and written at 5.
          for (int y = 0; y < out.height; ++y)
            std::copy_n(bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, out.width,
                        out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
          // Bitmaps are not removed while the library lives, so size plus one is a new key each
          // time, and the first is 1, which leaves 0 for nothing to draw.
          key = _bitmaps.size() + 1;
          _bitmaps.emplace(key, std::move(out));
        }
      }
      FT_Done_Glyph(g);
    }
  }
  // Key 0 is stored too, so a glyph that is empty or fails is not rasterised again.
  _keys[id] = key;
  return key;
}

// The pointer stays valid while more glyphs are added, since a std::map does not move its
// elements.
const GlyphBitmap* FontLibrary::Bitmap(uint64_t key) const {
  auto it = _bitmaps.find(key);
  return it == _bitmaps.end() ? nullptr : &it->second;
}

}  // namespace engine
