#pragma once
// A readable copy of a texture: every pixel as 8-bit RGBA, whatever the source was stored as.

#include <memory>

#include "engine/render/texture_2d.h"

class TextureExtensions {
 public:
  /// A new RGBA32 texture of the same size and pixels, applied; the source is left as it is.
  static std::shared_ptr<engine::Texture2D> DeCompress(const engine::Texture2D& source) {
    auto copy = std::make_shared<engine::Texture2D>(source.Width(), source.Height());
    copy->SetPixels32(source.GetPixels32());
    copy->Apply();
    return copy;
  }
};
