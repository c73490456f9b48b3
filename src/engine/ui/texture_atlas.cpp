/*
 * Packs pictures in rows: a cursor moves right along the open row, and a row closes at the height
 * of its tallest picture. Allocate offers the picture to the pages in order and opens another only
 * when Place refuses on all of them.
 */
#include "engine/ui/texture_atlas.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kGap = 2;  // a pixel around each picture (the drawing repeats its edge there), so that filtering does not bleed
}  // namespace

TextureAtlas::TextureAtlas(int pageSize, int maxPages) : _size(pageSize), _maxPages(maxPages) {}

void TextureAtlas::Clear() {
  // A fresh Page starts its cursor past the white corner, so White stays valid after clearing.
  for (Page& p : _pages) p = Page{};
}

bool TextureAtlas::Place(Page& page, int w, int h, int& x, int& y) const {
  if (page.cursorX + w + kGap > _size) {
    page.shelfY += page.shelfHeight;
    page.shelfHeight = 0;
    page.cursorX = 0;
  }
  if (page.shelfY + h + kGap > _size || page.cursorX + w + kGap > _size) return false;
  // On a fresh page a 30 by 20 picture lands at (7, 1), leaving cursorX 38 and shelfHeight 22.
  x = page.cursorX + kGap / 2;
  y = page.shelfY + kGap / 2;
  page.cursorX += w + kGap;
  page.shelfHeight = std::max(page.shelfHeight, h + kGap);
  return true;
}

AtlasRegion TextureAtlas::Allocate(int width, int height) {
  if (width <= 0 || height <= 0 || width + kGap > _size || height + kGap > _size) return {};
  for (size_t i = 0; i < _pages.size(); ++i) {
    int x, y;
    if (Place(_pages[i], width, height, x, y)) return {static_cast<int>(i), x, y, width, height};
  }
  if (static_cast<int>(_pages.size()) >= _maxPages) return {};
  _pages.emplace_back();
  int x, y;
  if (!Place(_pages.back(), width, height, x, y)) return {};
  return {static_cast<int>(_pages.size()) - 1, x, y, width, height};
}

}  // namespace engine
