/*
 * Changes one colour in a renderer's property block, reading the block first so its other
 * overrides survive the write.
 */
#include "common/util/renderer_extensions.h"

#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"

void RendererExtensions::ChangeColor(engine::Renderer& renderer, const engine::Color& color) {
  engine::MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  block.SetColor(COLOR, color);
  renderer.SetPropertyBlock(block);
}
