#pragma once
// Packs many small pictures (sprites at their drawn size, glyphs) into a few square pages, row by
// row, so that the UI draws from one texture at a time. Each page keeps a white corner for flat
// colours. The packing itself needs no GL: the drawing uploads what it is told was added.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct AtlasRegion {
  int page = -1;
  int x = 0, y = 0, width = 0, height = 0;  ///< pixels, rows from the top of the page
  bool Valid() const { return page >= 0; }
};

class TextureAtlas {
 public:
  explicit TextureAtlas(int pageSize = 1024, int maxPages = 8);

  /// Room for a picture of that size (plus a clear border), on a new page when the last is full;
  /// an invalid region when it can never fit or every page is full.
  AtlasRegion Allocate(int width, int height);
  /// The white pixels of a page (for flat colours).
  AtlasRegion White(int page) const { return {page, 1, 1, 2, 2}; }
  int PageSize() const { return _size; }
  int PageCount() const { return static_cast<int>(_pages.size()); }
  /// Forgets every region (the pages are kept for reuse).
  void Clear();

 private:
  struct Page {
    // The first shelf starts after the white corner (4 pixels and a gap).
    int shelfY = 0, shelfHeight = 6, cursorX = 6;
  };
  bool Place(Page& page, int w, int h, int& x, int& y) const;
  int _size;
  int _maxPages;
  std::vector<Page> _pages;
};

}  // namespace engine
