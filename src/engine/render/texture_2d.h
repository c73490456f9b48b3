#pragma once
// A picture held in memory that game code can read and write pixel by pixel (blends, tints, cut-outs
// of an atlas), and a sprite: a rectangle of such a texture with a pivot and a scale. Pixel (0, 0) is
// the bottom-left one and rows run upwards. Changes count once Apply is called, as the drawing takes
// a texture's pixels as they were at its last Apply.

#include <memory>
#include <vector>

#include "engine/base/color32.h"
#include "engine/base/math.h"

namespace engine {

/// RGB24 keeps no alpha: its pixels read as opaque.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

/// Pixels from the bottom left.
struct TextureRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const TextureRect&) const = default;
};

class Texture2D {
 public:
  /// A texture of transparent black pixels (opaque black for RGB24); sizes below 1 count as 1.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureFormat Format() const { return _format; }
  bool MipChain() const { return _mipChain; }

  /// A pixel outside the texture reads as the nearest edge pixel.
  Color GetPixel(int x, int y) const;
  /// Ignored outside the texture.
  void SetPixel(int x, int y, const Color& color);
  /// Every pixel, row by row from the bottom.
  std::vector<Color> GetPixels() const;
  /// A block of pixels; false (and `out` untouched) when the block leaves the texture.
  bool GetPixels(int x, int y, int width, int height, std::vector<Color>& out) const;
  /// False (and nothing changed) unless there is one colour for every pixel.
  bool SetPixels(const std::vector<Color>& colors);
  const std::vector<Color32>& GetPixels32() const { return _pixels; }
  bool SetPixels32(const std::vector<Color32>& colors);

  /// Makes the pixel changes the ones that are drawn.
  void Apply() { _unapplied = false; }
  bool HasUnappliedChanges() const { return _unapplied; }

 private:
  Color32 Stored(Color32 c) const;

  int _width;
  int _height;
  TextureFormat _format;
  bool _mipChain;
  bool _unapplied = false;
  std::vector<Color32> _pixels;
};

/// A rectangle of a texture drawn as one picture, `pixelsPerUnit` texture pixels to a world unit,
/// placed by its pivot (0..1 across the rectangle).
struct Sprite {
  std::shared_ptr<Texture2D> texture;
  TextureRect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
};

}  // namespace engine
