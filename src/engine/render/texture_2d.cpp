/*
 * Holds the picture as one array of Color32, row after row from the bottom. Writes pass through
 * Stored, which settles the alpha, and the setters then raise the unapplied flag, which stays up
 * until Apply.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>

namespace engine {

// Sizes of at least 1 mean that there is always an edge pixel for GetPixel to clamp to.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(std::max(1, width)), _height(std::max(1, height)), _format(format), _mipChain(mipChain) {
  _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Stored(Color32{}));
}

Color32 Texture2D::Stored(Color32 c) const {
  // Alpha is forced on writing, so reading needs no case for RGB24.
  if (_format == TextureFormat::RGB24) c.a = 255;
  return c;
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  // Row times width plus column: in a texture 4 wide, pixel (1, 2) is at index 9.
  return ToColor(_pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)]);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = Stored(ToColor32(color));
  _unapplied = true;
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(_pixels.size());
  for (const Color32& p : _pixels) out.push_back(ToColor(p));
  return out;
}

bool Texture2D::GetPixels(int x, int y, int width, int height, std::vector<Color>& out) const {
  // Checked before `out` is cleared, so a refused block leaves it alone; a block of zero width or
  // height inside the texture succeeds and empties it.
  if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > _width || y + height > _height) return false;
  out.clear();
  out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int row = y; row < y + height; ++row)
    for (int col = x; col < x + width; ++col) out.push_back(GetPixel(col, row));
  return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
  // The count must match exactly, as the colours carry no width of their own: a 4 by 2 texture
  // takes 8.
  if (colors.size() != _pixels.size()) return false;
  for (size_t i = 0; i < colors.size(); ++i) _pixels[i] = Stored(ToColor32(colors[i]));
  _unapplied = true;
  return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != _pixels.size()) return false;
  for (size_t i = 0; i < colors.size(); ++i) _pixels[i] = Stored(colors[i]);
  _unapplied = true;
  return true;
}

}  // namespace engine
