#pragma once
// Recolours one renderer through its own property block, so that the material it shares with other
// renderers keeps its colour.

#include "engine/base/math.h"
#include "engine/render/shader.h"

namespace engine {
class Renderer;
}

class RendererExtensions {
 public:
  /// The shader property id of "_Color".
  static inline const int COLOR = engine::Shader::ColorId();

  /// Reads the renderer's block, sets "_Color" in it and writes it back.
  static void ChangeColor(engine::Renderer& renderer, const engine::Color& color);
};
