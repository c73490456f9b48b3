/*
 * Reads the game's part of the frame back from GL and saves it as a PNG. SavePng gets its pixels
 * from ReadPixels, which takes them from the framebuffer the derived context names for reading.
 */
#include "engine/host/graphics_context.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace engine {

bool GraphicsContext::ReadPixels(std::vector<uint8_t>& rgba, Vector2Int& size) {
  if (!MakeCurrent()) return false;
  PixelRect r = GameViewport();
  if (r.width <= 0 || r.height <= 0) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, ReadFramebuffer());
  // GL_BACK is valid only for framebuffer 0; a framebuffer object is read from its color
  // attachment instead.
  if (ReadFramebuffer() == 0) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> raw(static_cast<size_t>(r.width) * static_cast<size_t>(r.height) * 4);
  glReadPixels(r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL rows run bottom up; pictures run top down.
  size_t row = static_cast<size_t>(r.width) * 4;
  rgba.resize(raw.size());
  for (int y = 0; y < r.height; ++y)
    std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(r.height - 1 - y) * row], row);
  // The alpha that drawing leaves behind would make parts of the picture see-through, so each
  // pixel is made opaque.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  size = {r.width, r.height};
  return true;
}

bool GraphicsContext::SavePng(const std::string& path, std::string& error) {
  std::vector<uint8_t> rgba;
  Vector2Int size;
  if (!ReadPixels(rgba, size)) {
    error = "the frame cannot be read back from the graphics context";
    return false;
  }
  // The surface borrows the pixels of `rgba` without copying them, so the vector must outlive it.
  // On a little-endian machine this format is the byte order R, G, B, A.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size.x, size.y, 32, size.x * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
