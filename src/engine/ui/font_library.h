#pragma once
// The UI's typeface, League Spartan, in its weights: the .otf files that the build copies beside the
// programs (fonts/), read through FreeType. Layout asks for unhinted metrics in canvas units at any
// size; the drawing asks for glyph bitmaps at a pixel size, plain or as a stroked outline, which are
// made once and kept. Without the font files texts lay out as empty and one error says why.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class FontWeight { Light = 0, Regular = 1, Medium = 2, SemiBold = 3, Bold = 4, ExtraBold = 5, Black = 6 };

/// One rasterised glyph: coverage, top row first, and where it sits from the pen on the baseline.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  ///< pixels from the pen to the bitmap's left edge
  int top = 0;   ///< pixels from the baseline up to the bitmap's top edge
  std::vector<uint8_t> coverage;
};

class FontLibrary {
 public:
  /// The library of the running engine.
  static FontLibrary& Current();
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Where the font files are looked for: beside the program, then Debian's folder.
  static std::vector<std::filesystem::path> SearchFolders();
  /// True when the weight's file was found and read.
  bool Has(FontWeight weight);

  /// Vertical metrics of a weight, as fractions of the font size.
  struct Metrics {
    float ascender = 0.8f, descender = -0.2f, lineHeight = 1.2f;
  };
  Metrics VerticalMetrics(FontWeight weight);
  /// The glyph of a character (0 when the font has none).
  uint32_t GlyphIndex(FontWeight weight, char32_t code);
  /// How far the pen moves after the glyph, as a fraction of the font size.
  float Advance(FontWeight weight, uint32_t glyph);

  /// The key of a glyph's bitmap at `pixels` size, stroked by `outline` pixels (0: filled); made
  /// on first use. Key 0 for nothing to draw.
  uint64_t GlyphKey(FontWeight weight, int pixels, uint32_t glyph, int outline);
  /// The bitmap of a key made by GlyphKey, or null.
  const GlyphBitmap* Bitmap(uint64_t key) const;

 private:
  struct Face;
  Face* FaceOf(FontWeight weight);

  void* _library = nullptr;  // FT_Library
  void* _stroker = nullptr;  // FT_Stroker
  std::map<int, std::unique_ptr<Face>> _faces;
  std::map<std::tuple<int, int, uint32_t, int>, uint64_t> _keys;
  std::map<uint64_t, GlyphBitmap> _bitmaps;
  bool _reportedMissing = false;
};

}  // namespace engine
