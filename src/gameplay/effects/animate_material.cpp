/*
 * Drives a renderer's scrolling and colours from one looping value. Animate starts a tween that
 * stores the value and hands it to Apply on each update, and Apply turns it into property block
 * entries.
 */
#include "gameplay/effects/animate_material.h"

#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Vantor {

void AnimateMaterial::OnCreate() {
  _renderer = GetComponent<engine::Renderer>();
  if (_renderer)
    if (engine::Ref<engine::Material> material = _renderer->SharedMaterial())
      _alpha = material->GetColor(engine::Shader::PropertyToID(COLOR_PROPERTY_ID)).a;
}

void AnimateMaterial::OnDisable() { _tween.Kill(); }

void AnimateMaterial::Animate(float duration) {
  // Stops the previous loop first, so that two tweens never write _value together.
  _tween.Kill();
  _value = 0;
  _tween = engine::Tweens::To([this] { return _value; }, [this](float v) { _value = v; }, 1.0f, duration)
               .SetEase(ease)
               .SetLoops(-1, loopType)
               .SetTarget(this)
               .OnUpdate([this] { Apply(_value); });
}

void AnimateMaterial::Apply(float v) {
  if (!_renderer) return;
  engine::MaterialPropertyBlock block;
  // Starts from the renderer's current block, so properties set there by others survive the write
  // below.
  _renderer->GetPropertyBlock(block);
  // The vector holds scale in x and y, offset in z and w. With speed 2, offset.x 0.5 and v 0.25, z
  // is 0.25.
  if (animateTile)
    block.SetVector(engine::Shader::PropertyToID(TILE_PROPERTY_ID),
                    engine::Vector4(1, 1, speed * offset.x * v, speed * offset.y * v));
  if (animateColor) {
    engine::Color from = colorFrom, to = colorTo;
    // The material's own alpha replaces that of both colours, so the base colour's transparency
    // stays constant.
    from.a = _alpha;
    to.a = _alpha;
    block.SetColor(engine::Shader::PropertyToID(COLOR_PROPERTY_ID), engine::LerpColor(from, to, engine::Clamp01(v)));
    // Unlike the base colour, this blend is not clamped and uses the alpha of the configured
    // colours.
    block.SetColor(engine::Shader::PropertyToID(EMISSION_COLOR_PROPERTY_ID), colorFrom + (colorTo - colorFrom) * v);
  }
  _renderer->SetPropertyBlock(block);
}

}  // namespace Vantor
