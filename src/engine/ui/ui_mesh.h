#pragma once
// What a UI element hands the drawing: quads in the element's local space (canvas units), each with
// its corners' texture coordinates and colours and the picture they sample: nothing (a flat colour),
// a sprite rasterised at a given pixel size, or one glyph of a font. Texture coordinates run 0..1
// over that picture; the drawing maps them into its atlas. Building a mesh needs no GL, so that
// what an element would draw can be checked without a display.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// The picture a quad samples.
struct UiSource {
  enum class Kind : uint8_t { Solid, Sprite, Glyph };
  Kind kind = Kind::Solid;
  /// Sprite: its path under content/sprites, rasterised `pixels` tall.
  std::string sprite;
  int pixels = 0;
  /// Glyph: its key in the font library.
  uint64_t glyph = 0;

  bool operator==(const UiSource&) const = default;
};

struct UiQuad {
  UiVertex v[4];  ///< counter-clockwise from the lower left; a triangle repeats its last corner
  UiSource source;
  /// Adds its light to what lies beneath (sparks, glows) instead of covering it.
  bool additive = false;
};

class UiMesh {
 public:
  void Clear() { quads.clear(); }
  /// A rectangle with texture coordinates `uv` (x, y of the lower left, then width, height).
  void AddRect(const Vector2& min, const Vector2& max, const Vector4& uv, const Color& color, const UiSource& source);
  /// A triangle, as a quad whose last corner repeats the third.
  void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiSource& source);

  std::vector<UiQuad> quads;
};

}  // namespace engine
