#pragma once
// The framework's texture helper: the rectangle a texture covers at a scale.

#include "engine/render/texture_2d.h"

namespace Zarnhold::Extensions {

class TextureExtension {
 public:
  /// From (0, 0), the texture's width and height times aScale.
  static engine::TextureRect GetRect(const engine::Texture2D& aTexture, float aScale = 1) {
    return {0, 0, static_cast<float>(aTexture.Width()) * aScale, static_cast<float>(aTexture.Height()) * aScale};
  }
};

}  // namespace Zarnhold::Extensions
