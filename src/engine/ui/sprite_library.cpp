/*
 * Loads SVG sprites by name, works out their size and borders from the root element, and turns
 * them into RGBA pixels on request. Rasterise and IsOpaque both go through Info, which reads and
 * parses a file on first use and keeps the result in a map, failures included. The pixels
 * themselves are not kept here, so each call to Rasterise draws the picture anew. IsOpaque stores
 * its answer in the same map entry.
 */
#include "engine/ui/sprite_library.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <regex>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

// The value of an attribute of the SVG's root element, or "".
std::string RootAttribute(std::string_view svg, const std::string& name) {
  auto open = svg.find("<svg");
  if (open == std::string_view::npos) return {};
  auto close = svg.find('>', open);
  // The search is confined to the root's own tag, so a width on an inner shape is not taken for
  // the picture's. The copy is needed because std::smatch works on std::string iterators.
  std::string tag(svg.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open));
  // The whitespace demanded before the name keeps "width" from matching the end of "stroke-width".
  std::regex re("[\\s]" + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
  std::smatch m;
  if (std::regex_search(tag, m, re)) return m[1].str();
  return {};
}

// Reads numbers parted by spaces or commas. Text that is not a number empties the whole result:
// "120px" gives {120}, but "100%" gives {}, since the "%" is neither a unit of letters nor a
// number.
std::vector<float> Numbers(const std::string& text) {
  std::vector<float> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n')) ++p;
    if (p >= end) break;
    float v = 0;
    auto r = std::from_chars(p, end, v);
    if (r.ec != std::errc()) return {};
    out.push_back(v);
    p = r.ptr;
    // A unit such as "px" after a length is allowed and ignored.
    while (p < end && std::isalpha(static_cast<unsigned char>(*p))) ++p;
  }
  return out;
}

}  // namespace

SpriteLibrary& SpriteLibrary::Current() { return Engine::Current().Slot<SpriteLibrary>(); }

bool SpriteLibrary::ParseSvg(std::string_view svg, SpriteInfo& out, std::string& error) {
  if (svg.find("<svg") == std::string_view::npos) {
    error = "it has no <svg> element";
    return false;
  }
  std::vector<float> w = Numbers(RootAttribute(svg, "width"));
  std::vector<float> h = Numbers(RootAttribute(svg, "height"));
  std::vector<float> box = Numbers(RootAttribute(svg, "viewBox"));
  Vector2 size{0, 0};
  // Width and height count only as a pair; if either is absent or unreadable, such as "100%", the
  // last two numbers of the view box are used instead.
  if (w.size() == 1 && h.size() == 1) size = {w[0], h[0]};
  else if (box.size() == 4) size = {box[2], box[3]};
  // Written as a negated test so that a NaN size is refused too.
  if (!(size.x > 0 && size.y > 0)) {
    error = "its <svg> element gives no width and height, nor a view box";
    return false;
  }
  out.size = size;
  std::string border = RootAttribute(svg, "data-border");
  out.border = {0, 0, 0, 0};
  if (!border.empty()) {
    std::vector<float> b = Numbers(border);
    // Opposite borders may meet but not overlap. For a 48 by 32 picture, "16 8 16 8" passes, as 32
    // <= 48 and 16 <= 32.
    if (b.size() != 4 || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > size.x || b[1] + b[3] > size.y) {
      error = "its data-border is not four lengths (left bottom right top) that fit the picture";
      return false;
    }
    out.border = {b[0], b[1], b[2], b[3]};
  }
  out.svg = std::string(svg);
  out.ok = true;
  return true;
}

const SpriteInfo& SpriteLibrary::Info(std::string_view sprite, std::string_view user) {
  auto it = _sprites.find(sprite);
  if (it != _sprites.end()) return it->second;
  SpriteInfo info;
  std::string file = "sprites/" + std::string(sprite) + ".svg";
  Engine* engine = Engine::CurrentOrNull();
  auto text = engine ? engine->GetContent().ReadText(file) : std::nullopt;
  std::string who = user.empty() ? std::string() : " (used by " + std::string(user) + ")";
  if (!text) {
    Log::Error("The sprite `" + std::string(sprite) + "` does not exist: content/" + file + " is missing" + who);
  } else {
    std::string error;
    if (!ParseSvg(*text, info, error)) {
      // ParseSvg may have filled in the size before it failed, so the entry is reset to its
      // defaults.
      info = {};
      Log::Error("The sprite content/" + file + " cannot be used: " + error + who);
    }
  }
  // A failed sprite is stored too, with ok false, which is why its error is logged once.
  // References handed out stay valid as more sprites are added, because std::map does not move its
  // elements.
  return _sprites.emplace(std::string(sprite), std::move(info)).first->second;
}

int SpriteLibrary::RasterHeight(float wanted) {
  int px = static_cast<int>(std::ceil(std::max(wanted, 1.0f)));
  // The steps widen with the height: 70.2 becomes 71, falls in the 16 step and is rounded up to
  // 80, while 60 becomes 64.
  int step = px <= 64 ? 8 : px <= 256 ? 16 : px <= 1024 ? 32 : 64;
  px = (px + step - 1) / step * step;
  return std::clamp(px, 8, 2048);
}

RgbaImage SpriteLibrary::Rasterise(std::string_view sprite, int pixels) {
  RgbaImage out;
  const SpriteInfo& info = Info(sprite);
  if (!info.ok) return out;
  pixels = std::clamp(pixels, 1, 2048);
  // SDL reads straight from the cached text without copying it, so the entry has to outlive the
  // stream.
  SDL_RWops* rw = SDL_RWFromConstMem(info.svg.data(), static_cast<int>(info.svg.size()));
  // A width of 0 lets SDL_image derive it from the height and the SVG's proportions.
  SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, 0, pixels) : nullptr;
  if (rw) SDL_RWclose(rw);
  SDL_Surface* rgba = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  if (rgba) {
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    // Copied row by row, because a surface's pitch can be larger than its width times 4, while the
    // result has no padding.
    for (int y = 0; y < out.height; ++y)
      std::memcpy(&out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width) * 4],
                  static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                  static_cast<size_t>(out.width) * 4);
  } else {
    Log::Error("The sprite content/sprites/" + std::string(sprite) + ".svg cannot be rasterised: " + SDL_GetError());
    // Only once: the drawing keeps what it was given.
  }
  if (rgba) SDL_FreeSurface(rgba);
  if (raw) SDL_FreeSurface(raw);
  return out;
}

bool SpriteLibrary::IsOpaque(std::string_view sprite) {
  if (!Info(sprite).ok) return false;
  // The entry is sure to exist, because Info has just found or added it.
  SpriteInfo& info = _sprites.find(sprite)->second;
  if (info.opaque < 0) {
    RgbaImage img = Rasterise(sprite, 64);
    bool opaque = img.width > 0;
    // Starts at 3 and steps by 4 to visit the alpha bytes alone, and stops at the first that is
    // not 255. An empty raster counts as not opaque.
    for (size_t i = 3; opaque && i < img.pixels.size(); i += 4) opaque = img.pixels[i] == 255;
    info.opaque = opaque ? 1 : 0;
  }
  return info.opaque == 1;
}

}  // namespace engine
