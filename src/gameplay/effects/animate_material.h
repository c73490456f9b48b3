#pragma once
// Animates how one renderer looks without touching its shared material: the base map's offset
// scrolls and the base and emission colours run from one colour to another, in endless loops,
// through the renderer's property block. It notes its material's alpha when it is created and
// keeps it; its tween stops when it is disabled.

#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Renderer;
}

namespace Vantor {

class AnimateMaterial : public engine::Component {
 public:
  static void Describe(engine::Fields<AnimateMaterial>& f) {
    f.Edit("animateTile", &AnimateMaterial::animateTile)
        .Edit("offset", &AnimateMaterial::offset)
        .Edit("speed", &AnimateMaterial::speed)
        .Edit("loopType", &AnimateMaterial::loopType)
        .Edit("ease", &AnimateMaterial::ease)
        .Edit("animateColor", &AnimateMaterial::animateColor)
        .Edit("colorFrom", &AnimateMaterial::colorFrom)
        .Edit("colorTo", &AnimateMaterial::colorTo);
  }

  static constexpr std::string_view TILE_PROPERTY_ID = "_BaseMap_ST";
  static constexpr std::string_view COLOR_PROPERTY_ID = "_BaseColor";
  static constexpr std::string_view EMISSION_COLOR_PROPERTY_ID = "_EmissionColor";

  bool animateTile = false;
  engine::Vector2 offset{0, 0};
  float speed = 0;
  engine::LoopType loopType = engine::LoopType::Incremental;
  engine::Ease ease = engine::Ease::Linear;
  bool animateColor = false;
  engine::Color colorFrom{1, 0.92156863f, 0.015686275f, 1};
  engine::Color colorTo{1, 0, 0, 1};

  /// Loops a value from 0 to 1 over `duration` seconds without end and draws each step.
  void Animate(float duration);
  /// Writes the look of the value `v` into the renderer's property block.
  void Apply(float v);

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Renderer> _renderer;
  float _alpha = 1;
  float _value = 0;
  engine::Tween _tween;
};

}  // namespace Vantor
