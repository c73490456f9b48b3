#pragma once
// The UI's pictures: SVG files under content/sprites, read once each. It knows a sprite's own size
// (the SVG's width and height, or its view box) and its nine-slice borders (the root element's
// `data-border="left bottom right top"`, in the same units), and rasterises it at a pixel height,
// keeping its proportions, for the drawing to pack into its atlas. A sprite that is missing or not
// a readable SVG is reported once, naming the user, and then draws nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Content;

struct SpriteInfo {
  bool ok = false;
  Vector2 size{0, 0};
  Vector4 border{0, 0, 0, 0};  ///< left, bottom, right, top
  std::string svg;
  /// Whether every pixel of it is fully opaque: -1 not known yet, else 0 or 1.
  int opaque = -1;
};

/// RGBA pixels, top row first, straight (not premultiplied) alpha.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

class SpriteLibrary {
 public:
  /// The library of the running engine.
  static SpriteLibrary& Current();

  /// The sprite's facts (read on first use); `user` names who asked, for the error.
  const SpriteInfo& Info(std::string_view sprite, std::string_view user = {});
  /// The sprite rasterised `pixels` tall (1..2048); empty when it cannot be drawn.
  RgbaImage Rasterise(std::string_view sprite, int pixels);
  /// True when the sprite covers its whole picture with fully opaque colour (found once, from a
  /// small rasterisation of it).
  bool IsOpaque(std::string_view sprite);

  /// Reads the facts of an SVG text: false when it has no usable size.
  static bool ParseSvg(std::string_view svg, SpriteInfo& out, std::string& error);
  /// A pixel height for drawing `wanted` pixels: rounded up to a few steps, so that an element
  /// whose size is tweened does not rasterise a new picture every frame.
  static int RasterHeight(float wanted);

 private:
  std::map<std::string, SpriteInfo, std::less<>> _sprites;
};

}  // namespace engine
