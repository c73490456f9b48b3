/*
 * Lists the sprite's editable fields and gives it bounds that do not depend on where it faces.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
  f.Edit("sprite", &SpriteRenderer::sprite)
      .Edit("color", &SpriteRenderer::color)
      .Edit("size", &SpriteRenderer::size)
      .Edit("billboard", &SpriteRenderer::billboard)
      .Edit("additive", &SpriteRenderer::additive)
      .Edit("pixels", &SpriteRenderer::pixels);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Transform& t = GetTransform();
  Vector3 s = t.LossyScale();
  // Half the diagonal of the scaled quad, the farthest a corner gets from the centre: 3 by 4
  // metres at scale 1 gives 2.5.
  float r = 0.5f * std::sqrt(size.x * size.x * s.x * s.x + size.y * size.y * s.y * s.y);
  return {t.Position(), Vector3(r)};
}

}  // namespace engine
