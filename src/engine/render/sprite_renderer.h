#pragma once
// Draws a picture from an SVG in content/sprites as a see-through quad in the world, centred on its
// object and facing along the object's forward axis, or always facing the camera when it is a
// billboard. The picture is rasterised once at `pixels` tall and kept while the run lasts.

#include <string>

#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  static void Describe(Fields<SpriteRenderer>& f);
  Kind GetKind() const override { return Kind::Sprite; }

  /// Path under content/sprites without ".svg", such as "ui/aim".
  std::string sprite;
  Color color = Color::White();
  Vector2 size{1, 1};  ///< metres
  bool billboard = false;
  bool additive = false;
  int pixels = 128;

  Bounds WorldBounds() const override;
};

}  // namespace engine
